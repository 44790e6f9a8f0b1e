#pragma once
// A memo: a plain multi-line editor whose text is code page 1252. The
// key handler sees each typed character and may change it; text pasted or
// set by the program never goes through it.
//
// Any text up to tens of megabytes shows at once in bounded memory: the
// editor's document holds a paragraph per line up to a few thousand lines
// only (beyond, a paragraph holds many lines, broken by line separators),
// and a line too long for any reader is shown cut, the rest of it kept
// beside the document and given back with the text. While such a cut line
// is held the memo has no undo, which could bring the line back without
// its rest.
#include <QPlainTextEdit>

#include <functional>
#include <string>

namespace lexivane {

class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent);

    std::function<void(QChar& touche)> SurTouche;
    std::function<void()> SurDoubleClic;

    // The whole text, line breaks as CR LF.
    std::string Texte() const;
    void DefinirTexte(const std::string& texte);
    // A text is empty only when it holds no character, line breaks included.
    bool Vide() const;

    // The selected text, line breaks as CR LF; nothing selected gives "".
    std::string TexteSelectionne() const;

    // A line longer than this shows only its first characters.
    static constexpr std::size_t CaracteresMaxAffiches = 4096;
    // Beyond this many lines, a paragraph of the document holds this many.
    static constexpr std::size_t LignesParParagraphe = 100;

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    // The texts of the blocks from `debut` to `fin` (document positions),
    // each with the rest of its cut line when the part reaches the block's
    // end.
    std::string TexteEntre(int debut, int fin) const;
    // The editor counts a paragraph not yet laid out as one line; the
    // scroll bars need the lines each holds.
    void CompterLignes();
    void OublierComptes(int position, int ajoutes);

    bool lignesCoupees_ = false;
    bool paragraphesGroupes_ = false;
};

} // namespace lexivane
