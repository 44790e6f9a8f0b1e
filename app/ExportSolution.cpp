/*
 * Writes the solution held in the model to a PNG file, a PDF file or a print queue, for callers
 * that may have no window open. Each export first makes sure a QApplication exists, then keeps a
 * copy of the model while TDessin or ImprimerGrille works on it, and puts that copy back at the
 * end. The PDF and the print queue share ImprimerFeuille and differ only in the function that
 * opens the printer. Failures, exceptions derived from std::exception included, come back as false
 * with the reason in `erreur`.
 */
#include "app/ExportSolution.h"

#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "output/Dessin.h"
#include "output/Impression.h"
#include "platform/core/Cp1252.h"
#include "platform/dessin/Polices.h"
#include "platform/services/Imprimante.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageWriter>

#include <exception>
#include <functional>
#include <memory>

namespace lexivane {

namespace {

// Widgets need a QApplication; one is made on the first call and kept, since
// Qt cannot be started twice in a process.
bool PreparerApplication(std::string& erreur)
{
    // An application the caller has already made is used as it stands: its message handler and its
    // platform stay untouched.
    if (QCoreApplication::instance() == nullptr) {
        // Qt's own warnings (a missing XDG_RUNTIME_DIR, a painter that could
        // not begin) are not the command's: its own messages say what failed.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // This has to come before the QApplication, whose constructor picks the platform. A
        // platform set by the user wins, and offscreen is forced only when neither an X11 nor a
        // Wayland display is named.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // and outlive this call.
        static int argc = 1;
        static char nom[] = "lexivane96";
        static char* argv[] = {nom, nullptr};
        new QApplication(argc, argv);
    }
    // A plain QCoreApplication made by the caller cannot host widgets, nor can a second
    // application be made beside it, so the export is refused.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        erreur = "L'image ne peut être faite que dans une application graphique.";
        return false;
    }
    InstallerPolices();
    return true;
}

// The window and the print command leave their marks on the model (NbMots,
// MotsEnCours); an export leaves it as the search left it.
class GarderModele {
public:
    GarderModele() : copie_(LeModele()) {}
    // Runs on each way out of the exporting function, early returns and caught exceptions
    // included. The guard is declared before the `try`, so the drawing or the printer is already
    // destroyed when the model is restored.
    ~GarderModele() { LeModele() = copie_; }
    GarderModele(const GarderModele&) = delete;
    GarderModele& operator=(const GarderModele&) = delete;

private:
    Modele copie_;
};

QString Chemin(const std::string& cheminUtf8)
{
    return QString::fromUtf8(cheminUtf8.data(), qsizetype(cheminUtf8.size()));
}

std::string NonEcrit(const QString& chemin, const QString& raison)
{
    // Both values go into a single arg call: with two chained calls, a path holding "%2" would
    // have the reason put inside it.
    return QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.").arg(chemin, raison).toStdString();
}

} // namespace

bool ExporterImage(const std::string& cheminUtf8, const std::vector<std::string>& tousMots,
                   bool motsRechercheVide, const std::string& legendeReste, std::string& erreur)
{
    if (!PreparerApplication(erreur))
        return false;
    const GarderModele garde;
    try {
        TDessin dessin;
        // The caption arrives in Cp1252, unlike the path, which is UTF-8.
        dessin.LReste->setText(DepuisCp1252(legendeReste));
        dessin.Dessiner(tousMots, motsRechercheVide);
        const QString chemin = Chemin(cheminUtf8);
        // The format is given outright, so the file's extension plays no part: "grille.dat" still
        // receives a PNG.
        QImageWriter ecrivain(chemin, "png");
        if (!ecrivain.write(dessin.ImageAffichee())) {
            erreur = NonEcrit(chemin, ecrivain.errorString());
            return false;
        }
    } catch (const std::exception& e) {
        erreur = e.what();
        return false;
    }
    return true;
}

namespace {

// The sheet through the print command's routine, on the printer that
// `ouvrir` gives once the application is up.
bool ImprimerFeuille(const std::function<std::unique_ptr<Imprimante>()>& ouvrir,
                     const std::vector<std::string>& tousMots, bool motsRechercheVide,
                     const std::string& legendeReste, const std::string& enigme, std::string& erreur)
{
    if (!PreparerApplication(erreur))
        return false;
    SourceImpression source;
    source.GrilleVide = LeModele().NbLignes == 0;
    source.TousMots = tousMots;
    source.MotsRechercheVide = motsRechercheVide;
    source.Enigme = enigme;
    source.LegendeReste = legendeReste;
    // Tested before `ouvrir` is called, so that an empty grid or word list opens no printer at
    // all.
    if (source.GrilleVide || source.TousMots.empty()) {
        erreur = "Rien à imprimer : la grille ou la liste des mots est vide.";
        return false;
    }
    const GarderModele garde;
    try {
        // Opened inside the `try`: a printer or file that throws on opening is reported through
        // `erreur` like a failure in mid-print.
        const std::unique_ptr<Imprimante> imprimante = ouvrir();
        EnvironnementMuet bande;
        ImprimerGrille(source, bande, *imprimante);
    } catch (const std::exception& e) {
        erreur = e.what();
        return false;
    }
    return true;
}

} // namespace

bool ExporterPdf(const std::string& cheminUtf8, const std::vector<std::string>& tousMots,
                 bool motsRechercheVide, const std::string& legendeReste, const std::string& enigme,
                 std::string& erreur)
{
    // Only wraps the opening, which needs the application that ImprimerFeuille prepares first.
    // Capturing by reference is sound because the function is called before this one returns. A
    // relative name is resolved against the current directory: "a.pdf" run from /tmp becomes
    // "/tmp/a.pdf".
    const auto ouvrir = [&] { return std::make_unique<Imprimante>(QFileInfo(Chemin(cheminUtf8)).absoluteFilePath()); };
    return ImprimerFeuille(ouvrir, tousMots, motsRechercheVide, legendeReste, enigme, erreur);
}

bool ImprimerSolution(const std::string& fileUtf8, const std::vector<std::string>& tousMots,
                      bool motsRechercheVide, const std::string& legendeReste, const std::string& enigme,
                      std::string& erreur)
{
    const auto ouvrir = [&] { return Imprimante::File(Chemin(fileUtf8)); };
    return ImprimerFeuille(ouvrir, tousMots, motsRechercheVide, legendeReste, enigme, erreur);
}

} // namespace lexivane
