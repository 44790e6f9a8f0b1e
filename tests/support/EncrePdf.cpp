/*
 * Measures rendered pages for the tests by running the Poppler tools as child processes and
 * reading what they leave: pdftoppm a PNG in a temporary folder, pdfinfo text on its standard
 * output. The box and count taken from that PNG are what MemePlace compares and Decrire prints.
 */
#include "EncrePdf.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace lexivane::essai {

Encre EncrePdf(const QString& pdf)
{
    const QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    // Without a PNG to load, the image is null and has no rows, so the result stays an empty box
    // and 0 pixels.
    const QImage page = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    Encre encre;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200) {
                // Uniting with a null rectangle gives the other one, so the first inked pixel
                // starts the box.
                encre.Zone |= QRect(x, y, 1, 1);
                ++encre.Pixels;
            }
    return encre;
}

bool MemePlace(const Encre& a, const Encre& b, int ecart)
{
    const auto proches = [ecart](int u, int v) { return std::abs(u - v) <= ecart; };
    return proches(a.Zone.left(), b.Zone.left()) && proches(a.Zone.top(), b.Zone.top())
        && proches(a.Zone.right(), b.Zone.right()) && proches(a.Zone.bottom(), b.Zone.bottom());
}

std::string Decrire(const Encre& encre)
{
    return std::to_string(encre.Zone.left()) + "," + std::to_string(encre.Zone.top()) + " "
         + std::to_string(encre.Zone.width()) + " x " + std::to_string(encre.Zone.height()) + ", "
         + std::to_string(encre.Pixels) + " pixels";
}

int PlusLongTraitVertical(const QImage& page, int seuil)
{
    int plusLong = 0;
    for (int x = 0; x < page.width(); ++x) {
        int suite = 0;
        for (int y = 0; y < page.height(); ++y) {
            // A lighter pixel ends the run: with `seuil` 128, greys 50, 60, 200, 40 count 1, 2, 0,
            // 1 and the column gives 2.
            suite = qGray(page.pixel(x, y)) < seuil ? suite + 1 : 0;
            plusLong = std::max(plusLong, suite);
        }
    }
    return plusLong;
}

QString ChampPdf(const QString& pdf, const QString& champ)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    // The first line that starts with `champ` wins.
    for (const QString& ligne : QString::fromLatin1(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (ligne.startsWith(champ))
            return ligne.mid(champ.size()).trimmed();
    return {};
}

} // namespace lexivane::essai
