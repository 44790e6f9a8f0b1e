#include "app/BornesFenetre.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace lexivane {

namespace {

// One side: its length within [minimum, available], its start so that the
// whole length lies within the available span. In 64 bits: the stored
// values may be any int.
std::pair<int, int> Borner(long long debut, long long longueur, long long debutDispo, long long longueurDispo,
                           long long minimum)
{
    longueur = std::clamp(longueur, std::min(minimum, longueurDispo), longueurDispo);
    debut = std::clamp(debut, debutDispo, debutDispo + longueurDispo - longueur);
    return {int(debut), int(longueur)};
}

} // namespace

QRect BornesDansLEcran(int gauche, int haut, int largeur, int hauteur, const QRect& disponible,
                       const QSize& minimum)
{
    if (disponible.isEmpty())
        return QRect(gauche, haut, largeur, hauteur);
    const auto [x, l] = Borner(gauche, largeur, disponible.x(), disponible.width(), minimum.width());
    const auto [y, h] = Borner(haut, hauteur, disponible.y(), disponible.height(), minimum.height());
    return QRect(x, y, l, h);
}

QRect EcranDisponiblePour(int gauche, int haut, int largeur, int hauteur)
{
    const auto milieu = [](long long debut, long long longueur) {
        return int(std::clamp<long long>(debut + longueur / 2, INT_MIN, INT_MAX));
    };
    const QPoint centre(milieu(gauche, largeur), milieu(haut, hauteur));
    QScreen* ecran = QGuiApplication::screenAt(centre);
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    return ecran == nullptr ? QRect() : ecran->availableGeometry();
}

} // namespace lexivane
