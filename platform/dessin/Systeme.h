#pragma once
// System metrics and system colours with the classic values the program was
// drawn for, whatever the desktop theme. The screen size and the pixels per
// inch come from the primary screen unless a test or a setting pins them.
#include <QColor>
#include <QPalette>
#include <QRect>
#include <cstdint>
#include <functional>

namespace lexivane {

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXMINTRACK = 34;
constexpr int SM_CYMINTRACK = 35;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;

int MetriqueSysteme(int index);
// Pins a metric (the screen size, the frame or caption size). The frames are
// told through WM_SETTINGCHANGE with SPI_SETNONCLIENTMETRICS when a
// non-client metric changes.
void DefinirMetriqueSysteme(int index, int valeur);
// Back to the classic values and the real screen.
void RetablirMetriquesSysteme();

// Pixels per inch of the screen (96 on the classic system).
int PixelsParPouce();
void DefinirPixelsParPouce(int valeur);

// The available area of the screen (without panels), in screen coordinates.
QRect ZoneTravailEcran();

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;

QColor CouleurSysteme(int index);
// Changes a system colour; every window gets WM_SYSCOLORCHANGE.
void DefinirCouleurSysteme(int index, const QColor& couleur);

// A Qt palette made of the system colours, for Qt's own dialogs and controls.
QPalette PaletteSysteme();
void RetablirCouleursSysteme();

// A colour of the form framework: 0x00BBGGRR, or a system colour index with
// the top bit set.
using Couleur = std::uint32_t;
constexpr Couleur clBlack = 0x000000;
constexpr Couleur clWhite = 0xFFFFFF;
constexpr Couleur clSilver = 0xC0C0C0;
constexpr Couleur clGray = 0x808080;
constexpr Couleur clBlue = 0xFF0000;
constexpr Couleur clRed = 0x0000FF;
constexpr Couleur clWindowText = 0x80000000 | COLOR_WINDOWTEXT;
constexpr Couleur clBtnFace = 0x80000000 | COLOR_BTNFACE;
constexpr Couleur clBtnShadow = 0x80000000 | COLOR_BTNSHADOW;
constexpr Couleur clBtnHighlight = 0x80000000 | COLOR_BTNHIGHLIGHT;
constexpr Couleur clAppWorkSpace = 0x80000000 | COLOR_APPWORKSPACE;

constexpr bool EstCouleurSysteme(Couleur c)
{
    return (c & 0x80000000u) != 0;
}
// System colours are read now; others are taken as RGB.
QColor VersQColor(Couleur c);
Couleur DepuisQColor(const QColor& c);

// What changed in the system table. The drawing layer only announces it; the
// window layer registers the one listener that tells every window.
enum class ChangementSysteme { Couleurs, MetriquesNonClient };
using EcouteurChangementSysteme = std::function<void(ChangementSysteme)>;
void InstallerEcouteurChangementSysteme(EcouteurChangementSysteme ecouteur);

} // namespace lexivane
