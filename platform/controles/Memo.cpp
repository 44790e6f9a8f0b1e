#include "platform/controles/Memo.h"

#include "platform/core/Cp1252.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <string_view>
#include <vector>

namespace lexivane {

namespace {

// The editor separates its lines with Unicode paragraph separators; the raw
// text keeps every other character as typed (no-break spaces included).
// In one pass: a text of two million lines.
QString VersSautsDeLigne(const QString& texte)
{
    QString sortie;
    sortie.reserve(texte.size() + texte.count(QChar::ParagraphSeparator) + texte.count(QChar::LineSeparator));
    for (const QChar c : texte)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            sortie.append(QLatin1String("\r\n"));
        else
            sortie.append(c);
    return sortie;
}

// Up to this many lines, each line is a paragraph of the editor's document,
// as in any editor: a document makes a paragraph in some microseconds.
constexpr std::size_t LignesMaxSansGroupe = 10000;

// What a block of the document holds beside its text: the lines it shows
// (0 once edited: the editor counts them again) and the rest of its last
// line when that line is cut.
struct DonneesBloc final : QTextBlockUserData {
    int lignes = 0;
    std::string reste;
};

DonneesBloc* Donnees(const QTextBlock& bloc)
{
    return static_cast<DonneesBloc*>(bloc.userData());
}

// The lines of a text as the editor makes its paragraphs: CR, LF and CR LF
// each end a line, and a final line break is followed by an empty line.
std::vector<std::string_view> LignesAffichees(std::string_view texte)
{
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i] == '\r' || texte[i] == '\n') {
            lignes.push_back(texte.substr(debut, i - debut));
            if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
            debut = i + 1;
        }
    lignes.push_back(texte.substr(debut));
    return lignes;
}

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    // A memo writes its first line one pixel from its top edge: the grid
    // editor is only 17 pixels high and must show a whole line.
    document()->setDocumentMargin(1);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int ajoutes) { OublierComptes(position, ajoutes); });
}

std::string TMemo::Texte() const
{
    if (!lignesCoupees_)
        return VersCp1252(VersSautsDeLigne(document()->toRawText()));
    return TexteEntre(0, document()->characterCount() - 1);
}

void TMemo::DefinirTexte(const std::string& texte)
{
    const std::vector<std::string_view> lignes = LignesAffichees(texte);
    paragraphesGroupes_ = lignes.size() > LignesMaxSansGroupe;
    lignesCoupees_ = false;
    for (const std::string_view ligne : lignes)
        lignesCoupees_ = lignesCoupees_ || ligne.size() > CaracteresMaxAffiches;

    if (!paragraphesGroupes_ && !lignesCoupees_) {
        setPlainText(DepuisCp1252(texte));
    } else {
        // The shown text in code page 1252, LF between paragraphs and CR
        // between the lines of one (no line holds either); a cut line ends
        // its paragraph.
        const std::size_t parParagraphe = paragraphesGroupes_ ? LignesParParagraphe : 1;
        std::string affiche;
        affiche.reserve(std::min(texte.size(), lignes.size() * (CaracteresMaxAffiches + 1)));
        std::vector<DonneesBloc> blocs(1);
        for (const std::string_view ligne : lignes) {
            DonneesBloc* bloc = &blocs.back();
            if (bloc->lignes > 0) {
                const bool fini = std::size_t(bloc->lignes) == parParagraphe || !bloc->reste.empty();
                affiche.push_back(fini ? '\n' : '\r');
                if (fini)
                    bloc = &blocs.emplace_back();
            }
            affiche.append(ligne.substr(0, CaracteresMaxAffiches));
            if (ligne.size() > CaracteresMaxAffiches)
                bloc->reste = ligne.substr(CaracteresMaxAffiches);
            ++bloc->lignes;
        }
        QString texteAffiche = DepuisCp1252(affiche);
        affiche = std::string();
        texteAffiche.replace(QLatin1Char('\r'), QChar::LineSeparator);
        setPlainText(texteAffiche);
        texteAffiche = QString();
        std::size_t n = 0;
        for (QTextBlock bloc = document()->begin(); bloc.isValid() && n < blocs.size(); bloc = bloc.next(), ++n)
            if (paragraphesGroupes_ || !blocs[n].reste.empty())
                bloc.setUserData(new DonneesBloc(std::move(blocs[n])));
        CompterLignes();
    }
    document()->setUndoRedoEnabled(!lignesCoupees_);
    // The editor keeps its scroll position over a new text: a one-line
    // editor scrolled down by typing would show nothing of what was loaded.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

bool TMemo::Vide() const
{
    return document()->isEmpty();
}

std::string TMemo::TexteSelectionne() const
{
    if (!lignesCoupees_)
        return VersCp1252(VersSautsDeLigne(textCursor().selectedText()));
    const QTextCursor curseur = textCursor();
    return curseur.hasSelection() ? TexteEntre(curseur.selectionStart(), curseur.selectionEnd()) : std::string();
}

std::string TMemo::TexteEntre(int debut, int fin) const
{
    std::string texte;
    for (QTextBlock bloc = document()->findBlock(debut); bloc.isValid() && bloc.position() <= fin; bloc = bloc.next()) {
        if (bloc.position() > debut)
            texte += "\r\n";
        const int de = std::max(debut, bloc.position()) - bloc.position();
        const int a = std::min(fin, bloc.position() + bloc.length() - 1) - bloc.position();
        texte += VersCp1252(VersSautsDeLigne(bloc.text().mid(de, a - de)));
        if (a == bloc.length() - 1 && Donnees(bloc) != nullptr)
            texte += Donnees(bloc)->reste;
    }
    return texte;
}

void TMemo::CompterLignes()
{
    if (!paragraphesGroupes_ || lineWrapMode() != NoWrap)
        return;
    bool change = false;
    for (QTextBlock bloc = document()->begin(); bloc.isValid(); bloc = bloc.next())
        if (const DonneesBloc* donnees = Donnees(bloc); donnees != nullptr && donnees->lignes > 0
                                                          && bloc.lineCount() != donnees->lignes) {
            bloc.setLineCount(donnees->lignes);
            change = true;
        }
    // The scroll ranges again, from the lines counted; the same width lays
    // nothing out anew.
    if (change) {
        QResizeEvent memeTaille(size(), size());
        QPlainTextEdit::resizeEvent(&memeTaille);
    }
}

void TMemo::OublierComptes(int position, int ajoutes)
{
    if (!paragraphesGroupes_)
        return;
    const QTextBlock fin = document()->findBlock(position + ajoutes);
    for (QTextBlock bloc = document()->findBlock(position); bloc.isValid(); bloc = bloc.next()) {
        if (DonneesBloc* donnees = Donnees(bloc))
            donnees->lignes = 0;
        if (bloc == fin)
            break;
    }
}

void TMemo::resizeEvent(QResizeEvent* evenement)
{
    // A new width lays the document out again from scratch, each paragraph
    // counted as one line.
    QPlainTextEdit::resizeEvent(evenement);
    CompterLignes();
}

void TMemo::keyPressEvent(QKeyEvent* evenement)
{
    // A line break typed in a cut line: the rest of the line lies after
    // the cursor, and goes to the new line.
    if (lignesCoupees_ && (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter)
        && !(evenement->modifiers() & Qt::ShiftModifier)) {
        QPlainTextEdit::keyPressEvent(evenement);
        QTextBlock avant = textCursor().block().previous();
        if (DonneesBloc* donnees = Donnees(avant); donnees != nullptr && !donnees->reste.empty()) {
            auto* suite = new DonneesBloc;
            suite->reste = std::move(donnees->reste);
            donnees->lignes = 0;
            textCursor().block().setUserData(suite);
        }
        return;
    }
    const QString texte = evenement->text();
    if (SurTouche && texte.size() == 1 && texte[0].isPrint()) {
        QChar touche = texte[0];
        SurTouche(touche);
        if (touche != texte[0]) {
            QKeyEvent change(evenement->type(), evenement->key(), evenement->modifiers(),
                             QString(touche), evenement->isAutoRepeat(), evenement->count());
            QPlainTextEdit::keyPressEvent(&change);
            evenement->setAccepted(change.isAccepted());
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(evenement);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    QPlainTextEdit::mouseDoubleClickEvent(evenement);
    if (SurDoubleClic)
        SurDoubleClic();
}

} // namespace lexivane
