#pragma once
// A memo: a plain multi-line editor whose text is code page 1252. The
// key handler sees each typed character and may change it; text pasted or
// set by the program never goes through it.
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

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
};

} // namespace lexivane
