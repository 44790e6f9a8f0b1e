#pragma once
// Upper case in code page 1252, accents kept: the letters of a made grid.
#include <string>

namespace lexivane {

// A to Z, the accented capitals, Š, Œ, Ž and Ÿ.
bool EstMajuscule(unsigned char c);

// Lower-case letters become their capitals (é → É, œ → Œ, ÿ → Ÿ); ß and every
// other byte stay as they are.
std::string EnMajuscules(const std::string& texte);

} // namespace lexivane
