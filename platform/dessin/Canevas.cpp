/*
 * Draws lines, arcs, rectangles, text and pictures through one QPainter, keeping a pen position,
 * colours, font settings and caches between calls. A font setter only forgets the current font;
 * the next call that needs it finds or builds it in a cache. Slanted thin lines and arcs are
 * written straight into the pixels when the target image passes a strict test, and go through the
 * painter otherwise. A thin line leaves out its end point, which the next joined segment paints as
 * its start.
 */
#include "platform/dessin/Canevas.h"

#include "platform/core/Cp1252.h"

#include <QPaintDevice>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace lexivane {

// The painter is held by reference, so it must outlive this object. A resolution of zero or less
// becomes 96, and Ecran is replaced by what SupportEcranPour gives for the painter's device.
// Setting lisser also rules out direct pixel writes.
Canevas::Canevas(QPainter& peintre, SupportPolice support, int pointsParPouce, bool lisser)
    : peintre_(peintre),
      support_(support == SupportPolice::Ecran ? SupportEcranPour(peintre.device()) : support),
      pointsParPouce_(pointsParPouce > 0 ? pointsParPouce : 96),
      lisser_(lisser)
{
    peintre_.setRenderHint(QPainter::Antialiasing, lisser_);
    peintre_.setRenderHint(QPainter::TextAntialiasing, lisser_);
}

void Canevas::NomPolice(const std::string& nom)
{
    nomPolice_ = nom;
    courante_ = nullptr;
}

void Canevas::HauteurPolice(int hauteur)
{
    hauteurPolice_ = hauteur;
    courante_ = nullptr;
}

void Canevas::TaillePolice(int points)
{
    // The original rounded points * dpi / 72 to the nearest pixel and asked
    // for that character height.
    const long produit = long(points) * pointsParPouce_;
    // Adding half of 72 rounds to the nearest pixel, on the absolute value so that both signs
    // round alike: 8 points at 96 per inch give 768, then 804 / 72 = 11. The height passed on is
    // then -11.
    const long pixels = (std::labs(produit) + 36) / 72;
    HauteurPolice(-int(produit < 0 ? -pixels : pixels));
}

void Canevas::StylePolice(bool gras, bool italique)
{
    gras_ = gras;
    italique_ = italique;
    courante_ = nullptr;
}

Canevas::PoliceMesuree& Canevas::Courante()
{
    if (courante_ == nullptr) {
        // The entry holds the font through a pointer, so courante_ and posee_ stay valid while
        // other fonts are added. Metrics are taken for the painter's device, and -1 marks a width
        // not measured yet, since 0 is a possible width.
        auto& place = polices_[ClePolice{nomPolice_, hauteurPolice_, gras_, italique_}];
        if (!place) {
            const QFont police =
                CreerPolice(nomPolice_, hauteurPolice_, gras_, italique_, support_, lisser_);
            place.reset(new PoliceMesuree{police, QFontMetrics(police, peintre_.device()), {}, {}});
            place->Largeurs.fill(-1);
        }
        courante_ = place.get();
    }
    return *courante_;
}

const QFont& Canevas::Police()
{
    return Courante().Police;
}

void Canevas::Poser(PoliceMesuree& police)
{
    if (posee_ != &police) {
        peintre_.setFont(police.Police);
        posee_ = &police;
    }
}

bool Canevas::Matriciel() const
{
    const QPaintDevice* support = peintre_.device();
    if (support == nullptr)
        return false;
    const int type = support->devType();
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

void Canevas::DeplacerVers(int x, int y)
{
    x_ = x;
    y_ = y;
}

void Canevas::TracerVers(int x, int y)
{
    if (epaisseurCrayon_ <= 1)
        LigneFine(x_, y_, x, y);
    else
        LigneEpaisse(x_, y_, x, y);
    x_ = x;
    y_ = y;
}

void Canevas::LigneFine(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    if (y1 == y2) {
        // The start pixel is painted and the end one is not, in either direction: from 5 to 2 the
        // run starts at 3 and is 3 long, covering 3, 4 and 5.
        const int debut = x2 > x1 ? x1 : x2 + 1;
        peintre_.fillRect(debut, y1, std::abs(x2 - x1), 1, couleurCrayon_);
        return;
    }
    if (x1 == x2) {
        const int debut = y2 > y1 ? y1 : y2 + 1;
        peintre_.fillRect(x1, debut, 1, std::abs(y2 - y1), couleurCrayon_);
        return;
    }

    // Bresenham, stopping one pixel short of the end point.
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x2 > x1 ? 1 : -1;
    const int sy = y2 > y1 ? 1 : -1;
    // Hands each pixel except the end point to poser. From (0,0) to (3,1) the error starts at 2
    // and the pixels are (0,0), (1,0) and (2,1).
    const auto parcourir = [&](auto&& poser) {
        int x = x1;
        int y = y1;
        int erreur = dx - dy;
        while (x != x2 || y != y2) {
            poser(x, y);
            const int double_ = 2 * erreur;
            if (double_ > -dy) {
                erreur -= dy;
                x += sx;
            }
            if (double_ < dx) {
                erreur += dx;
                y += sy;
            }
        }
    };

    // One stroke from the first to the last pixel painted.
    const auto trait = [&] {
        // Walking the line finds its last painted pixel; straight and empty lines have returned
        // before, so there is at least one. Square caps add half a pixel at each end, so both end
        // pixels are covered.
        QPoint dernier;
        parcourir([&](int x, int y) { dernier = QPoint(x, y); });
        peintre_.setPen(QPen(couleurCrayon_, 1, Qt::SolidLine, Qt::SquareCap));
        peintre_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(dernier.x() + 0.5, dernier.y() + 0.5));
    };
    if (!Matriciel()) {
        // On a printer the stroke keeps the file small and looks the same.
        trait();
        return;
    }

    // On screen only the points that land on the device are kept: a tile of
    // a picture meets long lines that mostly pass it by.
    const QRect surDevice = SurDevice();
    if (!QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
             .intersects(surDevice))
        return;
    if (Agrandi()) {
        // A scaled screen gets the stroke at its own pixels, where points
        // would be blocks.
        trait();
        return;
    }
    const int gauche = surDevice.left();
    const int droite = surDevice.right();
    const int haut = surDevice.top();
    const int bas = surDevice.bottom();
    const auto dedans = [&](int x, int y) { return x >= gauche && x <= droite && y >= haut && y <= bas; };

    if (QImage* image = ImageDirecte()) {
        // The pixels a one-pixel pen would paint, written in place: the
        // paint engine costs hundreds of instructions a point.
        const int decalageX = int(peintre_.worldTransform().dx());
        const int decalageY = int(peintre_.worldTransform().dy());
        const int largeur = image->width();
        const int hauteur = image->height();
        uchar* const pixels = image->bits();
        const qsizetype parLigne = image->bytesPerLine();
        // ImageDirecte accepts only an opaque colour, so this value suits all three formats,
        // premultiplied or not.
        const QRgb couleur = couleurCrayon_.rgba();
        parcourir([&](int x, int y) {
            const int px = x + decalageX;
            const int py = y + decalageY;
            // The line may cross the image's edge; without this test the write would land in
            // another row or outside the buffer.
            if (px >= 0 && px < largeur && py >= 0 && py < hauteur)
                reinterpret_cast<QRgb*>(pixels + py * parLigne)[px] = couleur;
        });
        return;
    }

    QVector<QPoint> points;
    points.reserve(std::max(dx, dy));
    parcourir([&](int x, int y) {
        if (dedans(x, y))
            points.append(QPoint(x, y));
    });
    peintre_.setPen(QPen(couleurCrayon_, 1));
    peintre_.drawPoints(points.constData(), int(points.size()));
}

bool Canevas::Agrandi() const
{
    const QPaintDevice* support = peintre_.device();
    return support != nullptr && support->devicePixelRatio() != 1.0;
}

// The device's rectangle in drawing units, one unit wider on each side. A 50 by 50 device under a
// shift of -100 in x gives x from 99 to 150. The painter must have a device: both callers ask
// Matriciel first.
QRect Canevas::SurDevice() const
{
    const QPaintDevice* support = peintre_.device();
    return peintre_.worldTransform()
        .inverted()
        .mapRect(QRect(0, 0, support->width(), support->height()))
        .adjusted(-1, -1, 1, 1);
}

// Gives the image whose pixels may be written directly, or null when the painter must do the work.
// The tests rule out cases where a raw write would differ from the painter's result, such as
// blending, clipping, scaling, smoothing or a shift by part of a pixel.
QImage* Canevas::ImageDirecte() const
{
    QPaintDevice* support = peintre_.device();
    if (support == nullptr || support->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(support);
    // A scaled screen's picture has more pixels than drawing units.
    if (image->devicePixelRatio() != 1.0)
        return nullptr;
    const QImage::Format format = image->format();
    const QTransform& transformation = peintre_.worldTransform();
    // Shared pixels would be copied by the write, away from the painter's.
    const bool simple = (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                         || format == QImage::Format_ARGB32_Premultiplied)
                        && image->isDetached() && !peintre_.hasClipping()
                        && peintre_.compositionMode() == QPainter::CompositionMode_SourceOver
                        && peintre_.opacity() == 1.0 && couleurCrayon_.alpha() == 255
                        && !peintre_.testRenderHint(QPainter::Antialiasing)
                        && transformation.type() <= QTransform::TxTranslate
                        && transformation.dx() == std::trunc(transformation.dx())
                        && transformation.dy() == std::trunc(transformation.dy());
    return simple ? image : nullptr;
}

void Canevas::LigneEpaisse(int x1, int y1, int x2, int y2)
{
    // Wide pens of the original were geometric with round ends.
    peintre_.setPen(QPen(couleurCrayon_, epaisseurCrayon_, Qt::SolidLine, Qt::RoundCap,
                         Qt::RoundJoin));
    // The half pixel leads to pixel centres. The end point is covered here, unlike in LigneFine.
    peintre_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void Canevas::Arc(int gauche, int haut, int droite, int bas,
                  int xDebut, int yDebut, int xFin, int yFin)
{
    if (gauche > droite)
        std::swap(gauche, droite);
    if (haut > bas)
        std::swap(haut, bas);
    // TracerArc draws on a box one pixel smaller each way, so a side under 2 would give a radius
    // of zero or less, by which its angles are divided.
    if (droite - gauche < 2 || bas - haut < 2)
        return;
    // An arc that misses the device paints nothing there.
    if (Matriciel()
        && !QRect(QPoint(gauche, haut), QPoint(droite, bas))
                .adjusted(-epaisseurCrayon_, -epaisseurCrayon_, epaisseurCrayon_, epaisseurCrayon_)
                .intersects(SurDevice()))
        return;

    QImage* image = ImageDirecte();
    if (image == nullptr) {
        TracerArc(peintre_, gauche, haut, droite, bas, xDebut, yDebut, xFin, yFin);
        return;
    }
    // The pixels of an arc of this shape, painted once on a small image and
    // then written in place wherever it comes: the paint engine strokes a
    // path for every arc, and a tile meets thousands of the same few shapes.
    const ClesArc cle{droite - gauche, bas - haut, xDebut - gauche, yDebut - haut,
                      xFin - gauche,   yFin - haut, epaisseurCrayon_};
    // The key holds sizes and ray points relative to the box's corner, so an arc shifted as a
    // whole finds the same entry. Colour is left out of it: only positions are stored, and the
    // current colour is applied at each write.
    auto place = arcs_.find(cle);
    if (place == arcs_.end()) {
        const int marge = epaisseurCrayon_ + 2;
        QImage motif(droite - gauche + 2 * marge, bas - haut + 2 * marge, QImage::Format_ARGB32_Premultiplied);
        motif.fill(Qt::transparent);
        {
            // The inner block ends this painter before the pixels are read.
            QPainter peintre(&motif);
            peintre.translate(marge - gauche, marge - haut);
            TracerArc(peintre, gauche, haut, droite, bas, xDebut, yDebut, xFin, yFin);
        }
        // Positions count from the box's corner, so a wide pen can give negative ones. With a pen
        // of 3 the margin is 5: motif column 7 is stored as 2 and lands at gauche + 2, plus the
        // painter's shift.
        std::vector<QPoint> points;
        for (int y = 0; y < motif.height(); ++y)
            for (int x = 0; x < motif.width(); ++x)
                if (qAlpha(motif.pixel(x, y)) != 0)
                    points.emplace_back(x - marge, y - marge);
        place = arcs_.emplace(cle, std::move(points)).first;
    }
    const int decalageX = gauche + int(peintre_.worldTransform().dx());
    const int decalageY = haut + int(peintre_.worldTransform().dy());
    const int largeur = image->width();
    const int hauteur = image->height();
    uchar* const pixels = image->bits();
    const qsizetype parLigne = image->bytesPerLine();
    const QRgb couleur = couleurCrayon_.rgba();
    for (const QPoint& point : place->second) {
        const int px = point.x() + decalageX;
        const int py = point.y() + decalageY;
        if (px >= 0 && px < largeur && py >= 0 && py < hauteur)
            reinterpret_cast<QRgb*>(pixels + py * parLigne)[px] = couleur;
    }
}

void Canevas::TracerArc(QPainter& peintre, int gauche, int haut, int droite, int bas,
                        int xDebut, int yDebut, int xFin, int yFin) const
{
    // The pixels covered run from left to right-1: the path goes through the
    // centres of the outermost pixels.
    const QRectF boite(gauche + 0.5, haut + 0.5, droite - gauche - 1, bas - haut - 1);
    const QPointF centre = boite.center();
    const double rx = boite.width() / 2;
    const double ry = boite.height() / 2;

    // QPainter counts angles counter-clockwise on the screen, on the circle
    // the ellipse is stretched from: turn each ray into that angle.
    const auto angle = [&](int x, int y) {
        const double dx = x + 0.5 - centre.x();
        // Screen y grows downward, so it is turned over here. Dividing by the radii undoes the
        // stretch: with rx 10 and ry 5, a ray 10 right and 5 up counts as 45 degrees, not about
        // 27.
        const double dy = centre.y() - (y + 0.5);
        return std::atan2(dy / ry, dx / rx) * 180.0 / std::numbers::pi;
    };
    const double debut = angle(xDebut, yDebut);
    double etendue = angle(xFin, yFin) - debut;
    // Makes the sweep counter-clockwise: from 90 to 0 gives -90, then 270. The same point for
    // start and end gives 0, then 360, the whole ellipse.
    while (etendue <= 1e-9)
        etendue += 360.0;
    while (etendue > 360.0)
        etendue -= 360.0;

    if (epaisseurCrayon_ <= 1)
        peintre.setPen(QPen(couleurCrayon_, 1, Qt::SolidLine, Qt::FlatCap));
    else
        peintre.setPen(QPen(couleurCrayon_, epaisseurCrayon_, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    peintre.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree: 90 degrees is 1440.
    peintre.drawArc(boite, int(std::lround(debut * 16)), int(std::lround(etendue * 16)));
}

void Canevas::RemplirRectangle(int gauche, int haut, int droite, int bas)
{
    if (gauche > droite)
        std::swap(gauche, droite);
    if (haut > bas)
        std::swap(haut, bas);
    // The right and bottom edges are left out: 0 to 10 fills pixels 0 to 9, and equal edges fill
    // nothing.
    peintre_.fillRect(gauche, haut, droite - gauche, bas - haut, couleurPinceau_);
}

void Canevas::EcrireTexte(int x, int y, const std::string& texte)
{
    PoliceMesuree& police = Courante();
    Poser(police);
    const int largeur = LargeurTexte(texte);
    const int hauteur = police.Mesures.ascent() + police.Mesures.descent();
    // The background goes first, or it would hide the text; x and y are its top left corner.
    peintre_.fillRect(x, y, largeur, hauteur, couleurPinceau_);
    peintre_.setPen(couleurPolice_);
    if (texte.size() == 1) {
        // One character is laid out once per font and reused. The cast keeps bytes from 0x80 up
        // from becoming negative indexes.
        auto& lettre = police.Lettres[static_cast<unsigned char>(texte[0])];
        if (!lettre) {
            lettre = std::make_unique<QStaticText>(DepuisCp1252(texte));
            lettre->setTextFormat(Qt::PlainText);
            lettre->prepare(QTransform(), police.Police);
        }
        // A static text is placed by its top left corner, while drawText below wants the baseline,
        // hence the ascent added there.
        peintre_.drawStaticText(QPoint(x, y), *lettre);
        return;
    }
    peintre_.drawText(QPoint(x, y + police.Mesures.ascent()), DepuisCp1252(texte));
}

int Canevas::LargeurTexte(const std::string& texte)
{
    PoliceMesuree& police = Courante();
    if (texte.size() != 1)
        return police.Mesures.horizontalAdvance(DepuisCp1252(texte));
    int& largeur = police.Largeurs[static_cast<unsigned char>(texte[0])];
    if (largeur < 0)
        largeur = police.Mesures.horizontalAdvance(DepuisCp1252(texte));
    return largeur;
}

int Canevas::HauteurTexte(const std::string&)
{
    const PoliceMesuree& police = Courante();
    // The text plays no part: this is the height EcrireTexte fills behind a line.
    return police.Mesures.ascent() + police.Mesures.descent();
}

void Canevas::CopierImage(int x, int y, const QImage& image)
{
    peintre_.drawImage(QPoint(x, y), image);
}

} // namespace lexivane
