#pragma once
// The form framework's cursor identifiers, and the Qt shapes that show them.
#include <Qt>

namespace lexivane {

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crHourGlass = -11;

Qt::CursorShape FormeCurseur(TCursor curseur);

// The cursor the system shows over a border or corner of a sizeable window
// for a hit-test code; the arrow elsewhere.
TCursor CurseurPourCode(int codeTest);

} // namespace lexivane
