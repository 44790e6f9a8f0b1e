#pragma once
// The main window: the top band of editors, options and search buttons over
// the multiple-document area that holds the solution window. Its handlers
// carry the names of the controls and events they serve.
#include "app/CadenceRecherche.h"
#include "app/MemoLignes.h"
#include "engine/Traitement.h"
#include "library/Grille.h"
#include "library/Librairie.h"
#include "platform/controles/Biseau.h"
#include "platform/controles/BoiteDessin.h"
#include "platform/controles/BoutonGlyphe.h"
#include "platform/controles/CaseACocher.h"
#include "platform/controles/Image.h"
#include "platform/controles/Panneau.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lexivane {

class TDessin;
class TFFabrique;
class TFImportation;

class TConteneur final : public QMainWindow, private EnvironnementRecherche {
    Q_OBJECT

public:
    explicit TConteneur(QWidget* parent = nullptr);
    ~TConteneur() override;

    // A grid named when the program was started: shown in place of the one
    // kept in the settings.
    std::string GrilleDemandee;

    // The controls, in the order of the form.
    TBiseau* Bevel1 = nullptr;
    QLabel* Text = nullptr;
    TPanneau* Panel1 = nullptr;
    TBoiteDessin* fond = nullptr;
    TImage* AProp = nullptr;
    TBiseau* Bevel8 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label7 = nullptr;
    TBiseau* Bevel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    TBoutonGlyphe* Liste = nullptr;
    TBoutonGlyphe* Tout = nullptr;
    TCaseACocher* Avertir = nullptr;
    TCaseACocher* Gros = nullptr;
    QComboBox* Grilles = nullptr;
    TCaseACocher* Doublons = nullptr;
    // The memo panels' Tag holds their size toggled by double clicks: 0 small, -1 enlarged.
    TPanneau* PEnigme = nullptr;
    TMemoLignes* Enigme = nullptr;
    TPanneau* PGrille = nullptr;
    TMemoLignes* Cases = nullptr;
    TBoutonGlyphe* EffGrille = nullptr;
    TPanneau* PListe = nullptr;
    TMemoLignes* TousMots = nullptr;
    TBoutonGlyphe* SelectionMots = nullptr;
    TBoutonGlyphe* EffListe = nullptr;
    TPanneau* PMots = nullptr;
    TMemoLignes* MotsRecherche = nullptr;
    TBoutonGlyphe* EffRech = nullptr;
    TPanneau* PAvance = nullptr;
    TBiseau* Avancement1 = nullptr;
    TImage* Image4 = nullptr;
    TBiseau* Bevel14 = nullptr;
    TPanneau* Avancement = nullptr;
    TPanneau* Mot = nullptr;
    QFileDialog* Ouvrir = nullptr;  // made at its first use (DialogueOuvrir)
    // The multiple-document area below the top band.
    QMdiArea* ClientMDI = nullptr;

    QAction* M_NouvelleGrille = nullptr;
    QAction* M_ChargerGrille = nullptr;
    QAction* M_SauverGrille = nullptr;
    QAction* M_ImporterImage = nullptr;
    QAction* M_FabriquerGrille = nullptr;
    QAction* MConfigurer = nullptr;
    QAction* M_ImprimerGrille = nullptr;
    QAction* M_Quitter = nullptr;
    QAction* M_Aide = nullptr;

    // The one solution window, while it exists.
    QPointer<TDessin> Dessin;

    // The grids of the library folder, as the last scan found them.
    lexivane::Librairie Librairie;

    // How `Ouvrir` is shown: true when the user confirmed a file. Tests
    // replace it to answer without a modal loop.
    std::function<bool(QFileDialog& dialogue)> MontrerOuvrir;
    // How the import form is shown: true when the user accepted it. Tests
    // replace it to correct cells and answer without a modal loop.
    std::function<bool(TFImportation& forme)> MontrerImportation;
    // How the maker's form is shown: true when it was accepted with a grid
    // made. Tests replace it to fill the form and wait for the maker.
    std::function<bool(TFFabrique& forme)> MontrerFabrique;

    // Commands of the top band and the menu.
    void ToutClick(QObject* sender = nullptr);
    void ListeClick(QObject* sender = nullptr);
    void SelectionMotsClick(QObject* sender = nullptr);
    void EffGrilleClick(QObject* sender = nullptr);
    void EffListeClick(QObject* sender = nullptr);
    void EffRechClick(QObject* sender = nullptr);
    void GrosClick(QObject* sender = nullptr);
    void CasesDblClick(QObject* sender = nullptr);
    void TousMotsDblClick(QObject* sender = nullptr);
    void MotsRechercheDblClick(QObject* sender = nullptr);
    void EnigmeDblClick(QObject* sender = nullptr);
    void CasesKeyPress(QObject* sender, QChar& touche);
    void TousMotsKeyPress(QObject* sender, QChar& touche);
    void MotsRechercheKeyPress(QObject* sender, QChar& touche);
    void M_QuitterClick(QObject* sender = nullptr);
    void M_AideClick(QObject* sender = nullptr);
    void MConfigurerClick(QObject* sender = nullptr);
    void M_ImprimerGrilleClick(QObject* sender = nullptr);
    void FondPaint(QPainter& canevas);

    // The grid library.
    void ListeFichiers();
    void GrillesClick(QObject* sender = nullptr);
    void ChargerGrille(const std::string& nomFichier);
    void M_NouvelleGrilleClick(QObject* sender = nullptr);
    void M_ChargerGrilleClick(QObject* sender = nullptr);
    void M_SauverGrilleClick(QObject* sender = nullptr);
    // A printed grid read from its picture, checked in the import form.
    void M_ImporterImageClick(QObject* sender = nullptr);
    // A grid made by the maker from a list, in the maker's form.
    void M_FabriquerGrilleClick(QObject* sender = nullptr);

    // The word search over the editors' text, with this window's progress band.
    void Traitement(QObject* sender = nullptr);
    // True while a search runs: the commands that could re-enter it are off.
    bool RechercheEnCours() const { return rechercheEnCours_; }

    // The grid in the editors, and back.
    Grille GrilleActuelle() const;
    void AfficherGrille(const Grille& grille);

protected:
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    bool focusNextPrevChild(bool suivant) override;

private:
    void ConstruireBandeau();
    void ConstruirePanneaux();
    void ConstruireAvancement();
    void ConstruireMenu();
    void ConstruireOrdreTabulation();
    void NommerControles();

    // The keyboard's way through the window (ConteneurClavier.cpp).
    std::vector<QWidget*> OrdreBandeau() const;
    QWidget* FocusSolution() const;
    bool DansSolution(const QWidget* focus) const;
    bool Tabuler(bool suivant);
    void BasculerBandeauSolution();
    void SuivreTabulationSolution();
    bool TabulationSolution(QObject* objet, QEvent* evenement);
    // Puts the keyboard back where the user had it once a search or a new
    // solution window has taken it.
    class GardeFocus {
    public:
        explicit GardeFocus(TConteneur& fenetre);
        ~GardeFocus();
        GardeFocus(const GardeFocus&) = delete;
        GardeFocus& operator=(const GardeFocus&) = delete;
        // Notes where the keyboard went when the commands were disabled.
        void Pris();

    private:
        TConteneur& fenetre_;
        QPointer<QWidget> avant_;
        QPointer<QWidget> pris_;
    };
    void PlacerZoneMDI();

    void FormCreate();
    void FormShow();
    void FormResize();
    void FormCloseQuery(bool& peutFermer);
    void FormDestroy();

    // Start-up splash, about box and thanks window.
    void OuvrirAvancementDemarrage();
    void PositionAvancementDemarrage(int position);
    void FermerAvancementDemarrage();
    void MontrerAProposDe();
    void MontrerRemerciements();

    void LireReglagesCreation();
    void LireReglagesAffichage();
    void EcrireReglages();

    void LancerRecherche(const std::vector<std::string>& mots);
    void CreerDessinSiAucun();
    void ActiverCommandes(bool actives);
    // Runs a command; an error it raises ends it in the program's error box.
    void Executer(const std::function<void()>& commande);
    void ConstruireOuvrir();
    void ConstruireImportation();
    void ConstruireFabrique();
    QFileDialog& DialogueOuvrir();
    // A file of another kind than grids chosen in the same dialog, starting
    // in `dossier` (the home folder at first), which then keeps the folder of
    // the file chosen; empty when none was.
    QString ChoisirFichier(const QString& filtre, QString& dossier);

    // What the search shows and asks for.
    int LargeurCadreAvancement() const override;
    void MontrerAvancement() override;
    void CacherAvancement() override;
    void LargeurAvancement(int largeur) override;
    void LegendeMot(const std::string& legende) override;
    void TraiterMessages() override;
    bool Annoncer(const std::string& texte) override;
    void LegendeReste(const std::string& legende) override;
    void Dessiner() override;

    // Puts on screen what the search last asked the band to show.
    void PeindreBande();

    // The file name the dialog keeps from one use to the next.
    QString nomOuvrir_;
    // The folder of the last picture imported.
    QString dossierImages_;
    // The folder of the last word list loaded in the maker's form.
    QString dossierListes_;
    bool rechercheEnCours_ = false;
    // While a search runs, the band and the pauses go at this pace; printing
    // and the rest show the band at once.
    CadenceRecherche cadence_;
    bool bandeCadencee_ = false;
    bool dejaMontree_ = false;
    // The band's control that Ctrl+Tab left for the solution window.
    QPointer<QWidget> dernierDuBandeau_;
};

} // namespace lexivane
