#include "EncrePdf.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace lexivane::essai {

Encre EncrePdf(const QString& pdf)
{
    const QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    const QImage page = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    Encre encre;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200) {
                encre.Zone |= QRect(x, y, 1, 1);
                ++encre.Pixels;
            }
    return encre;
}

} // namespace lexivane::essai
