/*
 * Builds a dialog with a picture on one side and the letters read from it on the other, and hands
 * back the rows and words as edited. The constructor creates the controls and links the two sides,
 * so that a cell chosen in Lettres is passed to Apercu. Corrections are kept in the widgets and
 * `grille` is left as it was read. Rangees and Mots take their results from those widgets when
 * called, whether or not the dialog was accepted.
 */
#include "forms/Importation.h"

#include "engine/Lignes.h"
#include "forms/ApercuImage.h"
#include "forms/ControlesForme.h"
#include "forms/GrilleImportee.h"
#include "platform/controles/Etiquette.h"
#include "platform/controles/Memo.h"
#include "platform/controles/Panneau.h"
#include "platform/fenetres/CentrerSurEcran.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace lexivane {

namespace {

constexpr QRect BornesImage(8, 44, 368, 368);
constexpr QRect BornesLettres(384, 44, 368, 368);

std::vector<bool> Doutes(const GrilleLue& grille)
{
    std::vector<bool> doutes(grille.cases.size(), false);
    // Row-major, the order TGrilleImportee expects: with 10 columns, row 2 and column 3 give flag
    // 23.
    for (const CaseDouteuse& d : CasesDouteuses(grille))
        doutes[static_cast<std::size_t>(d.ligne * grille.colonnes + d.colonne)] = true;
    return doutes;
}

QString TexteDouteuses(std::size_t nombre)
{
    if (nombre == 0)
        return QStringLiteral("Toutes les lettres ont été lues avec assurance.");
    if (nombre == 1)
        return QStringLiteral("1 case douteuse, sur fond orange.");
    return QStringLiteral("%1 cases douteuses, sur fond orange.").arg(nombre);
}

} // namespace

TFImportation::TFImportation(const QImage& image, const GrilleLue& grille, QWidget* proprietaire)
    : QDialog(proprietaire)
{
    const QFont police =
        HabillerForme(this, QStringLiteral("Importer une image de grille"), QSize(LargeurClient, HauteurClient));

    Consigne = Etiquette(this, QRect(8, 6, 744, 32),
                         QStringLiteral("Vérifiez les lettres lues (%1 lignes de %2 colonnes). Cliquez une case et "
                                        "tapez la bonne lettre ; les flèches passent d'une case à l'autre.")
                             .arg(grille.lignes)
                             .arg(grille.colonnes),
                         police, Qt::black, true);

    PImage = CadreForme(this, BornesImage);
    Apercu = new TApercuImage(PImage, QRect(2, 2, BornesImage.width(), BornesImage.height()), image,
                              VersImage(grille), grille.lignes, grille.colonnes);
    PLettres = CadreForme(this, BornesLettres);
    const std::vector<bool> doutes = Doutes(grille);
    Lettres = new TGrilleImportee(PLettres, QRect(2, 2, BornesLettres.width(), BornesLettres.height()),
                                  grille.rangees, doutes);
    // Counted from the flags and not from the list of doubtful cells, so that a cell listed twice
    // counts once and the number agrees with the cells marked.
    Douteuses = Etiquette(this, QRect(384, 418, 368, 16),
                          TexteDouteuses(static_cast<std::size_t>(std::count(doutes.begin(), doutes.end(), true))),
                          police, Qt::black);

    LabelMots = Etiquette(this, QRect(8, 418, 0, 0), QStringLiteral("&Mots lus :"), police, Qt::black);
    auto* pMots = CadreForme(this, QRect(8, 436, 560, 68));
    MotsLus = new TMemo(pMots);
    MotsLus->setGeometry(2, 2, 560, 68);
    MotsLus->setAccessibleName(QStringLiteral("Mots lus"));
    // As in the main window's lists, a letter typed is a capital.
    MotsLus->SurTouche = [](QChar& touche) {
        // Only the plain letters a to z are raised, 'a' (97) becoming 'A' (65). An accented letter
        // stays as typed here, whereas the grid of letters capitalises it through Qt.
        if (touche.unicode() >= 'a' && touche.unicode() <= 'z')
            touche = QChar(touche.unicode() - 32);
    };
    std::string mots;
    // Every word ends its line, the last one included, so the text can end with an empty line;
    // Mots leaves such lines out.
    for (const std::string& mot : grille.mots)
        mots += mot + "\r\n";
    MotsLus->DefinirTexte(mots);
    // The buddy makes the label's Alt+M shortcut move the focus to the word list.
    LabelMots->setBuddy(MotsLus);

    OK = BoutonForme(this, QStringLiteral("OK"), QRect(592, 448, 75, 27), police);
    OK->setDefault(true);
    Annuler = BoutonForme(this, QStringLiteral("Annuler"), QRect(676, 448, 75, 27), police);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the first choice below, since a signal emitted earlier would be lost and
    // the picture would open with no cell passed to it.
    connect(Lettres, &TGrilleImportee::CaseChoisie, Apercu, &TApercuImage::MontrerCase);

    // The form opens on the first doubtful cell listed, so that correcting can start at once. With
    // no doubt it opens on the top left cell, a choice that is ignored if the grid is empty.
    const std::vector<CaseDouteuse> douteuses = CasesDouteuses(grille);
    if (!douteuses.empty())
        Lettres->Choisir(douteuses.front().ligne, douteuses.front().colonne);
    else
        Lettres->Choisir(0, 0);

    EncadrerForme(this);
}

const std::vector<std::string>& TFImportation::Rangees() const
{
    // A reference into the widget: it follows later corrections and is valid only as long as the
    // dialog exists, so copy the rows to keep them longer.
    return Lettres->Rangees();
}

std::vector<std::string> TFImportation::Mots() const
{
    std::vector<std::string> mots;
    for (const std::string& ligne : DecouperLignes(MotsLus->Texte())) {
        if (!ligne.empty())
            mots.push_back(ligne);
    }
    return mots;
}

void TFImportation::showEvent(QShowEvent* evenement)
{
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Centring again then would undo a move made by the user.
    if (!evenement->spontaneous())
        CentrerSurEcran(*this);
    QDialog::showEvent(evenement);
    // Gives the keyboard to the grid, so that a letter typed straight away replaces the chosen
    // cell.
    Lettres->setFocus(Qt::OtherFocusReason);
}

} // namespace lexivane
