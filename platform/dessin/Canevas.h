#pragma once
// A drawing surface with the original platform's rules over a QPainter, so
// one drawing routine paints an off-screen QImage and a printer page alike.
// Coordinates are device pixels (device-independent pixels on a scaled
// screen's picture, whose lines and texts then use the screen's own pixels);
// texts are code page 1252.
#include "platform/dessin/Polices.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QStaticText>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace lexivane {

class Canevas {
public:
    // `pointsParPouce` converts font sizes in points; `lisser` turns on
    // anti-aliasing (never on screen, where the original drew hard pixels).
    Canevas(QPainter& peintre, SupportPolice support, int pointsParPouce, bool lisser);

    QPainter& Peintre() { return peintre_; }
    SupportPolice Support() const { return support_; }
    int PointsParPouce() const { return pointsParPouce_; }

    void CouleurCrayon(const QColor& couleur) { couleurCrayon_ = couleur; }
    const QColor& CouleurCrayon() const { return couleurCrayon_; }
    // The width stays until changed, as the original canvas kept it.
    void EpaisseurCrayon(int epaisseur) { epaisseurCrayon_ = epaisseur < 1 ? 1 : epaisseur; }
    int EpaisseurCrayon() const { return epaisseurCrayon_; }
    void CouleurPinceau(const QColor& couleur) { couleurPinceau_ = couleur; }
    const QColor& CouleurPinceau() const { return couleurPinceau_; }

    // Font: a Windows face name, then a height with the sign rule of a Windows
    // font height (positive: cell height; negative: character height), or a
    // size in points converted with the canvas' dots per inch.
    void NomPolice(const std::string& nom);
    void HauteurPolice(int hauteur);
    void TaillePolice(int points);
    void StylePolice(bool gras, bool italique);
    void CouleurPolice(const QColor& couleur) { couleurPolice_ = couleur; }
    const QFont& Police();

    // Lines from the current position; the end point is not painted and
    // becomes the current position.
    void DeplacerVers(int x, int y);
    void TracerVers(int x, int y);

    // The arc of the ellipse inscribed in the box (left, top, right, bottom;
    // covering left..right-1 and top..bottom-1), counter-clockwise on the
    // screen from the ray through the start point to the ray through the end
    // point. Equal rays give the whole ellipse.
    void Arc(int gauche, int haut, int droite, int bas,
             int xDebut, int yDebut, int xFin, int yFin);

    // Fills left..right-1 by top..bottom-1 with the brush colour, whatever
    // the order of the corners.
    void RemplirRectangle(int gauche, int haut, int droite, int bas);

    // Text with its top-left corner at (x, y), on an opaque box of the brush
    // colour as wide as the text and as high as its font.
    void EcrireTexte(int x, int y, const std::string& texte);
    int LargeurTexte(const std::string& texte);
    // Ascent plus descent of the current font.
    int HauteurTexte(const std::string& texte);

    void CopierImage(int x, int y, const QImage& image);

private:
    // A font made once per canvas, with its measures on the canvas' device.
    struct PoliceMesuree {
        QFont Police;
        QFontMetrics Mesures;
        std::array<int, 256> Largeurs;  // of one-character texts; -1 unknown
        // One-character texts laid out once: the grid's letters.
        std::array<std::unique_ptr<QStaticText>, 256> Lettres;
    };
    PoliceMesuree& Courante();
    void Poser(PoliceMesuree& police);

    void LigneFine(int x1, int y1, int x2, int y2);
    void LigneEpaisse(int x1, int y1, int x2, int y2);
    bool Matriciel() const;
    // A device of more pixels than drawing units (a scaled screen's).
    bool Agrandi() const;
    // The device's pixels in drawing coordinates, widened by one.
    QRect SurDevice() const;
    // The image drawn on, when its pixels may be written directly with the
    // very result the painter would give (one pixel a unit, no clip, whole
    // pixel translation, opaque pen, 32-bit pixels).
    QImage* ImageDirecte() const;
    void TracerArc(QPainter& peintre, int gauche, int haut, int droite, int bas,
                   int xDebut, int yDebut, int xFin, int yFin) const;

    QPainter& peintre_;
    SupportPolice support_;
    int pointsParPouce_;
    bool lisser_;

    QColor couleurCrayon_ = Qt::black;
    int epaisseurCrayon_ = 1;
    QColor couleurPinceau_ = Qt::white;
    QColor couleurPolice_ = Qt::black;

    std::string nomPolice_ = "System";
    int hauteurPolice_ = -13;
    bool gras_ = false;
    bool italique_ = false;
    using ClePolice = std::tuple<std::string, int, bool, bool>;
    std::map<ClePolice, std::unique_ptr<PoliceMesuree>> polices_;
    PoliceMesuree* courante_ = nullptr;
    // An arc's pixels by the size of its box, its rays from the box's corner
    // and the pen width.
    using ClesArc = std::array<int, 7>;
    std::map<ClesArc, std::vector<QPoint>> arcs_;
    const PoliceMesuree* posee_ = nullptr;

    int x_ = 0;
    int y_ = 0;
};

} // namespace lexivane
