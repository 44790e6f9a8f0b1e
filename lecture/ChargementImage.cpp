#include "lecture/ChargementImage.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {

namespace {

// Long side of a PDF page drawn: about 250 dpi on A4, enough for the small
// print of a word list.
constexpr int CotePagePdf = 3000;
// Bounds the drawing only; the start of the program has QProcess's own default limit.
constexpr int AttentePdfMs = 60000;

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

// The first page drawn into a folder of our own, from a copy of the PDF
// there: the program gets its arguments as a list, never through a shell,
// and only names of our own, so neither a name starting with "-" nor one
// in no encoding reaches it.
std::optional<QImage> PremierePagePdf(QIODevice& source, const QString& nom, QString& erreur)
{
    QTemporaryDir dossier;
    QFile copie(dossier.filePath(QStringLiteral("source.pdf")));
    bool copiee = dossier.isValid() && copie.open(QIODevice::WriteOnly);
    while (copiee && !source.atEnd()) {
        const QByteArray bloc = source.read(1 << 20);
        copiee = !bloc.isEmpty() && copie.write(bloc) == bloc.size();
    }
    copie.close();
    if (!copiee) {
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
                    QStringLiteral("-scale-to"), QString::number(CotePagePdf), copie.fileName(), prefixe});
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

std::optional<QImage> ChargerImage(const std::filesystem::path& chemin, QString& erreur)
{
    const QString nom = QFile::decodeName(QByteArray::fromStdString(chemin.filename().string()));
    // Opened by its bytes, as the system names it: QString cannot hold a
    // name in no encoding.
    const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat etat {};
    QFile fichier;
    if (descripteur < 0 || ::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)
        || !fichier.open(descripteur, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (descripteur >= 0)
            ::close(descripteur);
        erreur = QStringLiteral("Le fichier « %1 » ne peut être lu.").arg(nom);
        return std::nullopt;
    }
    if (fichier.peek(5) == "%PDF-")
        return PremierePagePdf(fichier, nom, erreur);
    // The format is read from the bytes, not trusted from the name.
    QImageReader lecteur(&fichier);
    // A phone keeps its sensor's rows and says in the photograph's EXIF
    // which way up to show them: a page shot upright is stored sideways.
    lecteur.setAutoTransform(true);
    return Decoder(lecteur, nom, erreur);
}

std::optional<QImage> ChargerImage(const QString& chemin, QString& erreur)
{
    return ChargerImage(std::filesystem::path(QFile::encodeName(chemin).toStdString()), erreur);
}

} // namespace lexivane
