#pragma once
// Screen fonts of the auxiliary windows, given as the forms give them: a
// Windows face and a character height in pixels.
#include "platform/gui/Polices.h"

#include <QFont>

namespace lexivane {

inline QFont PoliceForme(const char* face, int hauteurCaractere, bool gras = false, bool italique = false)
{
    InstallerPolices();
    return CreerPolice(face, -hauteurCaractere, gras, italique, SupportPolice::Ecran, false);
}

} // namespace lexivane
