#pragma once
// Windows face names mapped, in one table, onto the fonts of this system. The
// screen gets the bitmap faces of the original system where free ones exist;
// paper gets outline faces only, since bitmap faces cannot be embedded in PDF.
// A screen scaled by a factor other than 1 (a HiDPI screen, QT_SCALE_FACTOR)
// gets outline faces too, sized to the bitmap faces' metrics: a bitmap face
// cannot grow, and Qt would draw it at its own size with scaled spacing.
#include <QFont>
#include <string>

class QPaintDevice;

namespace lexivane {

enum class SupportPolice { Ecran, EcranAgrandi, Papier };

// The support of the screen's widgets: EcranAgrandi when the screen's device
// pixel ratio is not 1.
SupportPolice SupportEcran();
// The screen support for drawing on this device: a picture drawn at one
// pixel per pixel keeps the bitmap faces, whatever the screen.
SupportPolice SupportEcranPour(const QPaintDevice* appareil);

// Loads the bitmap faces and pins the substitutions. Safe to call again; needs
// a QGuiApplication.
void InstallerPolices();

// A font as the original platform's font mapper gave it. `hauteur` follows the
// sign rule of a Windows font height: positive is the character-cell height
// (ascent plus descent) in pixels, negative the character height (the em) in
// pixels. The result has a pixel size, so it keeps its size on any device.
QFont CreerPolice(const std::string& nomWindows, int hauteur, bool gras, bool italique,
                  SupportPolice support, bool lisser);

// The family that stands for a Windows face on the given support.
QString FamillePolice(const std::string& nomWindows, SupportPolice support);

} // namespace lexivane
