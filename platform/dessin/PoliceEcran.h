#pragma once
// A screen font given as a form gives it: a Windows face and a character
// height in pixels.
#include "platform/dessin/Polices.h"

#include <QFont>

namespace lexivane {

inline QFont PoliceEcran(const char* face, int hauteurCaractere, bool gras = false, bool italique = false)
{
    InstallerPolices();
    return CreerPolice(face, -hauteurCaractere, gras, italique, SupportEcran(), false);
}

} // namespace lexivane
