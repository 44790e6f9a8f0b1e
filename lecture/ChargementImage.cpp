#include "lecture/ChargementImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

namespace lexivane {

namespace {

// Long side of a PDF page drawn: about 250 dpi on A4, enough for the small
// print of a word list.
constexpr int CotePagePdf = 3000;
constexpr int AttentePdfMs = 60000;

QString NomAffiche(const QString& chemin)
{
    return QFileInfo(chemin).fileName();
}

bool EstPdf(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) && fichier.read(5) == "%PDF-";
}

std::optional<QImage> Decoder(QImageReader& lecteur, const QString& nom, QString& erreur)
{
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.isEmpty()) {
        erreur =
            QStringLiteral("Le fichier « %1 » n'est pas une image PNG, JPEG, TIFF, WebP ou PDF lisible.").arg(nom);
        return std::nullopt;
    }
    if (taille.width() > CoteMaximalImage || taille.height() > CoteMaximalImage
        || qint64(taille.width()) * taille.height() > PointsMaximauxImage) {
        erreur = QStringLiteral("L'image « %1 » est trop grande (%2 × %3 points) : au plus %4 points de côté "
                                "et %5 millions de points.")
                     .arg(nom)
                     .arg(taille.width())
                     .arg(taille.height())
                     .arg(CoteMaximalImage)
                     .arg(PointsMaximauxImage / 1000000);
        return std::nullopt;
    }
    QImage image;
    if (!lecteur.read(&image) || image.isNull()) {
        erreur =
            QStringLiteral("Le fichier « %1 » n'est pas une image PNG, JPEG, TIFF, WebP ou PDF lisible.").arg(nom);
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// The first page drawn into a folder of our own. The program gets its
// arguments as a list, never through a shell, and the page's path is
// absolute, so a name starting with "-" cannot pass for an option.
std::optional<QImage> PremierePagePdf(const QString& chemin, const QString& nom, QString& erreur)
{
    QTemporaryDir dossier;
    if (!dossier.isValid()) {
        erreur = QStringLiteral("Ne peut créer de dossier temporaire pour lire « %1 ».").arg(nom);
        return std::nullopt;
    }
    const QString prefixe = dossier.filePath(QStringLiteral("page"));
    QProcess pdftoppm;
    pdftoppm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pdftoppm.setStandardOutputFile(QProcess::nullDevice());
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                    QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    QStringLiteral("-scale-to"), QString::number(CotePagePdf),
                    QFileInfo(chemin).absoluteFilePath(), prefixe});
    if (!pdftoppm.waitForStarted()) {
        erreur =
            QStringLiteral("Ne peut lire le PDF « %1 » : le programme pdftoppm (poppler-utils) manque.").arg(nom);
        return std::nullopt;
    }
    if (!pdftoppm.waitForFinished(AttentePdfMs)) {
        pdftoppm.kill();
        pdftoppm.waitForFinished();
    }
    if (pdftoppm.exitStatus() != QProcess::NormalExit || pdftoppm.exitCode() != 0) {
        erreur = QStringLiteral("Le fichier « %1 » n'est pas un PDF lisible.").arg(nom);
        return std::nullopt;
    }
    QImageReader lecteur(prefixe + QStringLiteral(".png"));
    return Decoder(lecteur, nom, erreur);
}

} // namespace

bool ImageAcceptable(const QImage& image, const QString& nom, QString& erreur)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1) {
        erreur = QStringLiteral("L'image « %1 » est vide.").arg(nom);
        return false;
    }
    if (image.width() > CoteMaximalImage || image.height() > CoteMaximalImage
        || qint64(image.width()) * image.height() > PointsMaximauxImage) {
        erreur = QStringLiteral("L'image « %1 » est trop grande (%2 × %3 points).")
                     .arg(nom)
                     .arg(image.width())
                     .arg(image.height());
        return false;
    }
    return true;
}

std::optional<QImage> ChargerImage(const QString& chemin, QString& erreur)
{
    const QString nom = NomAffiche(chemin);
    const QFileInfo info(chemin);
    if (!info.isFile() || !info.isReadable()) {
        erreur = QStringLiteral("Le fichier « %1 » ne peut être lu.").arg(nom);
        return std::nullopt;
    }
    if (EstPdf(chemin))
        return PremierePagePdf(chemin, nom, erreur);
    QImageReader lecteur(chemin);
    // The format is read from the bytes, not trusted from the name.
    lecteur.setDecideFormatFromContent(true);
    // A phone keeps its sensor's rows and says in the photograph's EXIF
    // which way up to show them: a page shot upright is stored sideways.
    lecteur.setAutoTransform(true);
    return Decoder(lecteur, nom, erreur);
}

} // namespace lexivane
