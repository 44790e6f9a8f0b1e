// Reads the grid of a picture, shows what was read and which cells are in
// doubt, and writes the three files only when a grid was found.
#include "commande/LigneCommandeImport.h"

#include "lecture/LectureGrille.h"
#include "library/CheminGrille.h"
#include "library/FichiersGrille.h"
#include "platform/core/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace lexivane {

namespace {

// The cells listed as doubtful: enough to check by eye.
constexpr size_t CasesMontrees = 20;

struct Options {
    std::string image;
    std::string sortie;
    // Absent and empty differ: without the option the grid takes its name from the picture's file,
    // while an empty value given on purpose is kept as an empty name.
    std::optional<std::string> nom;
};

// Every option takes one value, so the arguments are read two by two, in whatever order the
// options come. With "--importer a.png --sortie", the third argument has no partner and the whole
// line is refused.
std::optional<Options> Analyser(int argc, char** argv)
{
    Options o;
    // These flags, not the strings, tell what was given: an empty value still counts, and a
    // repeated option falls through to the refusal below.
    bool image = false, sortie = false;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string_view option = argv[i];
        const std::string valeur = argv[i + 1];
        if (option == "--importer" && !image) {
            image = true;
            o.image = valeur;
        } else if (option == "--sortie" && !sortie) {
            sortie = true;
            o.sortie = valeur;
        } else if (option == "--nom" && !o.nom)
            o.nom = valeur;
        else
            return std::nullopt;
    }
    if (!image || !sortie)
        return std::nullopt;
    return o;
}

void Ecrire(const std::string& texte, std::FILE* flux)
{
    std::fputs(texte.c_str(), flux);
}

std::string Lettre(char c)
{
    return Cp1252VersUtf8(std::string(1, c));
}

// Builds the whole account as UTF-8, converting the grid's code page 1252 texts on the way.
// Nothing is printed here, so the caller can save the files first.
std::string Compte(const GrilleLue& grille, const QString& image, const std::string& nom)
{
    // French keeps the singular for zero as well as one: 0 mot, 1 mot, 2 mots.
    std::string compte = "Grille \xC2\xAB " + Cp1252VersUtf8(nom) + " \xC2\xBB lue dans \xC2\xAB "
                         + image.toStdString() + " \xC2\xBB : " + std::to_string(grille.colonnes) + " colonnes, "
                         + std::to_string(grille.lignes) + " lignes, " + std::to_string(grille.mots.size())
                         + (grille.mots.size() < 2 ? " mot.\n" : " mots.\n");
    for (const std::string& rangee : grille.rangees)
        compte += "  " + Cp1252VersUtf8(rangee) + "\n";
    if (grille.mots.empty())
        compte += "Aucune liste de mots n'a \xC3\xA9t\xC3\xA9 lue.\n";
    else {
        compte += "Mots :";
        for (const std::string& mot : grille.mots)
            compte += " " + Cp1252VersUtf8(mot);
        compte += "\n";
    }
    const std::vector<CaseDouteuse> douteuses = CasesDouteuses(grille);
    if (douteuses.empty())
        compte += "Aucune case douteuse.\n";
    else {
        compte += "Cases les moins s\xC3\xBBres (ligne, colonne : lettre lue, sinon) :\n";
        // With 23 doubtful cells, 20 are listed and the line after the loop counts the 3 others.
        // Rows and columns are held from 0 and shown from 1.
        for (size_t k = 0; k < std::min(douteuses.size(), CasesMontrees); ++k) {
            const CaseDouteuse& d = douteuses[k];
            compte += "  " + std::to_string(d.ligne + 1) + ", " + std::to_string(d.colonne + 1) + " : "
                      + Lettre(d.lecture.lettre) + ", sinon " + Lettre(d.lecture.suivante) + "\n";
        }
        if (douteuses.size() > CasesMontrees)
            compte += "  et " + std::to_string(douteuses.size() - CasesMontrees) + " autres.\n";
    }
    return compte;
}

int Importer(const Options& o)
{
    // The reader draws its letter models with Qt Gui; no display is needed.
    if (QCoreApplication::instance() == nullptr) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt keeps references to argc and argv for as long as the application lives, so they are
        // static; the application itself is never deleted.
        static int argc = 1;
        static char nom[] = "lexivane96";
        static char* argv[] = {nom, nullptr};
        new QGuiApplication(argc, argv);
    }
    // Serves only for the name shown and the default title; the picture is opened from the
    // argument's own bytes.
    const QString chemin = QFile::decodeName(QByteArray::fromStdString(o.image));
    const ResultatLecture lu = LireImageGrille(std::filesystem::path(o.image));
    if (!lu.grille) {
        Ecrire(lu.erreur.toStdString() + "\n", stderr);
        return 1;
    }
    const std::string base = BaseGrille(o.sortie);
    // Both branches give code page 1252, as the grid's other texts. Only the last extension is
    // dropped: "jeu.v2.png" gives "jeu.v2".
    const std::string nom = o.nom ? Utf8VersCp1252(*o.nom) : VersCp1252(QFileInfo(chemin).completeBaseName());
    // The mystery word is the solver's to find: left empty.
    EcrireGrille(base, Grille{lu.grille->rangees, lu.grille->mots, nom, ""});
    Ecrire(Compte(*lu.grille, QFileInfo(chemin).fileName(), nom) + "\xC3\x89" "crite dans " + base
               + ExtensionDescription + ", " + ExtensionLettres + " et " + ExtensionMots + ".\n",
           stdout);
    return 0;
}

} // namespace

std::optional<int> LigneCommandeImport(int argc, char** argv)
{
    if (std::none_of(argv + 1, argv + argc, [](const char* a) { return std::string_view(a) == "--importer"; }))
        return std::nullopt;
    const std::optional<Options> options = Analyser(argc, argv);
    if (!options) {
        // The first six bytes of UsageImport give way to this heading, so that text must never be
        // shorter.
        Ecrire(std::string("Usage :") + (UsageImport + 6), stderr);
        return 2;
    }
    // LigneCommande calls this function outside its own try block, so a failed reading or writing
    // has to become an exit status here.
    try {
        return Importer(*options);
    } catch (const std::exception& e) {
        Ecrire(std::string(e.what()) + "\n", stderr);
        return 1;
    }
}

} // namespace lexivane
