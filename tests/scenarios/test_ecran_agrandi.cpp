// A HiDPI screen (QT_SCALE_FACTOR): the texts written in the bitmap faces at
// normal size come out scaled by the factor, as wide and as high, and the
// pictures are scaled by whole pixels, without blur. Each text is measured
// at factor 1 and at the factor, on the same screen. The frame and the
// solved grid lie where factor 1 puts them, doubled, their texts drawn at
// the screen's pixels.
#include "Scenario.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace lexivane::scenario {

namespace {

// The box that holds the pixels of a text (its ink) in a zone.
QRect Encre(const QImage& image, const QRect& zone, const std::function<bool(QRgb)>& encre)
{
    QRect boite;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (encre(image.pixel(x, y)))
                boite |= QRect(x, y, 1, 1);
    return boite;
}

bool Blanc(QRgb p)
{
    return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
}

bool Noir(QRgb p)
{
    return qGray(p) < 60;
}

// Texts of the top band, in the band's coordinates: white labels on the
// tiled band, the combo box's black text on white, a button's caption
// right of its glyph.
struct Texte {
    const char* nom;
    QRect zone;
    bool (*encre)(QRgb);
};
const Texte Textes[] = {
    {"Liste des grilles.", QRect(111, 2, 70, 12), Blanc},
    {"Mots à chercher.", QRect(488, 2, 78, 12), Blanc},
    {"Animaux de la ferme", QRect(117, 18, 212, 15), Noir},
    {"Tout rechercher.", QRect(384, 67, 100, 17), Noir},
};
// The band's origin in the main window: the frame's border, caption and
// menu bar, and the line above the band.
const QPoint OrigineBandeau(4, 44);
// The program's icon on the band.
const QRect Icone(39, 4, 32, 32);

class EcranAgrandi : public Scenario {
protected:
    QSize TailleEcran() const override { return {2048, 1536}; }

    QRect Physique(const QRect& logique, double facteur) const
    {
        const QPoint coin = (OrigineBandeau + logique.topLeft()) * facteur;
        return QRect(coin, QSize(int(std::lround(logique.width() * facteur)),
                                 int(std::lround(logique.height() * facteur))));
    }

    // The main window at this factor, painted, with the bundled grid.
    QImage Principale(double facteur)
    {
        DefinirEnvironnement(QStringLiteral("QT_SCALE_FACTOR"), QString::number(facteur));
        Demarrer();
        EXPECT_TRUE(AttendreClavier(QStringLiteral("A propos de...")));
        const QRect boite = Geometrie(Fenetre(QStringLiteral("A propos de...")));
        if (facteur == 2)
            Garder(Capture().copy(boite), QStringLiteral("a-propos-facteur-2"));
        // The OK picture sits in the bottom-right corner of the about box.
        Cliquer(boite.topLeft() + QPoint(250, 320) * facteur);
        EXPECT_TRUE(AttendreDisparition(QStringLiteral("A propos de...")));
        EXPECT_FALSE(AttendreFenetre(TitrePrincipal).isEmpty());
        // Painted once its caption shows the grid's remaining letters.
        const QImage vue = CaptureStable();
        fenetre = Geometrie(Fenetre(TitrePrincipal));
        Arreter();
        return vue;
    }

    // The main window's place on the screen at the last factor.
    QRect fenetre;
};

TEST_F(EcranAgrandi, LesTextesEtLesImagesSuiventLeFacteur)
{
    ReglerGrilleAuDemarrage(GrilleFournie);
    const QImage normale = Principale(1);
    for (const double facteur : {2.0, 1.5}) {
        SCOPED_TRACE(facteur);
        const QImage agrandie = Principale(facteur);
        if (facteur == 2)
            Garder(agrandie.copy(QRect(0, 0, 1280, 940)), QStringLiteral("principale-facteur-2"));
        for (const Texte& t : Textes) {
            SCOPED_TRACE(t.nom);
            const QRect avant = Encre(normale, Physique(t.zone, 1), t.encre);
            const QRect apres = Encre(agrandie, Physique(t.zone, facteur), t.encre);
            ASSERT_FALSE(avant.isEmpty());
            ASSERT_FALSE(apres.isEmpty());
            // As high and as wide, within a face's difference: a bitmap face
            // that cannot grow stays as high and only spreads its letters.
            EXPECT_GE(apres.height(), 0.7 * facteur * avant.height()) << avant.height() << " " << apres.height();
            EXPECT_LE(apres.height(), 1.35 * facteur * avant.height()) << avant.height() << " " << apres.height();
            EXPECT_GE(apres.width(), 0.7 * facteur * avant.width()) << avant.width() << " " << apres.width();
            EXPECT_LE(apres.width(), 1.35 * facteur * avant.width()) << avant.width() << " " << apres.width();
        }
        if (facteur != 2)
            continue;
        // Each pixel of the icon is a two-by-two block of the same colour.
        const QRect icone = Physique(Icone, facteur);
        const QRect source = Physique(Icone, 1);
        int differents = 0;
        for (int y = 0; y < icone.height(); ++y)
            for (int x = 0; x < icone.width(); ++x)
                differents += agrandie.pixel(icone.left() + x, icone.top() + y) !=
                                      normale.pixel(source.left() + x / 2, source.top() + y / 2)
                                  ? 1
                                  : 0;
        EXPECT_EQ(differents, 0) << "l'icône est lissée";
    }
}

// The frame at 2 is the frame at 1 with each pixel a two-by-two block, but
// for the caption's letters, which are drawn at the screen's pixels; the
// solved grid's rules lie on the doubled places of its rules at 1.
TEST_F(EcranAgrandi, LeCadreEtLaGrilleSontCeuxDuFacteur1Doubles)
{
    ReglerGrilleAuDemarrage(GrilleFournie);
    const QImage normale = Principale(1);
    const QRect unites = fenetre;
    const QImage agrandie = Principale(2);
    ASSERT_EQ(fenetre.topLeft(), 2 * unites.topLeft());
    ASSERT_EQ(fenetre.size(), 2 * unites.size());
    const auto bloc = [&](int x, int y) {
        const QRgb p = normale.pixel(x, y);
        return agrandie.pixel(2 * x, 2 * y) == p && agrandie.pixel(2 * x + 1, 2 * y) == p
            && agrandie.pixel(2 * x, 2 * y + 1) == p && agrandie.pixel(2 * x + 1, 2 * y + 1) == p;
    };

    // The borders (4 units) and the title bar above the menu bar (from the
    // caption's icon on, 26 units in).
    const int bord = 4;
    const int titre = 22;
    const int w = unites.width();
    const int h = unites.height();
    QRect autres;
    const auto comparer = [&](const QRect& zone) {
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (!bloc(unites.left() + x, unites.top() + y))
                    autres |= QRect(x, y, 1, 1);
    };
    comparer(QRect(0, 0, bord, h));
    comparer(QRect(w - bord, 0, bord, h));
    comparer(QRect(0, h - bord, w, bord));
    comparer(QRect(26, 0, w - 26, titre));
    ASSERT_FALSE(autres.isEmpty()) << "le titre est agrandi par blocs";
    // What differs is the caption, right of the icon and left of the four
    // buttons.
    EXPECT_GE(autres.top(), bord);
    EXPECT_LT(autres.bottom(), titre);
    EXPECT_GT(autres.left(), 26);
    EXPECT_LT(autres.right(), w - 4 * 19);
    EXPECT_GT(autres.width(), 60);

    // The grid's rules: rows and columns of the picture with a black run
    // of 150 pixels or more (the grid is ten cells of 20 each way, its last
    // rules grey); each pixel of their runs of a cell or more is a black
    // block, where the letters and the list are drawn finer.
    const QRect solution(unites.left() + bord, unites.top() + OrigineBandeau.y() + 100, w - 2 * bord,
                         h - OrigineBandeau.y() - 100 - bord);
    int regles = 0;
    int deplaces = 0;
    const auto parcourir = [&](bool colonne) {
        const int n = colonne ? solution.width() : solution.height();
        const int m = colonne ? solution.height() : solution.width();
        const auto point = [&](int i, int j) {
            return colonne ? QPoint(solution.left() + i, solution.top() + j)
                           : QPoint(solution.left() + j, solution.top() + i);
        };
        for (int i = 0; i < n; ++i) {
            std::vector<std::pair<int, int>> suites;
            for (int j = 0; j < m; ++j) {
                if (!Noir(normale.pixel(point(i, j))))
                    continue;
                if (suites.empty() || suites.back().second != j)
                    suites.emplace_back(j, j);
                suites.back().second = j + 1;
            }
            int plusLongue = 0;
            for (const auto& [debut, fin] : suites)
                plusLongue = std::max(plusLongue, fin - debut);
            if (plusLongue < 150)
                continue;
            ++regles;
            for (const auto& [debut, fin] : suites)
                if (fin - debut >= 20)
                    for (int j = debut; j < fin; ++j) {
                        const QPoint p = point(i, j);
                        deplaces += bloc(p.x(), p.y()) ? 0 : 1;
                    }
        }
    };
    parcourir(false);
    parcourir(true);
    EXPECT_GE(regles, 20);
    EXPECT_EQ(deplaces, 0);
}

} // namespace
} // namespace lexivane::scenario
