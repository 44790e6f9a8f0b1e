#pragma once
// Windows face names mapped, in one table, onto the fonts of this system. The
// screen gets the bitmap faces of the original system where free ones exist;
// paper gets outline faces only, since bitmap faces cannot be embedded in PDF.
#include <QFont>
#include <string>

namespace lexivane {

enum class SupportPolice { Ecran, Papier };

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
