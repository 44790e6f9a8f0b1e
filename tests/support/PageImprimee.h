#pragma once
// A printed word-search page as a scanner gives it, drawn for the import
// tests: a ruled grid of bold capitals and its word list below, one word a
// line.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <string>
#include <vector>

namespace lexivane::essai {

inline const std::vector<std::string> LettresPage = {"CHATSO", "LIONEU", "OURSRA",
                                                     "LOUPIT", "ZEBREN", "AIGLEX"};
inline const std::vector<std::string> MotsPage = {"CHAT", "LION", "OURS", "LOUP", "ZEBRE", "AIGLE"};

inline bool DessinerPage(const QString& chemin)
{
    constexpr int cote = 48;
    QImage page(720, 900, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(30);
    police.setBold(true);
    p.setFont(police);
    p.setPen(QPen(Qt::black, 2));
    const QPoint origine(216, 120);
    for (int i = 0; i <= 6; ++i) {
        p.drawLine(origine + QPoint(i * cote, 0), origine + QPoint(i * cote, 6 * cote));
        p.drawLine(origine + QPoint(0, i * cote), origine + QPoint(6 * cote, i * cote));
    }
    for (int l = 0; l < 6; ++l)
        for (int c = 0; c < 6; ++c)
            p.drawText(QRect(origine + QPoint(c * cote, l * cote), QSize(cote, cote)), Qt::AlignCenter,
                       QString(QLatin1Char(LettresPage[l][c])));
    police.setPixelSize(24);
    police.setBold(false);
    p.setFont(police);
    int y = 480;
    for (const std::string& mot : MotsPage)
        p.drawText(QPoint(216, y += 36), QString::fromStdString(mot));
    p.end();
    return page.save(chemin);
}

} // namespace lexivane::essai
