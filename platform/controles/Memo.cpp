#include "platform/controles/Memo.h"

#include "platform/core/Cp1252.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

namespace lexivane {

namespace {

// The editor separates its lines with Unicode paragraph separators; the raw
// text keeps every other character as typed (no-break spaces included).
QString VersSautsDeLigne(QString texte)
{
    texte.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    texte.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return texte;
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
}

std::string TMemo::Texte() const
{
    return VersCp1252(VersSautsDeLigne(document()->toRawText()));
}

void TMemo::DefinirTexte(const std::string& texte)
{
    setPlainText(DepuisCp1252(texte));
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
    return VersCp1252(VersSautsDeLigne(textCursor().selectedText()));
}

void TMemo::keyPressEvent(QKeyEvent* evenement)
{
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
