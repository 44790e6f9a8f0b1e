// The main window's commands: the two searches, the editing aids of the
// editors, the large-letters option, the growing panels, the key filters,
// quitting, help, printer setup and the painting of the top band.
#include "app/Conteneur.h"

#include "engine/Lignes.h"
#include "engine/Modele.h"
#include "frame/PoserCadre.h"
#include "output/Dessin.h"
#include "platform/dessin/Systeme.h"
#include "platform/services/Aide.h"

#include <QMdiSubWindow>
#include <QStyle>

namespace lexivane {

namespace {

// FondPaint spaces its tiles by this step but draws the pixmap at its own size, so the texture has
// to measure 32 by 32, like the label Text that holds it.
constexpr int CoteTuile = 32;

// Changes the key in place through the reference. Only a to z move, by 32 ('a', 97, becomes 'A',
// 65); digits and accented letters pass unchanged.
void MajusculeTapee(QChar& touche)
{
    if (touche.unicode() >= 'a' && touche.unicode() <= 'z')
        touche = QChar(touche.unicode() - 32);
}

} // namespace

void TConteneur::ToutClick(QObject*)
{
    if (rechercheEnCours_ || Cases->Vide() || TousMots->Vide())
        return;
    CreerDessinSiAucun();
    // No copy of a list that may be 32 MB: nothing changes TousMots before
    // the search has taken its own.
    const std::vector<std::string>& mots = TousMots->Lignes();
    MotsRecherche->RemplacerLignes(mots);
    LancerRecherche(mots);
}

// Also called once a grid is loaded, made or imported, when MotsRecherche has just been emptied.
// The guard tests TousMots and not MotsRecherche, so a search with no words still starts and shows
// the grid unsolved.
void TConteneur::ListeClick(QObject*)
{
    if (rechercheEnCours_ || Cases->Vide() || TousMots->Vide())
        return;
    CreerDessinSiAucun();
    LancerRecherche(MotsRecherche->Lignes());
}

void TConteneur::LancerRecherche(const std::vector<std::string>& mots)
{
    // Stored before Traitement, which takes no argument. The assignment copies the list, so later
    // edits in the editors leave these words alone.
    LeModele().MotsEnCours = mots;
    Traitement();
}

void TConteneur::CreerDessinSiAucun()
{
    if (!ClientMDI->subWindowList().isEmpty())
        return;
    const GardeFocus garde(*this);
    Dessin = new TDessin;
    QMdiSubWindow* fenetre = ClientMDI->addSubWindow(Dessin, Qt::SubWindow | Qt::FramelessWindowHint);
    PoserCadre(Dessin, {.BordInt = BvNone, .TitreFonte = PoliceChicago(12, clBlack),
                        .GrandeIcone = false, .Motif = 64});
    fenetre->showMaximized();
    SuivreTabulationSolution();
}

void TConteneur::SelectionMotsClick(QObject*)
{
    MotsRecherche->AjouterLignes(DecouperLignes(TousMots->TexteSelectionne()));
}

void TConteneur::EffGrilleClick(QObject*)
{
    Cases->clear();
}

void TConteneur::EffListeClick(QObject*)
{
    TousMots->clear();
}

void TConteneur::EffRechClick(QObject*)
{
    MotsRecherche->clear();
}

void TConteneur::GrosClick(QObject*)
{
    // The metrics change before the search is run again, so that it works with the new size.
    // ListeClick keeps the words in MotsRecherche, where ToutClick would replace them.
    LesMetriques().AppliquerGrandesLettres(Gros->checkState() != Qt::Unchecked);
    ListeClick(Gros);
}

void TConteneur::CasesDblClick(QObject*)
{
    const int W = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Cases);
    // A Tag of -1 means grown, so this branch shrinks the panel; the complement below turns -1
    // into 0 and 0 into -1.
    if (PGrille->Tag == -1) {
        Cases->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Cases->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        PGrille->resize(222, 17);
        EffGrille->setGeometry(200, -4, EffGrille->width(), 22);
    } else {
        // Grows from the panel's fixed corner to the client's far edges: at (113, 38) in a client
        // of 750 by 500 it becomes 637 by 462. The button then stops short of both scroll bars, W
        // pixels thick.
        const QSize client = centralWidget()->size();
        PGrille->resize(client.width() - PGrille->x(), client.height() - PGrille->y());
        EffGrille->setGeometry(PGrille->width() - EffGrille->width() - W - 1, 0, EffGrille->width(),
                               PGrille->height() - W - 1);
        Cases->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Cases->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    PGrille->Tag = ~PGrille->Tag;
}

namespace {

// The word-list panels keep their width and grow to the client area's height
// less a margin.
void BasculerHauteur(TPanneau* panneau, int petite, int marge, int hauteurClient)
{
    // With a client 500 high, PListe goes from 46 to 481 and, its top being at 18, ends one pixel
    // above the bottom.
    panneau->resize(panneau->width(), panneau->Tag == -1 ? petite : hauteurClient - marge);
    panneau->Tag = ~panneau->Tag;
}

} // namespace

void TConteneur::TousMotsDblClick(QObject*)
{
    BasculerHauteur(PListe, 46, 19, centralWidget()->height());
}

void TConteneur::MotsRechercheDblClick(QObject*)
{
    BasculerHauteur(PMots, 46, 19, centralWidget()->height());
}

void TConteneur::EnigmeDblClick(QObject*)
{
    // The panel starts at 71, so a margin of 79 leaves 8 pixels free below it.
    BasculerHauteur(PEnigme, 17, 79, centralWidget()->height());
}

void TConteneur::CasesKeyPress(QObject*, QChar& touche)
{
    MajusculeTapee(touche);
}

void TConteneur::TousMotsKeyPress(QObject*, QChar& touche)
{
    MajusculeTapee(touche);
}

void TConteneur::MotsRechercheKeyPress(QObject*, QChar& touche)
{
    MajusculeTapee(touche);
}

void TConteneur::M_QuitterClick(QObject*)
{
    // Goes through the window's close event, as the title bar's button does, so the closing can
    // still be refused there.
    close();
}

void TConteneur::M_AideClick(QObject*)
{
    AideSujet(QStringLiteral("Introduction"));
}

void TConteneur::FondPaint(QPainter& canevas)
{
    const QPixmap tuile = Text->pixmap();
    // A texture that failed to load leaves the label without a pixmap; the band then gets the
    // plain button colour.
    if (tuile.isNull()) {
        canevas.fillRect(fond->rect(), CouleurSysteme(COLOR_BTNFACE));
        return;
    }
    // Both bounds included: the last row and column are cut by the edges.
    for (int i = 0; i <= fond->height() / CoteTuile; ++i)
        for (int j = 0; j <= fond->width() / CoteTuile; ++j)
            canevas.drawPixmap(CoteTuile * j, CoteTuile * i, tuile);
}

} // namespace lexivane
