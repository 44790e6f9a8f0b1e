// Draws every picture of the program and writes them as PNG files into the
// folder given on the command line (resources/images/ through the CMake target
// fabriquer_images). The pictures are kept in the tree; this program is only
// run again when one of them changes.
//
// The look is that of a careful 1996 program: the sixteen colours of the VGA
// palette for icons and glyphs, one-pixel outlines, bevels lit from the top
// left, no anti-aliasing anywhere.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The sixteen colours of the VGA palette, as the system named them.
const QRgb Noir = qRgb(0, 0, 0);
const QRgb Marron = qRgb(128, 0, 0);
const QRgb Vert = qRgb(0, 128, 0);
const QRgb Olive = qRgb(128, 128, 0);
const QRgb Marine = qRgb(0, 0, 128);
const QRgb Violet = qRgb(128, 0, 128);
const QRgb Sarcelle = qRgb(0, 128, 128);
const QRgb Argent = qRgb(192, 192, 192);
const QRgb Gris = qRgb(128, 128, 128);
const QRgb Rouge = qRgb(255, 0, 0);
const QRgb Citron = qRgb(0, 255, 0);
const QRgb Jaune = qRgb(255, 255, 0);
const QRgb Bleu = qRgb(0, 0, 255);
const QRgb Fuchsia = qRgb(255, 0, 255);
const QRgb Cyan = qRgb(0, 255, 255);
const QRgb Blanc = qRgb(255, 255, 255);
const QRgb Transparent = qRgba(0, 0, 0, 0);

const std::vector<QRgb> PaletteVga = {Noir,  Marron, Vert,   Olive, Marine, Violet, Sarcelle, Argent,
                                      Gris,  Rouge,  Citron, Jaune, Bleu,   Fuchsia, Cyan,    Blanc};

// Colours of the ASCII pixel maps below.
QRgb CouleurCarte(char c)
{
    static const std::map<char, QRgb> table = {
        {'.', Transparent}, {'k', Noir},  {'m', Marron}, {'v', Vert},    {'o', Olive},
        {'n', Marine},      {'p', Violet}, {'t', Sarcelle}, {'s', Argent}, {'g', Gris},
        {'r', Rouge},       {'c', Citron}, {'y', Jaune},  {'b', Bleu},    {'f', Fuchsia},
        {'a', Cyan},        {'w', Blanc},
    };
    const auto trouve = table.find(c);
    return trouve == table.end() ? Transparent : trouve->second;
}

QImage Vide(int largeur, int hauteur, QRgb fond = Transparent)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(fond);
    return image;
}

void Point(QImage& image, int x, int y, QRgb couleur)
{
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        image.setPixel(x, y, couleur);
}

bool Opaque(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) != 0;
}

void Carte(QImage& image, int x0, int y0, const std::vector<std::string>& lignes)
{
    for (int y = 0; y < static_cast<int>(lignes.size()); ++y)
        for (int x = 0; x < static_cast<int>(lignes[y].size()); ++x)
            if (lignes[y][x] != '.')
                Point(image, x0 + x, y0 + y, CouleurCarte(lignes[y][x]));
}

// Every opaque pixel is brought to the nearest colour of the palette, so that
// whatever the painter drew keeps to it.
void Quantifier(QImage& image, const std::vector<QRgb>& palette)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 128) {
                image.setPixel(x, y, Transparent);
                continue;
            }
            long meilleure = -1;
            QRgb choix = p;
            for (QRgb c : palette) {
                const long dr = qRed(p) - qRed(c), dv = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
                const long d = 3 * dr * dr + 4 * dv * dv + 2 * db * db;
                if (meilleure < 0 || d < meilleure) {
                    meilleure = d;
                    choix = c;
                }
            }
            image.setPixel(x, y, choix);
        }
}

// A one-pixel black outline around the opaque pixels (4-neighbourhood).
void Contour(QImage& image, QRgb couleur = Noir)
{
    const QImage source = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!Opaque(source, x, y) &&
                (Opaque(source, x - 1, y) || Opaque(source, x + 1, y) || Opaque(source, x, y - 1) ||
                 Opaque(source, x, y + 1)))
                image.setPixel(x, y, couleur);
}

QPainter* Peintre(QImage& image)
{
    auto* p = new QPainter(&image);
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::TextAntialiasing, false);
    return p;
}

QFont Police(const QString& famille, int pixels, bool gras, bool italique)
{
    QFont police(famille);
    police.setPixelSize(pixels);
    police.setBold(gras);
    police.setItalic(italique);
    police.setStyleStrategy(QFont::NoAntialias);
    police.setHintingPreference(QFont::PreferFullHinting);
    return police;
}

// A box lit from the top left: light on the top and left edges, dark on the
// bottom and right ones, `epaisseur` pixels deep.
void Biseau(QImage& image, QRect r, int epaisseur, QRgb clair, QRgb sombre)
{
    for (int e = 0; e < epaisseur; ++e) {
        const int g = r.left() + e, d = r.right() - e, h = r.top() + e, b = r.bottom() - e;
        for (int x = g; x <= d; ++x) {
            Point(image, x, h, clair);
            Point(image, x, b, sombre);
        }
        for (int y = h; y <= b; ++y) {
            Point(image, g, y, clair);
            Point(image, d, y, sombre);
        }
        Point(image, d, h, sombre);
        Point(image, g, b, sombre);
    }
}

// Letters of three by five pixels for the tiny grids of the icons.
const std::map<char, std::vector<std::string>>& PetitesLettres()
{
    static const std::map<char, std::vector<std::string>> lettres = {
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
        {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
        {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
        {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
        {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
        {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
        {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
        {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
        {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
        {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    };
    return lettres;
}

void PetiteLettre(QImage& image, int x0, int y0, char lettre, QRgb couleur, int echelle = 1)
{
    const auto trouve = PetitesLettres().find(lettre);
    if (trouve == PetitesLettres().end())
        return;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            if (trouve->second[y][x] == '#')
                for (int i = 0; i < echelle; ++i)
                    for (int j = 0; j < echelle; ++j)
                        Point(image, x0 + x * echelle + i, y0 + y * echelle + j, couleur);
}

// A magnifier's lens: pale glass, a rim lit from the top left (white, then
// silver, grey on the lower right) and a black outer line.
void Loupe(QImage& image, double cx, double cy, double verre, double bord)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x - cx, dy = y - cy;
            const double d = std::hypot(dx, dy);
            if (d < verre)
                Point(image, x, y, Blanc);
            else if (d < verre + bord)
                Point(image, x, y, dx + dy < -2.0 ? Blanc : (dx + dy > 2.0 ? Gris : Argent));
            else if (d < verre + bord + 1.0)
                Point(image, x, y, Noir);
        }
}

// A magnifier's handle running down to the right from (x0, y0): a solid
// diagonal strip of wood with its own outline and a brass ferrule.
void Manche(QImage& image, int x0, int y0, int longueur, int largeur)
{
    QImage couche = Vide(image.width(), image.height());
    for (int i = 0; i < longueur; ++i)
        for (int e = 0; e < largeur; ++e) {
            Point(couche, x0 + i + e, y0 + i, i < 2 ? Jaune : Marron);
            Point(couche, x0 + i, y0 + i + e, i < 2 ? Jaune : (e == largeur - 1 ? Marron : Marron));
        }
    for (int i = 2; i < longueur - 1; ++i)
        Point(couche, x0 + i + 1, y0 + i, Rouge);
    Contour(couche);
    QPainter p(&image);
    p.drawImage(0, 0, couche);
}

// ---------------------------------------------------------------- icons

// The program icon: a sheet of letters, one word ringed by a band, and a
// magnifier over the sheet.
QImage IconeProgramme()
{
    QImage image = Vide(32, 32);
    // Sheet with its shadow.
    for (int y = 2; y <= 28; ++y)
        for (int x = 2; x <= 24; ++x)
            Point(image, x, y, Gris);
    for (int y = 1; y <= 27; ++y)
        for (int x = 1; x <= 23; ++x)
            Point(image, x, y, Blanc);
    for (int x = 1; x <= 23; ++x) {
        Point(image, x, 1, Noir);
        Point(image, x, 27, Noir);
    }
    for (int y = 1; y <= 27; ++y) {
        Point(image, 1, y, Noir);
        Point(image, 23, y, Noir);
    }
    const char* grille[4] = {"MOTSA", "LEXIV", "GRUEB", "NEFAR"};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            PetiteLettre(image, 3 + 4 * c, 4 + 6 * r, grille[r][c], r == 1 ? Bleu : Noir);
    // The band around the second row, rounded at both ends.
    for (int x = 4; x <= 20; ++x) {
        Point(image, x, 8, Bleu);
        Point(image, x, 16, Bleu);
    }
    for (int y = 10; y <= 14; ++y) {
        Point(image, 2, y, Bleu);
        Point(image, 22, y, Bleu);
    }
    Point(image, 3, 9, Bleu);
    Point(image, 21, 9, Bleu);
    Point(image, 3, 15, Bleu);
    Point(image, 21, 15, Bleu);

    // Magnifier over the lower right of the sheet, an enlarged E under it.
    Manche(image, 25, 25, 6, 2);
    Loupe(image, 19.5, 19.5, 5.0, 1.6);
    PetiteLettre(image, 17, 15, 'E', Bleu, 2);
    Point(image, 16, 17, Cyan);
    Point(image, 16, 16, Cyan);
    Point(image, 17, 15, Cyan);
    return image;
}

// The program icon for 16-pixel places (menus, lists): the same sheet with
// one ringed row and the magnifier, each letter a single dot.
QImage IconeProgramme16()
{
    QImage image = Vide(16, 16);
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 12; ++x)
            Point(image, x, y, Gris);
    for (int y = 0; y <= 14; ++y)
        for (int x = 0; x <= 11; ++x)
            Point(image, x, y, x == 0 || x == 11 || y == 0 || y == 14 ? Noir : Blanc);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            Point(image, 2 + 2 * c, 2 + 3 * r + (r > 1 ? 1 : 0), r == 1 ? Bleu : Noir);
    // The band around the second row.
    for (int x = 2; x <= 8; ++x) {
        Point(image, x, 3, Bleu);
        Point(image, x, 7, Bleu);
    }
    for (int y = 4; y <= 6; ++y) {
        Point(image, 1, y, Bleu);
        Point(image, 9, y, Bleu);
    }
    Manche(image, 13, 13, 3, 1);
    Loupe(image, 10.0, 10.0, 2.0, 1.0);
    Point(image, 9, 9, Cyan);
    return image;
}

// The program icon at a larger size for the desktop's menus: each pixel of
// the drawing becomes a square of pixels, so nothing is blurred.
QImage Agrandie(const QImage& image, int facteur)
{
    return image.scaled(image.size() * facteur, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Icon A: a letter tile, three of which lie under the magnifier of the
// about box.
QImage IconeA()
{
    QImage image = Vide(32, 32);
    const QRect tuile(3, 3, 25, 25);
    for (int y = tuile.top() + 1; y <= tuile.bottom() + 1; ++y)
        for (int x = tuile.left() + 1; x <= tuile.right() + 1; ++x)
            Point(image, x, y, Noir);
    for (int y = tuile.top(); y <= tuile.bottom(); ++y)
        for (int x = tuile.left(); x <= tuile.right(); ++x)
            Point(image, x, y, Jaune);
    Biseau(image, tuile, 2, Blanc, Olive);
    for (int x = tuile.left(); x <= tuile.right(); ++x) {
        Point(image, x, tuile.top() - 1, Noir);
    }
    for (int y = tuile.top(); y <= tuile.bottom(); ++y)
        Point(image, tuile.left() - 1, y, Noir);
    // A bold L with its little score, as on a board-game tile.
    for (int y = 8; y <= 21; ++y)
        for (int x = 9; x <= 11; ++x)
            Point(image, x, y, Noir);
    for (int y = 19; y <= 21; ++y)
        for (int x = 9; x <= 19; ++x)
            Point(image, x, y, Noir);
    for (int y = 8; y <= 18; ++y)
        Point(image, 12, y, Olive);
    for (int x = 12; x <= 19; ++x)
        Point(image, x, 22, Olive);
    PetiteLettre(image, 21, 20, 'I', Marron);
    return image;
}

// Icon B: a large magnifier over a band and two letters; only the lens and
// the handle are opaque, so the tiles below show around it.
QImage IconeB()
{
    QImage image = Vide(32, 32);
    Manche(image, 21, 21, 9, 3);
    Loupe(image, 13.5, 13.5, 9.0, 2.2);
    // Enlarged letters under the glass, ringed by a red band.
    PetiteLettre(image, 6, 9, 'L', Rouge, 2);
    PetiteLettre(image, 14, 9, 'X', Rouge, 2);
    for (int x = 7; x <= 20; ++x) {
        Point(image, x, 7, Rouge);
        Point(image, x, 20, Rouge);
    }
    for (int y = 9; y <= 18; ++y) {
        Point(image, 4, y, Rouge);
        Point(image, 23, y, Rouge);
    }
    Point(image, 5, 8, Rouge);
    Point(image, 6, 8, Rouge);
    Point(image, 21, 8, Rouge);
    Point(image, 22, 8, Rouge);
    Point(image, 5, 19, Rouge);
    Point(image, 6, 19, Rouge);
    Point(image, 21, 19, Rouge);
    Point(image, 22, 19, Rouge);
    // Glint on the glass.
    for (const QPoint q : {QPoint(9, 6), QPoint(10, 6), QPoint(8, 7), QPoint(7, 8)})
        Point(image, q.x(), q.y(), Cyan);
    return image;
}

// Icon C: the maker's mark, a faceted blue diamond with a gold B.
QImage IconeC()
{
    QImage image = Vide(32, 32);
    const int cx = 15, cy = 15, r = 14;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int dx = x - cx, dy = y - cy;
            const int d = std::abs(dx) + std::abs(dy);
            if (d > r)
                continue;
            QRgb c;
            if (d == r)
                c = Noir;
            else if (d >= r - 2)
                c = (dy < 0 || (dy == 0 && dx < 0)) ? (dx <= 0 ? Blanc : Cyan) : (dx <= 0 ? Bleu : Marine);
            else
                c = (dx + dy < 0) ? Bleu : Marine;
            Point(image, x, y, c);
        }
    // The B, five pixels by seven, doubled, in yellow with a black drop shadow.
    const std::vector<std::string> b = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
    QImage lettre = Vide(32, 32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (b[y][x] == '#')
                for (int i = 0; i < 2; ++i)
                    for (int j = 0; j < 2; ++j)
                        Point(lettre, 11 + x * 2 + i, 8 + y * 2 + j, Jaune);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (Opaque(lettre, x, y) && !Opaque(lettre, x + 1, y + 1))
                Point(image, x + 1, y + 1, Noir);
    QPainter p(&image);
    p.drawImage(0, 0, lettre);
    p.end();
    return image;
}

// ---------------------------------------------------------------- glyphs

// The greyed image of a glyph, etched as the classic two-image glyphs drew
// it: the glyph's dark pixels in the shadow colour over their copy in white
// one pixel lower right; light colours drop out.
QImage Grise(const QImage& normal)
{
    QImage grise = Vide(normal.width(), normal.height());
    auto forme = [&](int x, int y) {
        if (!Opaque(normal, x, y))
            return false;
        const QRgb p = normal.pixel(x, y);
        return qGray(p) < 100;
    };
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (forme(x, y))
                Point(grise, x + 1, y + 1, Blanc);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (forme(x, y))
                Point(grise, x, y, Gris);
    return grise;
}

QImage Paire(const QImage& normal)
{
    QImage paire = Vide(normal.width() * 2, normal.height());
    QPainter p(&paire);
    p.drawImage(0, 0, normal);
    p.drawImage(normal.width(), 0, Grise(normal));
    return paire;
}

QImage MainGauche()
{
    QImage image = Vide(16, 16);
    Carte(image, 0, 0,
          {
              "................",
              "................",
              "........kkk.....",
              ".......kyyyk....",
              ".kkkkkkkyyyykkkk",
              "kyyyyyyyyyyyykwk",
              "kyyyyyyyyyyyykwk",
              "koooooooyyyyykwk",
              ".kkkkkkkkyyyykwk",
              ".....kyyyyyyykwk",
              ".....kookyyyokwk",
              "......kyyyyyokwk",
              "......kookyyokwk",
              ".......kyyyookkk",
              "........kkkkk...",
              "................",
          });
    return image;
}

QImage MainCrayon()
{
    QImage image = Vide(16, 16);
    Carte(image, 0, 0,
          {
              "..............k.",
              ".............kfk",
              "............kfsk",
              "...........kssk.",
              "..........kbbk..",
              ".........kbbk...",
              "...kkkk.kbbk....",
              "..kyyyykkbkkkk..",
              "..kyyyyykyykyyk.",
              ".kyyyyyyyyokyyk.",
              ".kyyyyyyyyokyk..",
              ".kyyyyyyyokyyk..",
              "..kooyyyyokyk...",
              "..kbkooookkk....",
              ".kwk.kkkk.......",
              ".kk.............",
          });
    return image;
}

QImage Reessayer()
{
    QImage image = Vide(16, 16);
    const double cx = 7.5, cy = 8.5;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double d = std::hypot(dx, dy);
            double angle = std::atan2(-dy, dx) * 180.0 / M_PI;
            if (angle < 0)
                angle += 360.0;
            // An open ring turning clockwise; the gap at the top right.
            if (d >= 3.0 && d < 5.8 && !(angle > 20.0 && angle < 88.0))
                Point(image, x, y, (dx + dy < -1.0) ? Citron : Vert);
        }
    // Arrow head at the top end, pointing on round the ring.
    Carte(image, 8, 1,
          {
              "c...",
              "cc..",
              "cvv.",
              "cvvv",
              "vvv.",
              "vv..",
              "v...",
          });
    Contour(image);
    return image;
}

QImage Ok()
{
    QImage image = Vide(16, 16);
    Carte(image, 0, 0,
          {
              "................",
              "................",
              "................",
              "............kk..",
              "...........kck..",
              "..........kcvk..",
              "..kk.....kcvk...",
              ".kcck...kcvk....",
              ".kcvvk.kcvk.....",
              "..kcvvkcvk......",
              "...kcvvvk.......",
              "....kcvk........",
              ".....kk.........",
              "................",
              "................",
              "................",
          });
    return image;
}

// ---------------------------------------------------------------- tile

// Mid-grey grain with a small ring embossed in its centre: light on its upper
// left rim, dark on its lower right one. The grain is its own repetition, so
// tiles join without a seam.
QImage Texture()
{
    QImage image = Vide(32, 32);
    std::uint32_t graine = 0x1996u;
    auto hasard = [&graine]() {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 16) & 0x7fff);
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int v = 160 + hasard() % 25;
            image.setPixel(x, y, qRgb(v, v, v));
        }
    const double cx = 15.5, cy = 15.5;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double d = std::hypot(dx, dy);
            if (d < 3.0 || d >= 6.0)
                continue;
            // Lit from the top left: outer rim light above-left, inner rim
            // light below-right.
            const double cote = (dx + dy) / (d == 0 ? 1 : d);
            int v;
            if (d < 4.0)
                v = cote > 0 ? 206 : 136;
            else if (d >= 5.0)
                v = cote < 0 ? 214 : 132;
            else
                v = 176 + static_cast<int>(-cote * 10);
            image.setPixel(x, y, qRgb(v, v, v));
        }
    return image;
}

// ---------------------------------------------------------------- splash

void TexteOmbre(QPainter& p, int x, int y, const QString& texte, const QFont& police, QRgb couleur,
                QRgb ombre, int decalage)
{
    p.setFont(police);
    p.setPen(QColor(ombre));
    p.drawText(x + decalage, y + decalage, texte);
    p.setPen(QColor(couleur));
    p.drawText(x, y, texte);
}

// The solved-grid look of the program: letters coloured by the direction of
// their word and a thin rounded band around each word.
void GrilleResolue(QImage& image, int x0, int y0, int cote, const std::vector<std::string>& lignes)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int colonnes = static_cast<int>(lignes[0].size()), rangees = static_cast<int>(lignes.size());
    const QRect cadre(x0, y0, colonnes * cote, rangees * cote);
    p.fillRect(cadre, QColor(Argent));
    p.setPen(QColor(Noir));
    for (int c = 1; c < colonnes; ++c)
        p.drawLine(x0 + c * cote, y0, x0 + c * cote, y0 + rangees * cote - 1);
    for (int r = 1; r < rangees; ++r)
        p.drawLine(x0, y0 + r * cote, x0 + colonnes * cote - 1, y0 + r * cote);
    p.setPen(QColor(Noir));
    p.drawLine(cadre.topLeft(), cadre.topRight());
    p.drawLine(cadre.topLeft(), cadre.bottomLeft());
    p.setPen(QColor(Blanc));
    p.drawLine(cadre.bottomLeft(), cadre.bottomRight());
    p.drawLine(cadre.topRight(), cadre.bottomRight());

    // Words: row 2 LEXIVANE, row 3 MOTS (rows, blue), column 0 GRILLE (red),
    // diagonal BERET (green).
    std::vector<std::vector<QRgb>> couleur(rangees, std::vector<QRgb>(colonnes, Noir));
    for (int c = 1; c <= 8; ++c)
        couleur[2][c] = Bleu;
    for (int c = 4; c <= 7; ++c)
        couleur[3][c] = Bleu;
    for (int r = 0; r <= 5; ++r)
        couleur[r][0] = Rouge;
    for (int i = 0; i < 5; ++i)
        couleur[1 + i][1 + i] = Vert;

    for (int r = 0; r < rangees; ++r)
        for (int c = 0; c < colonnes; ++c) {
            const bool marquee = couleur[r][c] != Noir;
            p.setFont(Police("Liberation Sans", marquee ? 10 : 12, true, marquee));
            p.setPen(QColor(couleur[r][c]));
            p.drawText(QRect(x0 + c * cote + 1, y0 + r * cote + 1, cote, cote), Qt::AlignCenter,
                       QString(QChar(lignes[r][c])));
        }

    auto bandeLigne = [&](int r, int c1, int c2, QRgb teinte) {
        p.setPen(QColor(teinte));
        const int t = y0 + r * cote + 3, b = y0 + (r + 1) * cote - 3;
        const int g = x0 + c1 * cote + 3, d = x0 + (c2 + 1) * cote - 3;
        p.drawArc(QRect(g, t, cote - 6, b - t), 90 * 16, 180 * 16);
        p.drawArc(QRect(d - (cote - 6), t, cote - 6, b - t), 270 * 16, 180 * 16);
        p.drawLine(g + (cote - 6) / 2, t, d - (cote - 6) / 2, t);
        p.drawLine(g + (cote - 6) / 2, b, d - (cote - 6) / 2, b);
    };
    auto bandeColonne = [&](int c, int r1, int r2, QRgb teinte) {
        p.setPen(QColor(teinte));
        const int g = x0 + c * cote + 3, d = x0 + (c + 1) * cote - 3;
        const int t = y0 + r1 * cote + 3, b = y0 + (r2 + 1) * cote - 3;
        p.drawArc(QRect(g, t, d - g, cote - 6), 0, 180 * 16);
        p.drawArc(QRect(g, b - (cote - 6), d - g, cote - 6), 180 * 16, 180 * 16);
        p.drawLine(g, t + (cote - 6) / 2, g, b - (cote - 6) / 2);
        p.drawLine(d, t + (cote - 6) / 2, d, b - (cote - 6) / 2);
    };
    bandeLigne(2, 1, 8, Bleu);
    bandeLigne(3, 4, 7, Bleu);
    bandeColonne(0, 0, 5, Rouge);
    // Diagonal band: straight sides joining the edge midpoints of the end
    // cells, rounded ends on the outer quarters.
    p.setPen(QColor(Vert));
    const int demi = cote / 2;
    const int lx1 = x0 + 1 * cote, ty1 = y0 + 1 * cote, lx2 = x0 + 5 * cote, ty2 = y0 + 5 * cote;
    p.drawLine(lx1 + demi, ty1, lx2 + cote, ty2 + demi);
    p.drawLine(lx1, ty1 + demi, lx2 + demi, ty2 + cote);
    p.drawArc(QRect(lx1 - 1, ty1 - 1, demi + 2, demi + 2), 90 * 16, 90 * 16);
    p.drawArc(QRect(lx2 + demi - 1, ty2 + demi - 1, demi + 2, demi + 2), 270 * 16, 90 * 16);
}

QImage Avancement()
{
    QImage image = Vide(253, 232, Marine);
    {
        // Setup-screen gradient, in bands of four rows.
        QPainter p(&image);
        for (int y = 0; y < 232; y += 4) {
            const int v = 40 + (y * 170) / 232;
            p.fillRect(0, y, 253, 4, QColor(0, 0, v));
        }
    }
    std::unique_ptr<QPainter> p(Peintre(image));

    // Title.
    const QFont titre = Police("Liberation Serif", 38, true, true);
    TexteOmbre(*p, 14, 44, QStringLiteral("Lexivane"), titre, Jaune, Noir, 3);
    const QFont version = Police("Liberation Sans", 30, true, true);
    TexteOmbre(*p, 186, 44, QStringLiteral("96"), version, Rouge, Blanc, -1);
    p->setPen(QColor(Noir));
    p->setFont(version);
    p->drawText(188, 46, QStringLiteral("96"));
    p->setPen(QColor(Rouge));
    p->drawText(186, 44, QStringLiteral("96"));
    p->setFont(Police("Liberation Sans", 11, true, false));
    p->setPen(QColor(Cyan));
    p->drawText(QRect(0, 50, 253, 14), Qt::AlignHCenter, QStringLiteral("Le solveur de mots mêlés"));
    p.reset();

    // A solved grid on its sunken well.
    const int cote = 18, x0 = 36, y0 = 72;
    Biseau(image, QRect(x0 - 3, y0 - 3, 10 * cote + 6, 6 * cote + 6), 2, Gris, Blanc);
    GrilleResolue(image, x0, y0, cote,
                  {"GAMETROPSU", "RBONDCHATI", "ILEXIVANES", "LUTRMOTSFQ", "LKJAEEPDRN", "EPVOYTHBCT"});

    // Magnifier over the lower right corner of the grid.
    const double cx = 205.5, cy = 168.5;
    const QImage avant = image;
    for (int y = 0; y < 232; ++y)
        for (int x = 0; x < 253; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d < 15.0) {
                // The glass lightens what it covers, the old-fashioned way.
                const QRgb a = avant.pixel(x, y);
                image.setPixel(x, y, qRgb((qRed(a) + 3 * 255) / 4, (qGreen(a) + 3 * 255) / 4,
                                          (qBlue(a) + 3 * 255) / 4));
            } else if (d < 19.0) {
                const double cote = (x - cx) + (y - cy);
                image.setPixel(x, y, cote < -4.0 ? Blanc : (cote > 4.0 ? Gris : Argent));
            } else if (d < 20.0)
                image.setPixel(x, y, Noir);
        }
    {
        std::unique_ptr<QPainter> q(Peintre(image));
        q->setFont(Police("Liberation Sans", 16, true, true));
        q->setPen(QColor(Bleu));
        q->drawText(QRect(190, 154, 32, 30), Qt::AlignCenter, QStringLiteral("E"));
        q->setPen(QColor(Cyan));
        q->drawArc(QRect(193, 156, 22, 22), 100 * 16, 60 * 16);
        QPolygon manche;
        manche << QPoint(218, 180) << QPoint(224, 174) << QPoint(246, 196) << QPoint(240, 202);
        q->setPen(QColor(Noir));
        q->setBrush(QColor(Marron));
        q->drawPolygon(manche);
        q->setPen(QColor(Olive));
        q->drawLine(222, 177, 242, 197);
        q->setPen(QColor(Noir));
        q->setBrush(QColor(Jaune));
        q->drawPolygon(QPolygon({QPoint(216, 178), QPoint(222, 172), QPoint(226, 176), QPoint(220, 182)}));
    }

    // Maker and version along the foot.
    std::unique_ptr<QPainter> q(Peintre(image));
    q->setFont(Police("Liberation Sans", 10, true, false));
    q->setPen(QColor(Noir));
    q->drawText(QRect(9, 197, 200, 14), Qt::AlignLeft, QStringLiteral("Brevanic Software"));
    q->setPen(QColor(Blanc));
    q->drawText(QRect(8, 196, 200, 14), Qt::AlignLeft, QStringLiteral("Brevanic Software"));
    q->setFont(Police("Liberation Sans", 10, false, false));
    q->setPen(QColor(Argent));
    q->drawText(QRect(8, 210, 200, 14), Qt::AlignLeft, QStringLiteral("Version 1.03 - Chargement..."));
    return image;
}

// ---------------------------------------------------------------- portrait

// The maker, as he drew himself: round glasses, a moustache, a pencil behind
// the ear and his favourite jumper. The top right is left light for the word
// "OK", the bottom right holds the maker's mark.
QImage Moi()
{
    const QRgb peau = qRgb(248, 200, 152), peauOmbre = qRgb(216, 156, 112), cheveux = qRgb(104, 56, 24),
               cheveuxClairs = qRgb(152, 88, 40), pull = qRgb(0, 0, 168), pullClair = qRgb(64, 64, 232),
               fond = qRgb(200, 216, 232), fondBas = qRgb(168, 184, 208);
    QImage image = Vide(84, 112, fond);
    std::unique_ptr<QPainter> p(Peintre(image));
    p->fillRect(0, 70, 84, 42, QColor(fondBas));
    // Window frame behind him.
    p->setPen(QColor(Blanc));
    p->drawLine(0, 69, 83, 69);
    p->setPen(QColor(qRgb(128, 144, 168)));
    p->drawLine(0, 70, 83, 70);

    p->setPen(QColor(Noir));
    // Jumper.
    p->setBrush(QColor(pull));
    p->drawChord(QRect(2, 82, 72, 60), 0, 180 * 16);
    p->setPen(QColor(pullClair));
    p->drawArc(QRect(6, 86, 64, 54), 100 * 16, 60 * 16);
    // Collar of the shirt.
    p->setPen(QColor(Noir));
    p->setBrush(QColor(Blanc));
    p->drawPolygon(QPolygon({QPoint(27, 84), QPoint(38, 98), QPoint(49, 84), QPoint(44, 80), QPoint(32, 80)}));
    p->setBrush(QColor(Rouge));
    p->drawPolygon(QPolygon({QPoint(36, 93), QPoint(40, 93), QPoint(42, 111), QPoint(38, 111), QPoint(34, 111)}));
    // Neck.
    p->setBrush(QColor(peauOmbre));
    p->drawRect(32, 72, 12, 11);
    // Ears.
    p->setBrush(QColor(peau));
    p->drawEllipse(QRect(16, 44, 7, 12));
    p->drawEllipse(QRect(53, 44, 7, 12));
    // Head.
    p->drawEllipse(QRect(20, 22, 36, 54));
    // Shade on the right cheek.
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(peauOmbre));
    p->drawChord(QRect(21, 23, 34, 52), -60 * 16, 100 * 16);
    p->setBrush(QColor(peau));
    p->drawEllipse(QRect(22, 24, 30, 50));
    // Hair: a thick brown mop with a parting.
    p->setPen(QColor(Noir));
    p->setBrush(QColor(cheveux));
    p->drawChord(QRect(17, 14, 42, 38), 0, 180 * 16);
    p->drawRect(17, 32, 5, 14);
    p->drawRect(54, 32, 5, 12);
    p->setPen(QColor(cheveuxClairs));
    p->drawArc(QRect(22, 17, 24, 18), 60 * 16, 80 * 16);
    p->drawArc(QRect(34, 18, 20, 16), 40 * 16, 60 * 16);
    p->setPen(QColor(Noir));
    p->drawLine(30, 16, 34, 33);
    // Eyebrows.
    p->setPen(QColor(cheveux));
    p->drawLine(26, 40, 33, 39);
    p->drawLine(43, 39, 50, 40);
    // Round glasses.
    p->setPen(QColor(Noir));
    p->setBrush(QColor(qRgb(232, 244, 255)));
    p->drawEllipse(QRect(24, 41, 11, 11));
    p->drawEllipse(QRect(41, 41, 11, 11));
    p->drawLine(35, 46, 41, 46);
    p->drawLine(24, 45, 20, 44);
    p->drawLine(52, 45, 56, 44);
    // Eyes.
    p->fillRect(29, 46, 2, 2, QColor(Noir));
    p->fillRect(46, 46, 2, 2, QColor(Noir));
    p->setPen(QColor(Blanc));
    p->drawPoint(26, 43);
    p->drawPoint(43, 43);
    // Nose.
    p->setPen(QColor(peauOmbre));
    p->drawLine(38, 50, 36, 57);
    p->drawLine(36, 57, 40, 58);
    // Moustache and smile.
    p->setPen(QColor(Noir));
    p->setBrush(QColor(cheveux));
    p->drawPolygon(QPolygon({QPoint(29, 62), QPoint(33, 59), QPoint(38, 60), QPoint(43, 59), QPoint(47, 62),
                             QPoint(43, 63), QPoint(38, 62), QPoint(33, 63)}));
    p->setPen(QColor(Marron));
    p->drawArc(QRect(32, 62, 12, 6), 200 * 16, 140 * 16);
    // Cheeks.
    p->setPen(QColor(qRgb(240, 160, 140)));
    p->drawPoint(27, 56);
    p->drawPoint(28, 57);
    p->drawPoint(49, 56);
    p->drawPoint(48, 57);
    // The pencil behind the right ear.
    p->setPen(QColor(Noir));
    p->setBrush(QColor(Jaune));
    p->drawPolygon(QPolygon({QPoint(52, 30), QPoint(55, 27), QPoint(69, 41), QPoint(66, 44)}));
    p->setBrush(QColor(peau));
    p->drawPolygon(QPolygon({QPoint(66, 44), QPoint(69, 41), QPoint(73, 48)}));
    p->setBrush(QColor(Fuchsia));
    p->drawPolygon(QPolygon({QPoint(52, 30), QPoint(55, 27), QPoint(53, 25), QPoint(50, 28)}));
    p->fillRect(72, 47, 1, 1, QColor(Noir));
    return image;
}

// ---------------------------------------------------------------- Sorbelle

// A rowan leaf: an oval with a midrib, in two greens.
void Foliole(QPainter& p, QPoint centre, int angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QColor(qRgb(0, 80, 0)));
    p.setBrush(QColor(qRgb(0, 144, 0)));
    p.drawEllipse(QRect(-7, -3, 14, 6));
    p.setPen(QColor(qRgb(96, 200, 64)));
    p.drawLine(-5, 0, 5, 0);
    p.restore();
}

void Baies(QPainter& p, QPoint centre)
{
    const QPoint decalages[] = {{0, 0}, {6, 2}, {-6, 2}, {3, 7}, {-3, 7}, {0, -6}, {7, -4}, {-7, -4}, {9, 6}, {-9, 6}};
    for (const QPoint& d : decalages) {
        const QPoint c = centre + d;
        p.setPen(QColor(qRgb(96, 0, 0)));
        p.setBrush(QColor(qRgb(224, 24, 16)));
        p.drawEllipse(QRect(c.x() - 3, c.y() - 3, 7, 7));
        p.setPen(QColor(qRgb(255, 200, 160)));
        p.drawPoint(c.x() - 1, c.y() - 1);
    }
}

// The partner firm's emblem: a shield with a rowan sprig, the firm's name on
// a ribbon and its trade below.
QImage Sorbelle()
{
    QImage image = Vide(175, 194);
    std::unique_ptr<QPainter> p(Peintre(image));
    QPainterPath bouclier;
    bouclier.moveTo(14, 18);
    bouclier.lineTo(160, 18);
    bouclier.lineTo(160, 96);
    bouclier.cubicTo(160, 142, 118, 166, 87, 186);
    bouclier.cubicTo(56, 166, 14, 142, 14, 96);
    bouclier.closeSubpath();
    // Drop shadow, gold rim, cream field.
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(Gris));
    p->drawPath(bouclier.translated(4, 4));
    p->setPen(QPen(QColor(Noir), 1));
    p->setBrush(QColor(qRgb(216, 168, 32)));
    p->drawPath(bouclier);
    QPainterPath champ;
    champ.moveTo(20, 24);
    champ.lineTo(154, 24);
    champ.lineTo(154, 96);
    champ.cubicTo(154, 138, 114, 160, 87, 178);
    champ.cubicTo(60, 160, 20, 138, 20, 96);
    champ.closeSubpath();
    p->setPen(QPen(QColor(qRgb(128, 88, 0)), 1));
    p->setBrush(QColor(qRgb(255, 248, 224)));
    p->drawPath(champ);
    // Light on the rim's upper left edges.
    p->setPen(QColor(qRgb(255, 232, 128)));
    p->drawLine(15, 19, 159, 19);
    p->drawLine(15, 19, 15, 96);

    // A navy chief with three stars.
    p->setPen(QColor(Noir));
    p->setBrush(QColor(Marine));
    p->drawRect(20, 24, 134, 30);
    for (int i = 0; i < 3; ++i) {
        const int cx = 52 + i * 35, cy = 39;
        QPolygon etoile;
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double r = (k % 2 == 0) ? 8.0 : 3.4;
            etoile << QPoint(cx + static_cast<int>(std::lround(r * std::cos(a))),
                             cy + static_cast<int>(std::lround(r * std::sin(a))));
        }
        p->setPen(QColor(qRgb(128, 88, 0)));
        p->setBrush(QColor(Jaune));
        p->drawPolygon(etoile);
    }

    // The rowan sprig: a curved stem, leaflets in pairs, two clusters.
    p->setPen(QPen(QColor(qRgb(96, 56, 16)), 2));
    p->setBrush(Qt::NoBrush);
    QPainterPath tige;
    tige.moveTo(50, 140);
    tige.cubicTo(70, 110, 95, 90, 128, 70);
    p->drawPath(tige);
    for (int i = 0; i < 6; ++i) {
        const double t = 0.15 + i * 0.15;
        const QPointF q = tige.pointAtPercent(t);
        const double pente = tige.angleAtPercent(t);
        Foliole(*p, QPoint(static_cast<int>(q.x() - 8 * std::sin(pente * M_PI / 180)),
                           static_cast<int>(q.y() - 8 * std::cos(pente * M_PI / 180))),
                static_cast<int>(-pente - 60));
        Foliole(*p, QPoint(static_cast<int>(q.x() + 8 * std::sin(pente * M_PI / 180)),
                           static_cast<int>(q.y() + 8 * std::cos(pente * M_PI / 180))),
                static_cast<int>(-pente + 60));
    }
    Foliole(*p, QPoint(134, 66), -30);
    Baies(*p, QPoint(64, 104));
    Baies(*p, QPoint(110, 116));

    // The ribbon with the firm's name.
    p->setPen(QColor(Noir));
    p->setBrush(QColor(Marron));
    p->drawPolygon(QPolygon({QPoint(2, 140), QPoint(18, 140), QPoint(18, 162), QPoint(2, 162), QPoint(9, 151)}));
    p->drawPolygon(QPolygon({QPoint(172, 140), QPoint(156, 140), QPoint(156, 162), QPoint(172, 162), QPoint(165, 151)}));
    p->setBrush(QColor(qRgb(200, 16, 16)));
    p->drawRect(12, 134, 150, 22);
    p->setPen(QColor(qRgb(255, 96, 96)));
    p->drawLine(13, 135, 160, 135);
    p->setFont(Police("Liberation Serif", 19, true, false));
    p->setPen(QColor(Marron));
    p->drawText(QRect(13, 134, 150, 24), Qt::AlignCenter, QStringLiteral("SORBELLE"));
    p->setPen(QColor(Blanc));
    p->drawText(QRect(12, 133, 150, 24), Qt::AlignCenter, QStringLiteral("SORBELLE"));
    p->setFont(Police("Liberation Sans", 9, true, false));
    p->setPen(QColor(Marine));
    p->drawText(QRect(20, 159, 134, 12), Qt::AlignCenter, QStringLiteral("PAPETERIE"));
    return image;
}

// The second picture: the firm's shop, drawn in ink and wash on cream paper.
QImage Dessin()
{
    const QRgb papier = qRgb(255, 250, 232), encre = qRgb(40, 32, 24), lavis = qRgb(200, 216, 232),
               brique = qRgb(216, 160, 128);
    QImage image = Vide(157, 183, papier);
    std::unique_ptr<QPainter> p(Peintre(image));
    // Paper edge.
    p->setPen(QColor(encre));
    p->setBrush(Qt::NoBrush);
    p->drawRect(0, 0, 156, 182);
    p->setPen(QColor(qRgb(216, 200, 168)));
    p->drawRect(3, 3, 150, 176);
    // Sky wash and two birds.
    p->fillRect(4, 4, 149, 40, QColor(lavis));
    p->setPen(QColor(encre));
    for (const QPoint o : {QPoint(24, 7), QPoint(36, 10)}) {
        p->drawLine(o.x() - 3, o.y() - 2, o.x(), o.y());
        p->drawLine(o.x(), o.y(), o.x() + 3, o.y() - 2);
    }
    // Building.
    p->setPen(QColor(encre));
    p->setBrush(QColor(brique));
    p->drawRect(14, 30, 128, 132);
    // Roof line and chimney.
    p->setBrush(QColor(qRgb(120, 96, 104)));
    p->drawPolygon(QPolygon({QPoint(8, 32), QPoint(30, 14), QPoint(126, 14), QPoint(148, 32)}));
    p->drawRect(110, 4, 10, 12);
    p->setPen(QColor(qRgb(160, 136, 144)));
    for (int y = 18; y < 32; y += 4)
        p->drawLine(8 + (32 - y), y, 148 - (32 - y), y);
    // Upper windows with shutters.
    for (int i = 0; i < 3; ++i) {
        const int x = 26 + i * 38;
        p->setPen(QColor(encre));
        p->setBrush(QColor(Vert));
        p->drawRect(x - 6, 40, 5, 24);
        p->drawRect(x + 20, 40, 5, 24);
        p->setBrush(QColor(lavis));
        p->drawRect(x, 40, 19, 24);
        p->drawLine(x + 9, 40, x + 9, 64);
        p->drawLine(x, 52, x + 19, 52);
        p->setBrush(QColor(qRgb(224, 32, 24)));
        p->drawRect(x - 1, 64, 21, 4);
    }
    // Sign board.
    p->setBrush(QColor(Marine));
    p->drawRect(20, 76, 116, 18);
    p->setFont(Police("Liberation Serif", 14, true, false));
    p->setPen(QColor(Jaune));
    p->drawText(QRect(20, 76, 117, 19), Qt::AlignCenter, QStringLiteral("SORBELLE"));
    // Striped awning.
    p->setPen(QColor(encre));
    for (int i = 0; i < 8; ++i) {
        p->setBrush(QColor(i % 2 == 0 ? qRgb(224, 32, 24) : papier));
        p->drawPolygon(QPolygon({QPoint(16 + i * 16, 98), QPoint(32 + i * 16, 98), QPoint(34 + i * 16, 112),
                                 QPoint(14 + i * 16, 112)}));
    }
    for (int i = 0; i < 8; ++i) {
        p->setBrush(QColor(i % 2 == 0 ? qRgb(224, 32, 24) : papier));
        p->drawChord(QRect(14 + i * 16 + 1, 108, 18, 8), 180 * 16, 180 * 16);
    }
    // Shop window with books and a puzzle grid on show, and the door.
    p->setBrush(QColor(lavis));
    p->drawRect(20, 120, 74, 40);
    const QRgb dos[] = {Rouge, Marine, Vert, Jaune, Violet, Sarcelle, Marron, Bleu};
    for (int i = 0; i < 8; ++i) {
        p->setBrush(QColor(dos[i]));
        p->drawRect(24 + i * 5, 142 - (i % 3) * 3, 4, 17 + (i % 3) * 3);
    }
    p->setBrush(QColor(Blanc));
    p->drawRect(66, 126, 24, 24);
    p->setPen(QColor(Gris));
    for (int k = 1; k < 4; ++k) {
        p->drawLine(66 + k * 6, 127, 66 + k * 6, 149);
        p->drawLine(67, 126 + k * 6, 89, 126 + k * 6);
    }
    p->setPen(QColor(Bleu));
    p->drawRoundedRect(QRect(67, 133, 22, 4), 2, 2);
    p->setPen(QColor(encre));
    p->setBrush(QColor(qRgb(96, 56, 32)));
    p->drawRect(102, 118, 30, 44);
    p->setBrush(QColor(lavis));
    p->drawRect(107, 123, 20, 16);
    p->setBrush(QColor(Jaune));
    p->drawEllipse(QRect(125, 141, 3, 3));
    // Pavement and a tree in a tub.
    p->setPen(QColor(encre));
    p->drawLine(4, 162, 152, 162);
    p->setPen(QColor(qRgb(168, 160, 144)));
    for (int x = 8; x < 152; x += 14)
        p->drawLine(x, 163, x - 4, 178);
    p->drawLine(4, 170, 152, 170);
    p->setPen(QColor(encre));
    p->setBrush(QColor(qRgb(96, 56, 16)));
    p->drawRect(142, 148, 10, 14);
    p->setBrush(QColor(qRgb(0, 128, 0)));
    p->drawEllipse(QRect(136, 112, 20, 38));
    p->setBrush(QColor(Rouge));
    for (const QPoint c : {QPoint(141, 124), QPoint(149, 130), QPoint(144, 138), QPoint(150, 118)})
        p->drawEllipse(QRect(c.x(), c.y(), 3, 3));
    // The artist's signature.
    p->setFont(Police("Liberation Serif", 9, false, true));
    p->setPen(QColor(encre));
    p->drawText(QRect(6, 166, 80, 14), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("L. Brevanic 96"));
    return image;
}

bool Ecrire(const QString& dossier, const char* nom, QImage image, bool seizeCouleurs)
{
    if (seizeCouleurs)
        Quantifier(image, PaletteVga);
    const QString chemin = QDir(dossier).filePath(QString::fromLatin1(nom));
    if (!image.save(chemin, "PNG")) {
        std::fprintf(stderr, "Ne peut écrire %s\n", qPrintable(chemin));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(chemin), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Usage : fabrique_images DOSSIER_IMAGES DOSSIER_ICONES\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dossier);
    // The desktop's sizes of the program icon, installed in the hicolor theme.
    const QString icones = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(icones);
    bool bon = true;
    bon &= Ecrire(icones, "16.png", IconeProgramme16(), true);
    bon &= Ecrire(icones, "32.png", IconeProgramme(), true);
    bon &= Ecrire(icones, "48.png", Agrandie(IconeProgramme16(), 3), true);
    bon &= Ecrire(icones, "64.png", Agrandie(IconeProgramme(), 2), true);
    bon &= Ecrire(icones, "128.png", Agrandie(IconeProgramme(), 4), true);
    bon &= Ecrire(icones, "256.png", Agrandie(IconeProgramme(), 8), true);
    bon &= Ecrire(dossier, "icone.png", IconeProgramme(), true);
    bon &= Ecrire(dossier, "iconeA.png", IconeA(), true);
    bon &= Ecrire(dossier, "iconeB.png", IconeB(), true);
    bon &= Ecrire(dossier, "iconeC.png", IconeC(), true);
    bon &= Ecrire(dossier, "main-gauche.png", Paire(MainGauche()), true);
    bon &= Ecrire(dossier, "main-crayon.png", Paire(MainCrayon()), true);
    bon &= Ecrire(dossier, "reessayer.png", Paire(Reessayer()), true);
    bon &= Ecrire(dossier, "ok.png", Paire(Ok()), true);
    bon &= Ecrire(dossier, "texture.png", Texture(), false);
    bon &= Ecrire(dossier, "avancement.png", Avancement(), false);
    bon &= Ecrire(dossier, "moi.png", Moi(), false);
    bon &= Ecrire(dossier, "sorbelle.png", Sorbelle(), false);
    bon &= Ecrire(dossier, "dessin.png", Dessin(), false);
    return bon ? 0 : 1;
}
