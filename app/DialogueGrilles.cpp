#include "app/DialogueGrilles.h"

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
    nom->setText(texte);
}

} // namespace lexivane
