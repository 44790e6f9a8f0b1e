#pragma once
// Where the ink lies on the first page of a PDF, rendered by pdftoppm at
// 100 dots per inch as a reader would look at it: enough to tell whether
// two sheets have the same size and place on the page; and what pdfinfo
// says of it.
#include <QImage>
#include <QRect>
#include <QString>

#include <string>

namespace lexivane::essai {

struct Encre {
    QRect Zone;      // the smallest box holding every inked pixel
    int Pixels = 0;  // how many pixels are inked
};

Encre EncrePdf(const QString& pdf);

// Each edge of the inked box within `ecart` pixels of the other's.
bool MemePlace(const Encre& a, const Encre& b, int ecart);
// "x,y largeur x hauteur, n pixels", for a failure's message.
std::string Decrire(const Encre& encre);

// What pdfinfo says of the PDF after `champ` ("Pages:", "Page size:"),
// trimmed; empty when it says nothing of it.
QString ChampPdf(const QString& pdf, const QString& champ);

// The longest run of pixels darker than `seuil` down one column of a page:
// on a puzzle sheet, the grid's left edge.
int PlusLongTraitVertical(const QImage& page, int seuil);

} // namespace lexivane::essai
