// The grid library as the main window serves it: the list of the library's
// grids, loading a grid (and copying it into the library), the new-grid and
// save commands with the dialog `Ouvrir`.
#include "app/Conteneur.h"

#include "app/DialogueGrilles.h"

#include "library/CheminGrille.h"
#include "library/FichiersGrille.h"
#include "output/Dessin.h"
#include "platform/core/BoiteMessage.h"
#include "platform/core/Cp1252.h"
#include "platform/core/EnumerationFichiers.h"
#include "platform/fenetres/CentrerSurEcran.h"
#include "platform/fenetres/Fenetre.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>

#include <algorithm>

namespace lexivane {

namespace {

const QString GrilleInexistante = QStringLiteral("Cette grille n'existe pas.");
const QString QuestionAjouter = QStringLiteral("Voulez-vous ajouter cette grille dans la librairie ?");
const QString QuestionRemplacer =
    QStringLiteral("Cette grille existe déjà. Voulez-vous l'effacer et la remplacer par la grille actuelle ?");

bool FichierExiste(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    return std::filesystem::is_regular_file(fichier, erreur);
}

// Saving replaces all three files of a base, so any one of them that exists,
// whatever the case of its extension, is a grid the user would lose.
bool UnFichierDeLaGrilleExiste(const std::string& nom)
{
    if (FichierExiste(nom))
        return true;
    const std::string base = BaseGrille(nom);
    for (const std::string& extension : {ExtensionDescription, ExtensionLettres, ExtensionMots})
        if (TrouverFichier(base + extension))
            return true;
    return false;
}

// Folders compared in upper case as text; a name that is not UTF-8 has no
// letters Qt can fold, so its bytes are compared as they are.
bool MemeDossier(const std::string& a, const std::string& b)
{
    const QByteArray x = QByteArray::fromStdString(a);
    const QByteArray y = QByteArray::fromStdString(b);
    if (!x.isValidUtf8() || !y.isValidUtf8())
        return x == y;
    return QString::fromUtf8(x).toUpper() == QString::fromUtf8(y).toUpper();
}

// A grid of the user's own library or of the program's asks nothing.
bool DansLaLibrairie(const std::string& nomFichier)
{
    const std::string dossier = DossierFichier(nomFichier);
    const auto dossiers = DossiersLibrairie();
    return std::any_of(dossiers.begin(), dossiers.end(),
                       [&](const std::filesystem::path& d) { return MemeDossier(dossier, d.string()); });
}

// The dialog speaks Qt's file names; the program keeps the file system's bytes.
QString NomQt(const std::filesystem::path& chemin)
{
    return QFile::decodeName(QByteArray::fromStdString(chemin.string()));
}

const QString FiltreDescriptions = QStringLiteral("Grilles (*.QVK)");
const QString FiltreGrilles = QStringLiteral("Grilles (*.QVT)");
const QString MotifDescriptions = QStringLiteral("*.QVK");

} // namespace

Grille TConteneur::GrilleActuelle() const
{
    return Grille{Cases->Lignes(), TousMots->Lignes(), VersCp1252(Grilles->currentText()), Enigme->Texte()};
}

void TConteneur::AfficherGrille(const Grille& grille)
{
    Cases->RemplacerLignes(grille.Cases);
    TousMots->RemplacerLignes(grille.TousMots);
    Grilles->setEditText(DepuisCp1252(grille.NomLong));
    Enigme->DefinirTexte(grille.Enigme);
}

void TConteneur::ListeFichiers()
{
    Librairie = ListerLibrairies();

    QStringList noms;
    for (const EntreeLibrairie& entree : Librairie)
        noms << DepuisCp1252(entree.NomLong);
    QCollator collation(QLocale(QLocale::French, QLocale::France));
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(noms.begin(), noms.end(),
                     [&](const QString& a, const QString& b) { return collation.compare(a, b) < 0; });

    // The list changes, the text typed or loaded stays; and no item is
    // chosen until the user chooses one.
    const QString texte = Grilles->currentText();
    const QSignalBlocker silence(Grilles);
    Grilles->clear();
    Grilles->addItems(noms);
    Grilles->setCurrentIndex(-1);
    Grilles->setEditText(texte);
}

void TConteneur::GrillesClick(QObject*)
{
    if (Grilles->currentIndex() < 0 && Grilles->count() > 0)
        Grilles->setCurrentIndex(0);
    fond->update();
    if (Grilles->currentIndex() < 0)
        return;
    if (const EntreeLibrairie* entree = ChercherNomLong(Librairie, VersCp1252(Grilles->itemText(Grilles->currentIndex()))))
        ChargerGrille(entree->Fichier.string());
}

void TConteneur::ChargerGrille(const std::string& nomFichier)
{
    if (rechercheEnCours_)
        return;
    if (nomFichier.empty() || !FichierExiste(nomFichier)) {
        BoiteMessage(GrilleInexistante);
        return;
    }
    AfficherGrille(LireGrille(nomFichier));

    if (!DansLaLibrairie(nomFichier)
        && BoiteMessage(QuestionAjouter, BoutonsMessage::OuiNon, IconeMessage::Question) == ReponseMessage::Oui) {
        const std::string nom = std::filesystem::path(nomFichier).filename().string();
        EcrireGrille(DossierEnregistrement() / BaseGrille(nom), GrilleActuelle());
        ListeFichiers();
    }

    // The caption is the last search's, and that search was of another grid.
    if (!Dessin.isNull())
        Dessin->LReste->setText(DepuisCp1252(ResteATerminer));
    MotsRecherche->clear();
    ListeClick();
}

void TConteneur::M_NouvelleGrilleClick(QObject*)
{
    if (!Dessin.isNull()) {
        QWidget* fenetre = Dessin->parentWidget();
        if (auto* sousFenetre = qobject_cast<QMdiSubWindow*>(fenetre)) {
            ClientMDI->removeSubWindow(sousFenetre);
            delete sousFenetre;
        }
        delete Dessin.data();
        Dessin.clear();
    }
    Cases->clear();
    TousMots->clear();
    MotsRecherche->clear();
    Grilles->setEditText(QString());
    Enigme->clear();
}

void TConteneur::ConstruireOuvrir()
{
    MontrerOuvrir = [](QFileDialog& dialogue) {
        CentrerSurEcran(dialogue);
        return dialogue.exec() == QDialog::Accepted;
    };
}

QFileDialog& TConteneur::DialogueOuvrir()
{
    // Made at its first use: building the dialog reads the file system and
    // the MIME database, which start-up does not need.
    if (Ouvrir != nullptr)
        return *Ouvrir;
    Ouvrir = new TDialogueGrilles(this);
    Ouvrir->setFileMode(QFileDialog::AnyFile);
    Ouvrir->setAcceptMode(QFileDialog::AcceptOpen);
    Ouvrir->setDefaultSuffix(QStringLiteral("QVP"));
    Ouvrir->setNameFilter(FiltreGrilles);
    Ouvrir->setWindowTitle(QStringLiteral("Ouvrir"));
    // The system's plain frame, also on a bare X server.
    Fenetre* cadre = Fenetre::AttacherDialogueQt(Ouvrir);
    cadre->DefinirStyle(cadre->Style() | WS_SYSMENU);
    return *Ouvrir;
}

QString TConteneur::ChoisirFichier(const QString& filtre, QString& dossier)
{
    QFileDialog& dialogue = DialogueOuvrir();
    dialogue.setDirectory(dossier.isEmpty() ? QDir::homePath() : dossier);
    // The dialog is the grids' too: it gets their filters back.
    const QStringList filtresGrilles = dialogue.nameFilters();
    dialogue.setNameFilter(filtre);
    dialogue.selectFile(QString());
    const bool confirme = MontrerOuvrir(dialogue) && !dialogue.selectedFiles().isEmpty();
    dialogue.setNameFilters(filtresGrilles);
    if (!confirme)
        return {};
    const QString chemin = dialogue.selectedFiles().constFirst();
    dossier = QFileInfo(chemin).absolutePath();
    return chemin;
}

void TConteneur::M_ChargerGrilleClick(QObject*)
{
    // The description files first: one per grid, named like the grid.
    DialogueOuvrir().setDirectory(NomQt(DossierEnregistrement()));
    Ouvrir->setNameFilters({FiltreDescriptions, FiltreGrilles});
    Ouvrir->selectNameFilter(FiltreDescriptions);
    Ouvrir->selectFile(MotifDescriptions);
    const bool confirme = MontrerOuvrir(*Ouvrir) && !Ouvrir->selectedFiles().isEmpty();
    Ouvrir->setNameFilter(FiltreGrilles);
    if (!confirme)
        return;
    nomOuvrir_ = Ouvrir->selectedFiles().constFirst();
    ChargerGrille(QFile::encodeName(nomOuvrir_).toStdString());
}

void TConteneur::M_SauverGrilleClick(QObject*)
{
    DialogueOuvrir().setDirectory(NomQt(DossierEnregistrement()));
    Ouvrir->selectFile(nomOuvrir_);
    try {
        if (MontrerOuvrir(*Ouvrir) && !Ouvrir->selectedFiles().isEmpty()) {
            nomOuvrir_ = Ouvrir->selectedFiles().constFirst();
            const std::string nom = QFile::encodeName(nomOuvrir_).toStdString();
            if (!UnFichierDeLaGrilleExiste(nom)
                || BoiteMessage(QuestionRemplacer, BoutonsMessage::OuiNon, IconeMessage::Question)
                       == ReponseMessage::Oui)
                EcrireGrille(BaseGrille(nom), GrilleActuelle());
        }
    } catch (...) {
        ListeFichiers();
        throw;
    }
    ListeFichiers();
}

} // namespace lexivane
