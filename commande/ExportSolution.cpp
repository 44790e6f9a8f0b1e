#include "commande/ExportSolution.h"

#include "platform/core/SortieFichier.h"
#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "output/Dessin.h"
#include "output/DessinSolution.h"
#include "output/FeuilleVierge.h"
#include "output/Impression.h"
#include "platform/core/FichierOctets.h"
#include "platform/core/Cp1252.h"
#include "platform/dessin/Polices.h"
#include "platform/services/Imprimante.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>

#include <cerrno>
#include <exception>
#include <functional>
#include <memory>

namespace lexivane {

namespace {

// Widgets need a QApplication; one is made on the first call and kept, since
// Qt cannot be started twice in a process.
bool PreparerApplication(std::string& erreur)
{
    if (QCoreApplication::instance() == nullptr) {
        // Qt's own warnings (a missing XDG_RUNTIME_DIR, a painter that could
        // not begin) are not the command's: its own messages say what failed.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "lexivane96";
        static char* argv[] = {nom, nullptr};
        new QApplication(argc, argv);
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        erreur = "L'image ne peut être faite que dans une application graphique.";
        return false;
    }
    InstallerPolices();
    return true;
}

QString Chemin(const std::string& cheminUtf8)
{
    return QString::fromUtf8(cheminUtf8.data(), qsizetype(cheminUtf8.size()));
}

// A larger picture would take more than 256 MB to build and as much again to
// encode: it is refused rather than made. QPainter draws no further than
// 32767 pixels on a side.
constexpr qint64 PixelsMaxImage = qint64(64) << 20;
constexpr int CoteMaxImage = 32767;

bool ImageTropGrande(const QSize& taille)
{
    return taille.width() > CoteMaxImage || taille.height() > CoteMaxImage
        || qint64(taille.width()) * taille.height() > PixelsMaxImage;
}

// The file the output replaces, with any reason it cannot be written.
std::filesystem::path Sortie(const std::string& cheminUtf8, std::string& erreur)
{
    const std::filesystem::path fichier = CibleEcriture(std::filesystem::path(cheminUtf8));
    if (const std::string raison = SortieRefusee(fichier); !raison.empty())
        erreur = NonEcrit(Chemin(cheminUtf8), raison);
    return fichier;
}

} // namespace

bool ExporterImage(const Modele& modele, const Metriques& metriques, const std::string& cheminUtf8,
                   const std::vector<std::string>& tousMots, bool motsRechercheVide,
                   const std::string& legendeReste, const TextesFeuille& textes, std::string& erreur)
{
    if (!PreparerApplication(erreur))
        return false;
    const std::filesystem::path fichier = Sortie(cheminUtf8, erreur);
    if (!erreur.empty())
        return false;
    const auto tropGrande = [&erreur](QSize taille) {
        if (!ImageTropGrande(taille))
            return false;
        erreur = QStringLiteral("L'image de la solution serait trop grande (%1 × %2 pixels) : elle n'est pas écrite.")
                     .arg(taille.width())
                     .arg(taille.height())
                     .toStdString();
        return true;
    };
    try {
        QImage image;
        if (textes.Vierge) {
            image = ImageFeuilleVierge(modele, metriques, {textes.NomLong, textes.Enigme, tousMots});
            if (tropGrande(image.size()))
                return false;
        } else {
            if (tropGrande(TailleSolution(modele, metriques, tousMots.size(), motsRechercheVide)))
                return false;
            TDessin dessin;
            dessin.LReste->setText(DepuisCp1252(legendeReste));
            dessin.Dessiner(modele, metriques, tousMots, motsRechercheVide);
            image = dessin.ImageAffichee();
        }
        // Encoded in memory, then written whole or not at all.
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        QImageWriter ecrivain(&tampon, "png");
        errno = 0;
        if (!ecrivain.write(image)
            || !RemplacerFichier(fichier, std::string_view(png.constData(), std::size_t(png.size())))) {
            erreur = NonEcrit(Chemin(cheminUtf8), RaisonEchec(errno, fichier));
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
bool ImprimerFeuille(const std::function<std::unique_ptr<Imprimante>()>& ouvrir, const Modele& modele,
                     const Metriques& metriques, const std::vector<std::string>& tousMots,
                     bool motsRechercheVide, const std::string& legendeReste, const TextesFeuille& textes,
                     std::string& erreur)
{
    if (!PreparerApplication(erreur))
        return false;
    SourceImpression source;
    source.GrilleVide = modele.NbLignes == 0;
    source.TousMots = tousMots;
    source.MotsRechercheVide = motsRechercheVide;
    source.Enigme = textes.Enigme;
    source.LegendeReste = legendeReste;
    source.Vierge = textes.Vierge;
    source.NomLong = textes.NomLong;
    if (source.GrilleVide || source.TousMots.empty()) {
        erreur = "Rien à imprimer : la grille ou la liste des mots est vide.";
        return false;
    }
    try {
        const std::unique_ptr<Imprimante> imprimante = ouvrir();
        EnvironnementMuet bande;
        ImprimerGrille(source, modele, metriques, bande, *imprimante);
    } catch (const std::exception& e) {
        erreur = e.what();
        return false;
    }
    return true;
}

} // namespace

bool ExporterPdf(const Modele& modele, const Metriques& metriques, const std::string& cheminUtf8,
                 const std::vector<std::string>& tousMots, bool motsRechercheVide,
                 const std::string& legendeReste, const TextesFeuille& textes, std::string& erreur)
{
    const std::filesystem::path fichier = Sortie(cheminUtf8, erreur);
    if (!erreur.empty())
        return false;
    // The sheet goes to a draft beside the file, made here so that a folder
    // that refuses it is reported with the file's own name.
    RemplacementFichier brouillon(fichier);
    const int fd = brouillon.Ouvrir();
    if (fd < 0) {
        erreur = NonEcrit(Chemin(cheminUtf8), RaisonEchec(errno, fichier));
        return false;
    }
    // Qt names files by UTF-8 strings, so a path whose bytes are not UTF-8
    // would send the sheet elsewhere; the descriptor's own name reaches the
    // draft whatever its bytes.
    const QString nomBrouillon = QStringLiteral("/proc/self/fd/%1").arg(fd);
    const auto ouvrir = [&] { return std::make_unique<Imprimante>(nomBrouillon); };
    if (!ImprimerFeuille(ouvrir, modele, metriques, tousMots, motsRechercheVide, legendeReste, textes, erreur))
        return false;
    if (!PdfComplet(nomBrouillon.toStdString())) {
        erreur = NonEcrit(Chemin(cheminUtf8), RaisonIncomplete(fd));
        return false;
    }
    if (!brouillon.Valider()) {
        erreur = NonEcrit(Chemin(cheminUtf8), RaisonEchec(errno, fichier));
        return false;
    }
    return true;
}

bool ImprimerSolution(const Modele& modele, const Metriques& metriques, const std::string& fileUtf8,
                      const std::vector<std::string>& tousMots, bool motsRechercheVide,
                      const std::string& legendeReste, const TextesFeuille& textes, std::string& erreur)
{
    const auto ouvrir = [&] { return Imprimante::File(Chemin(fileUtf8)); };
    return ImprimerFeuille(ouvrir, modele, metriques, tousMots, motsRechercheVide, legendeReste, textes, erreur);
}

} // namespace lexivane
