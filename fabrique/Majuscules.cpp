/*
 * Works on code page 1252 byte values alone, so the result does not depend on the locale.
 */
#include "fabrique/Majuscules.h"

namespace lexivane {

bool EstMajuscule(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C
        || c == 0x8E || c == 0x9F;
}

std::string EnMajuscules(const std::string& texte)
{
    std::string majuscules = texte;
    for (char& octet : majuscules) {
        const auto c = static_cast<unsigned char>(octet);
        // 0xE9 (é) less 0x20 gives 0xC9 (É); 0xF7, the division sign, would otherwise turn into
        // 0xD7, the multiplication sign.
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            octet = char(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            octet = char(c - 0x10);  // š œ ž
        else if (c == 0xFF)
            octet = char(0x9F);  // ÿ
    }
    return majuscules;
}

} // namespace lexivane
