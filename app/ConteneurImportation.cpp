// Importing a printed grid from its picture: the file chosen, read, checked
// by the user in the import form, then put in the editors as a new grid.
#include "app/Conteneur.h"

#include "forms/Importation.h"
#include "lecture/LectureGrille.h"
#include "platform/core/BoiteMessage.h"
#include "platform/core/Cp1252.h"

#include <QApplication>
#include <QFileInfo>

namespace lexivane {

namespace {

const QString FiltreImages =
    QStringLiteral("Images de grille (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.tif *.TIF *.tiff *.TIFF *.webp *.WEBP "
                   "*.bmp *.BMP *.pdf *.PDF)");
const QString TexteLecture = QStringLiteral("Lecture de l'image en cours...");

} // namespace

void TConteneur::ConstruireImportation()
{
    MontrerImportation = [](TFImportation& forme) { return forme.exec() == QDialog::Accepted; };
}

void TConteneur::M_ImporterImageClick(QObject*)
{
    if (rechercheEnCours_)
        return;
    const QString chemin = ChoisirFichier(FiltreImages, dossierImages_);
    if (chemin.isEmpty())
        return;

    // Reading takes a few seconds: the band says so.
    MontrerAvancement();
    LargeurAvancement(LargeurCadreAvancement() / 2);
    LegendeMot(VersCp1252(TexteLecture));
    PeindreBande();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultatLecture lu = LireImageGrille(chemin);
    QApplication::restoreOverrideCursor();
    LargeurAvancement(0);
    CacherAvancement();
    if (!lu.grille) {
        BoiteMessage(lu.erreur, BoutonsMessage::Ok, IconeMessage::Avertissement);
        return;
    }

    TFImportation forme(lu.image, *lu.grille, this);
    if (!MontrerImportation(forme))
        return;
    Grille grille;
    grille.Cases = forme.Rangees();
    grille.TousMots = forme.Mots();
    grille.NomLong = VersCp1252(QFileInfo(chemin).completeBaseName());
    M_NouvelleGrilleClick();
    AfficherGrille(grille);
    ListeClick();
}

} // namespace lexivane
