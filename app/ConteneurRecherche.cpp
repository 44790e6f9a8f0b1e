// The word search as the main window runs it: the editors' text goes to the
// engine, which reports through the progress band, the announcements, the
// remaining-letters line and the solution window.
#include "app/Conteneur.h"

#include "engine/Modele.h"
#include "output/Dessin.h"
#include "output/DessinSolution.h"
#include "platform/core/BoiteMessage.h"
#include "platform/core/Cp1252.h"

#include <QCoreApplication>

namespace lexivane {

namespace {

// Puts the window back as it was before the search, even when the search
// ends with an error.
class FinRecherche {
public:
    explicit FinRecherche(std::function<void()> fin) : fin_(std::move(fin)) {}
    ~FinRecherche() { fin_(); }
    FinRecherche(const FinRecherche&) = delete;
    FinRecherche& operator=(const FinRecherche&) = delete;

private:
    std::function<void()> fin_;
};

} // namespace

void TConteneur::Traitement(QObject*)
{
    if (rechercheEnCours_)
        return;
    const std::vector<std::string> cases = Cases->Lignes();
    const std::size_t nbLignesTousMots = TousMots->Lignes().size();
    OptionsRecherche options;
    options.Doublons = Doublons->isChecked();
    options.Avertir = Avertir->isChecked();

    GardeFocus garde(*this);
    rechercheEnCours_ = true;
    bandeCadencee_ = true;
    cadence_.Commencer();
    ActiverCommandes(false);
    garde.Pris();
    const FinRecherche fin([this] {
        PeindreBande();
        bandeCadencee_ = false;
        if (!PAvance->isHidden())
            CacherAvancement();
        rechercheEnCours_ = false;
        ActiverCommandes(true);
    });
    lexivane::Traitement(LeModele(), cases, nbLignesTousMots, options, *this);
}

void TConteneur::ActiverCommandes(bool actives)
{
    // The search lets events through: nothing may start another search, a
    // print or a grid command meanwhile. Editing stays free, since the
    // search works on a copy of the text.
    for (QWidget* controle : {static_cast<QWidget*>(Tout), static_cast<QWidget*>(Liste),
                              static_cast<QWidget*>(Gros), static_cast<QWidget*>(Grilles)})
        controle->setEnabled(actives);
    for (QAction* action : {M_NouvelleGrille, M_ChargerGrille, M_SauverGrille, M_ImporterImage, M_FabriquerGrille,
                            MConfigurer, M_ImprimerGrille, M_Quitter})
        action->setEnabled(actives);
}

int TConteneur::LargeurCadreAvancement() const
{
    return Avancement1->width();
}

void TConteneur::MontrerAvancement()
{
    fond->hide();
    PAvance->show();
    PAvance->raise();
}

void TConteneur::CacherAvancement()
{
    PeindreBande();
    PAvance->hide();
    fond->show();
}

void TConteneur::LargeurAvancement(int largeur)
{
    cadence_.bande.largeur = largeur;
    cadence_.bande.largeurAJour = false;
    if (!bandeCadencee_)
        PeindreBande();
}

void TConteneur::LegendeMot(const std::string& legende)
{
    // The band shows the beginning of a caption longer than it has pixels
    // (a word may be 32 MB long): it keeps only what it can show.
    const std::size_t montree = std::size_t(std::max(0, Mot->Interieur().width())) + 1;
    cadence_.bande.legende = legende.substr(0, montree);
    cadence_.bande.legendeAJour = false;
    if (!bandeCadencee_)
        PeindreBande();
}

void TConteneur::PeindreBande()
{
    CadenceRecherche::Bande& bande = cadence_.bande;
    if (!bande.largeurAJour)
        Avancement->resize(bande.largeur, Avancement->height());
    if (!bande.legendeAJour)
        Mot->Legende(DepuisCp1252(bande.legende));
    bande.largeurAJour = bande.legendeAJour = true;
}

void TConteneur::TraiterMessages()
{
    if (bandeCadencee_ && !cadence_.MessagesDus())
        return;
    if (!bandeCadencee_ || cadence_.BandeDue())
        PeindreBande();
    QCoreApplication::processEvents();
}

bool TConteneur::Annoncer(const std::string& texte)
{
    // The box comes over the band naming the word it announces.
    PeindreBande();
    return BoiteMessage(DepuisCp1252(texte), BoutonsMessage::OkAnnuler, IconeMessage::Aucune)
        != ReponseMessage::Annuler;
}

void TConteneur::LegendeReste(const std::string& legende)
{
    if (!Dessin.isNull())
        Dessin->LReste->setText(DepuisCp1252(legende));
}

void TConteneur::Dessiner()
{
    PeindreBande();
    if (Dessin.isNull())
        return;
    const bool motsRechercheVide = MotsRecherche->Vide();
    Dessin->Dessiner(LeModele(), LesMetriques(), TousMots->Lignes(), motsRechercheVide);
    MarquerModeleAffiche(LeModele(), motsRechercheVide);
}

} // namespace lexivane
