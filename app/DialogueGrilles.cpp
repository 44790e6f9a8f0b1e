/*
 * A name with a wildcard becomes the dialog's filter and leaves it open, while other names go
 * through Qt's own acceptance; done then hides the completion lists once Qt has closed the dialog.
 */
#include "app/DialogueGrilles.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

namespace lexivane {

TDialogueGrilles::TDialogueGrilles(QWidget* parent) : QFileDialog(parent)
{
    // Qt's own dialog, the same on every desktop, and one tests can drive.
    setOption(QFileDialog::DontUseNativeDialog);
}

void TDialogueGrilles::accept()
{
    auto* nom = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString texte = nom != nullptr ? nom->text().trimmed() : QString();
    if (!texte.contains(QLatin1Char('*')) && !texte.contains(QLatin1Char('?'))) {
        QFileDialog::accept();
        return;
    }
    setNameFilter(texte);
    // nom cannot be null here: without the box the text is empty and was accepted above.
    nom->setText(texte);
}

void TDialogueGrilles::done(int resultat)
{
    QFileDialog::done(resultat);
    for (QCompleter* completion : findChildren<QCompleter*>())
        if (completion->popup() != nullptr)
            completion->popup()->hide();
}

} // namespace lexivane
