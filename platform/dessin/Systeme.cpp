/*
 * Answers questions about system metrics, colours and resolution by combining classic desktop
 * values, the real primary screen and values fixed by the program. A fixed metric wins over the
 * screen and the classic table until RetablirMetriquesSysteme clears it. The state sits in
 * function-local statics shared by the whole process. Colour changes and changes to window-frame
 * metrics are stored first and then announced to the one installed listener, so a listener that
 * reads back gets the new values.
 */
#include "platform/dessin/Systeme.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace lexivane {

namespace {

EcouteurChangementSysteme& Ecouteur()
{
    static EcouteurChangementSysteme ecouteur;
    return ecouteur;
}

void Annoncer(ChangementSysteme changement)
{
    // Until a listener is installed, changes are stored without any announcement.
    if (Ecouteur())
        Ecouteur()(changement);
}

// The classic system the program was drawn for.
int MetriqueClassique(int index)
{
    switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 16;
    case SM_CYCAPTION:
    case SM_CYMENU:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXMINTRACK:
        return 112;
    // An index without a classic value gives 0, the same as a metric of no size.
    default:
        return 0;
    }
}

std::map<int, int>& MetriquesFixees()
{
    static std::map<int, int> fixees;
    return fixees;
}

int& PixelsParPouceFixes()
{
    // Zero means that nothing is fixed and the screen decides.
    static int valeur = 0;
    return valeur;
}

// The system colour index picks the entry directly, so the order of this table must not change.
constexpr std::array<QRgb, 21> CouleursClassiques = {
    qRgb(192, 192, 192), // scroll bar
    qRgb(0, 128, 128),   // desktop
    qRgb(0, 0, 128),     // active caption
    qRgb(128, 128, 128), // inactive caption
    qRgb(192, 192, 192), // menu
    qRgb(255, 255, 255), // window
    qRgb(0, 0, 0),       // window frame
    qRgb(0, 0, 0),       // menu text
    qRgb(0, 0, 0),       // window text
    qRgb(255, 255, 255), // caption text
    qRgb(192, 192, 192), // active border
    qRgb(192, 192, 192), // inactive border
    qRgb(128, 128, 128), // application workspace
    qRgb(0, 0, 128),     // highlight
    qRgb(255, 255, 255), // highlighted text
    qRgb(192, 192, 192), // button face
    qRgb(128, 128, 128), // button shadow
    qRgb(128, 128, 128), // grey text
    qRgb(0, 0, 0),       // button text
    qRgb(192, 192, 192), // inactive caption text
    qRgb(255, 255, 255), // button highlight
};

std::array<QRgb, 21>& CouleursActuelles()
{
    // A working copy, so that the classic table remains available for RetablirCouleursSysteme.
    static std::array<QRgb, 21> couleurs = CouleursClassiques;
    return couleurs;
}

bool MetriqueNonClient(int index)
{
    // Only these metrics trigger an announcement; a fixed screen size, for instance, is stored
    // silently.
    return index == SM_CYCAPTION || index == SM_CYMENU || index == SM_CXFRAME ||
           index == SM_CYFRAME || index == SM_CXBORDER || index == SM_CYBORDER;
}

QScreen* Ecran()
{
    return QGuiApplication::primaryScreen();
}

} // namespace

void InstallerEcouteurChangementSysteme(EcouteurChangementSysteme ecouteur)
{
    // The new listener replaces the previous one.
    Ecouteur() = std::move(ecouteur);
}

int MetriqueSysteme(int index)
{
    // Presence in the map decides, not the value, so a metric can be fixed at 0.
    if (const auto trouve = MetriquesFixees().find(index); trouve != MetriquesFixees().end())
        return trouve->second;
    switch (index) {
    case SM_CXSCREEN:
        return Ecran() != nullptr ? Ecran()->geometry().width() : 640;
    case SM_CYSCREEN:
        return Ecran() != nullptr ? Ecran()->geometry().height() : 480;
    // Both parts are asked for through MetriqueSysteme so that fixed values count. The classic
    // ones give 19 + 2 * 4 = 27; a caption fixed at 25 gives 33.
    case SM_CYMINTRACK:
        // The smallest window the system lets a user size: its title bar.
        return MetriqueSysteme(SM_CYCAPTION) + 2 * MetriqueSysteme(SM_CYFRAME);
    default:
        return MetriqueClassique(index);
    }
}

void DefinirMetriqueSysteme(int index, int valeur)
{
    MetriquesFixees()[index] = valeur;
    if (MetriqueNonClient(index))
        Annoncer(ChangementSysteme::MetriquesNonClient);
}

void RetablirMetriquesSysteme()
{
    bool nonClient = false;
    // This must look before the map is cleared, since afterwards nothing tells whether a frame
    // metric had been fixed.
    for (const auto& [index, valeur] : MetriquesFixees())
        nonClient = nonClient || MetriqueNonClient(index);
    MetriquesFixees().clear();
    // The fixed resolution goes too, and does not by itself cause an announcement.
    PixelsParPouceFixes() = 0;
    if (nonClient)
        Annoncer(ChangementSysteme::MetriquesNonClient);
}

int PixelsParPouce()
{
    // Zero or a negative value passed to DefinirPixelsParPouce therefore hands the choice back to
    // the screen.
    if (PixelsParPouceFixes() > 0)
        return PixelsParPouceFixes();
    if (Ecran() == nullptr)
        return 96;
    const int ppp = int(std::lround(Ecran()->logicalDotsPerInchY()));
    return ppp > 0 ? ppp : 96;
}

void DefinirPixelsParPouce(int valeur)
{
    PixelsParPouceFixes() = valeur;
}

QRect ZoneTravailEcran()
{
    // One fixed dimension is enough to drop the real work area, which would not match the fixed
    // size. The other dimension still comes from the screen, and no room is left for a task bar.
    const bool tailleFixee = MetriquesFixees().count(SM_CXSCREEN) != 0 ||
                             MetriquesFixees().count(SM_CYSCREEN) != 0;
    if (Ecran() == nullptr || tailleFixee)
        return QRect(0, 0, MetriqueSysteme(SM_CXSCREEN), MetriqueSysteme(SM_CYSCREEN));
    return Ecran()->availableGeometry();
}

QColor CouleurSysteme(int index)
{
    // An index outside the table reads as black, and DefinirCouleurSysteme ignores it without an
    // announcement.
    if (index < 0 || index >= int(CouleursActuelles().size()))
        return QColor(0, 0, 0);
    return QColor(CouleursActuelles()[std::size_t(index)]);
}

void DefinirCouleurSysteme(int index, const QColor& couleur)
{
    if (index < 0 || index >= int(CouleursActuelles().size()))
        return;
    // rgb() discards transparency, so the table holds opaque colours.
    CouleursActuelles()[std::size_t(index)] = couleur.rgb();
    Annoncer(ChangementSysteme::Couleurs);
}

void RetablirCouleursSysteme()
{
    // Nothing is announced when the colours are already classic, unlike DefinirCouleurSysteme,
    // which announces even an unchanged colour.
    if (CouleursActuelles() == CouleursClassiques)
        return;
    CouleursActuelles() = CouleursClassiques;
    Annoncer(ChangementSysteme::Couleurs);
}

QColor VersQColor(Couleur c)
{
    // For a system colour the low byte is a table index. Otherwise red is lowest: 0x0080FF gives
    // red 255, green 128, blue 0.
    if (EstCouleurSysteme(c))
        return CouleurSysteme(int(c & 0xFF));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Couleur DepuisQColor(const QColor& c)
{
    // Transparency is lost here, and a system colour that went through VersQColor comes back as
    // its plain RGB value, no longer tied to the table.
    return Couleur(c.red()) | (Couleur(c.green()) << 8) | (Couleur(c.blue()) << 16);
}

QPalette PaletteSysteme()
{
    // The palette is a snapshot: after a colour change it has to be built again.
    const QColor face = CouleurSysteme(COLOR_BTNFACE);
    const QColor ombre = CouleurSysteme(COLOR_BTNSHADOW);
    // Halfway between face and shadow; the classic 192 and 128 give 160.
    const QColor milieu((face.red() + ombre.red()) / 2, (face.green() + ombre.green()) / 2,
                        (face.blue() + ombre.blue()) / 2);
    // The arguments go by position: window text, button, light, dark, mid, text, bright text,
    // base, window. The face colour serves as both button and window.
    QPalette palette(CouleurSysteme(COLOR_WINDOWTEXT), face, CouleurSysteme(COLOR_BTNHIGHLIGHT), ombre, milieu,
                     CouleurSysteme(COLOR_BTNTEXT), CouleurSysteme(COLOR_HIGHLIGHTTEXT), CouleurSysteme(COLOR_WINDOW),
                     face);
    palette.setColor(QPalette::Highlight, CouleurSysteme(COLOR_HIGHLIGHT));
    palette.setColor(QPalette::HighlightedText, CouleurSysteme(COLOR_HIGHLIGHTTEXT));
    palette.setColor(QPalette::Shadow, CouleurSysteme(COLOR_WINDOWFRAME));
    const QColor clair = CouleurSysteme(COLOR_BTNHIGHLIGHT);
    // Halfway between face and highlight, rounded down: 192 and 255 give 223.
    palette.setColor(QPalette::Midlight, QColor((face.red() + clair.red()) / 2, (face.green() + clair.green()) / 2,
                                                (face.blue() + clair.blue()) / 2));
    // The tooltip colours of the time, which the colour table does not hold.
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, CouleurSysteme(COLOR_WINDOWTEXT));
    return palette;
}

} // namespace lexivane
