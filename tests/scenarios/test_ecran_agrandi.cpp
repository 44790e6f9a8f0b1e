// A HiDPI screen (QT_SCALE_FACTOR): the texts written in the bitmap faces at
// normal size come out scaled by the factor, as wide and as high, and the
// pictures are scaled by whole pixels, without blur. Each text is measured
// at factor 1 and at the factor, on the same screen.
#include "Scenario.h"

#include <cmath>
#include <functional>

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
        Arreter();
        return vue;
    }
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

} // namespace
} // namespace lexivane::scenario
