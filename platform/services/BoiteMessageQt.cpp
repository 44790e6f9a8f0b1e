#include "platform/services/BoiteMessageQt.h"

#include "platform/dessin/PoliceEcran.h"
#include "platform/fenetres/Fenetre.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace lexivane {

namespace {

QMessageBox::Icon IconeQt(IconeMessage icone)
{
    switch (icone) {
    case IconeMessage::Question: return QMessageBox::Question;
    case IconeMessage::Stop: return QMessageBox::Critical;
    case IconeMessage::Information: return QMessageBox::Information;
    case IconeMessage::Avertissement: return QMessageBox::Warning;
    case IconeMessage::Aucune: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

ReponseMessage RepondeurQt::Afficher(const QString& titre, const QString& texte, BoutonsMessage boutons,
                                     IconeMessage icone)
{
    QMessageBox boite(IconeQt(icone), titre, texte, QMessageBox::NoButton, QApplication::activeWindow());
    // Words typed by the user are shown as they are, never as markup.
    boite.setTextFormat(Qt::PlainText);
    // The window layer gives the box the system's plain frame, so that it
    // has a title bar and moves on a bare X server too.
    Fenetre::AttacherDialogueQt(&boite);
    boite.setFont(PoliceEcran("MS Sans Serif", 11));
    if (boutons == BoutonsMessage::OuiNon) {
        QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
        boite.setDefaultButton(oui);
        // Escape answers No, which never overwrites or deletes anything.
        boite.setEscapeButton(non);
        boite.exec();
        return boite.clickedButton() == oui ? ReponseMessage::Oui : ReponseMessage::Non;
    }
    QPushButton* ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boite.setDefaultButton(ok);
    QPushButton* annuler = nullptr;
    if (boutons == BoutonsMessage::OkAnnuler) {
        annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        boite.setEscapeButton(annuler);
    } else {
        boite.setEscapeButton(ok);
    }
    boite.exec();
    return annuler != nullptr && boite.clickedButton() == annuler ? ReponseMessage::Annuler : ReponseMessage::Ok;
}

void InstallerRepondeurQt()
{
    static RepondeurQt repondeur;
    InstallerRepondeur(&repondeur);
}

} // namespace lexivane
