/*
 * Brings bytes of uncertain encoding to code page 1252, along with at most one French error
 * message. DecoderTexte looks for a UTF-16 mark, then for UTF-8, and otherwise keeps the bytes as
 * they are. The strict readers Utf8 and Utf16 give a list of code points or nothing, so a single
 * bad sequence rejects the whole text. VersCp1252 then converts that list and counts lines for the
 * message. DecoderOption and DecoderSaisie share the UTF-8 step but pass a fixed wording instead
 * of a line. A result carries text even when Erreur is set.
 */
#include "platform/core/DecodageTexte.h"

#include "platform/core/Cp1252.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace lexivane {

namespace {

constexpr std::string_view MarqueOrdre = "\xEF\xBB\xBF";
constexpr std::string_view MarqueOrdre16Petit = "\xFF\xFE";
constexpr std::string_view MarqueOrdre16Gros = "\xFE\xFF";

// The characters of strict UTF-8 (no overlong form, no surrogate, nothing
// past U+10FFFF); nothing when the bytes are not UTF-8.
std::optional<std::vector<char32_t>> Utf8(std::string_view octets)
{
    std::vector<char32_t> caracteres;
    caracteres.reserve(octets.size());
    for (std::size_t i = 0; i < octets.size();) {
        const auto o = static_cast<unsigned char>(octets[i]);
        int suite = 0;
        char32_t c = 0;
        // The smallest code point that needs this many bytes. E0 80 80 has the right shape but
        // gives 0, below 0x800, so the check after the loop refuses it as overlong.
        char32_t minimum = 0;
        if (o < 0x80) {
            c = o;
        } else if (o >= 0xC2 && o <= 0xDF) {
            // The range starts at C2 because C0 and C1 could only begin overlong forms of ASCII.
            suite = 1, c = o & 0x1F, minimum = 0x80;
        } else if (o >= 0xE0 && o <= 0xEF) {
            suite = 2, c = o & 0x0F, minimum = 0x800;
        } else if (o >= 0xF0 && o <= 0xF4) {
            // F4 can still go too far: F4 90 80 80 gives 0x110000, which only the upper bound
            // below refuses.
            suite = 3, c = o & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // The index of the last continuation byte must lie inside the input, or the loop below
        // would read past its end.
        if (i + std::size_t(suite) >= octets.size() && suite > 0)
            return std::nullopt;
        for (int k = 1; k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(octets[i + std::size_t(k)]);
            if ((s & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
            // 0xE9, "é".
            c = (c << 6) | (s & 0x3F);
        }
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        caracteres.push_back(c);
        i += std::size_t(suite) + 1;
    }
    return caracteres;
}

std::string EnUtf8(char32_t c)
{
    // Does no checking of its own: the code points come from Utf8 or Utf16, which let no surrogate
    // through. U+03B1 takes the two-byte branch and gives CE B1.
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// `ou` says where the character stands, for example "Le fichier F contient
// à la ligne 3"; -1 for the line: a single value with no lines.
std::string MessageHorsPage(const std::string& ou, char32_t c)
{
    // The longest code, "U+10FFFF", takes nine bytes with its final NUL.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    // A hexadecimal escape runs on through every hexadecimal digit after it. If an edit puts a
    // digit or a letter from a to f right after one, the literal must be split there.
    return ou + " le caract\xC3\xA8re \xC2\xAB " + EnUtf8(c) + " \xC2\xBB (" + code
        + ") qu'une grille ne peut pas contenir : seuls les caract\xC3\xA8res de la page de code 1252 y ont place.";
}

std::string DansLeFichier(const std::string& fichier, int ligne)
{
    return "Le fichier " + fichier + " contient \xC3\xA0 la ligne " + std::to_string(ligne);
}

// The characters of UTF-16 in the given byte order, surrogate pairs joined;
// nothing when the bytes are not UTF-16.
std::optional<std::vector<char32_t>> Utf16(std::string_view octets, bool grosBoutiste)
{
    if (octets.size() % 2 != 0)
        return std::nullopt;
    // Reads two bytes from i, so it relies on the even length checked above and on i staying even.
    // The bytes 41 00 give 0x0041 in little-endian order.
    const auto unite = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(octets[i]);
        const auto b = static_cast<unsigned char>(octets[i + 1]);
        return char32_t(grosBoutiste ? (a << 8 | b) : (b << 8 | a));
    };
    std::vector<char32_t> caracteres;
    caracteres.reserve(octets.size() / 2);
    for (std::size_t i = 0; i < octets.size(); i += 2) {
        char32_t c = unite(i);
        // A low surrogate is consumed with its high one below, so one met here stands alone.
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 3 >= octets.size())
                return std::nullopt;
            const char32_t bas = unite(i + 2);
            if (bas < 0xDC00 || bas > 0xDFFF)
                return std::nullopt;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (bas - 0xDC00);
            // Steps over the low surrogate; the loop's own step covers the high one.
            i += 2;
        }
        caracteres.push_back(c);
    }
    return caracteres;
}

// Code page 1252 of UTF-8 characters; lines are counted as a memo ends them
// (CR, LF, CR LF).
TexteDecode VersCp1252(const std::vector<char32_t>& caracteres, const std::function<std::string(int ligne)>& ou)
{
    TexteDecode decode;
    decode.Texte.reserve(caracteres.size());
    int ligne = 1;
    for (std::size_t i = 0; i < caracteres.size(); ++i) {
        const char32_t c = caracteres[i];
        if (c == U'\n' || (c == U'\r' && (i + 1 == caracteres.size() || caracteres[i + 1] != U'\n')))
            ++ligne;
        const std::optional<char> octet = OctetCp1252(c);
        // Only the first such character is reported; later ones still become "?".
        if (!octet && decode.Erreur.empty())
            decode.Erreur = MessageHorsPage(ou(ligne), c);
        decode.Texte.push_back(octet.value_or('?'));
    }
    return decode;
}

bool AUnCaractereMultiOctet(std::string_view octets)
{
    for (const char o : octets)
        if (static_cast<unsigned char>(o) >= 0x80)
            return true;
    return false;
}

} // namespace

TexteDecode DecoderTexte(std::string_view octets, const std::string& fichier)
{
    const auto ou = [&](int ligne) { return DansLeFichier(fichier, ligne); };
    for (const bool grosBoutiste : {false, true}) {
        const std::string_view marque16 = grosBoutiste ? MarqueOrdre16Gros : MarqueOrdre16Petit;
        if (!octets.starts_with(marque16))
            continue;
        if (const auto caracteres = Utf16(octets.substr(marque16.size()), grosBoutiste))
            return VersCp1252(*caracteres, ou);
        // The bytes go back whole, mark included, since no decoding succeeded.
        return {std::string(octets), "Le fichier " + fichier + " commence comme un texte UTF-16 mais n'en est pas un."};
    }
    // substr stops at the end of a shorter input, so an empty or two-byte file simply has no mark.
    const bool marque = octets.substr(0, MarqueOrdre.size()) == MarqueOrdre;
    if (marque)
        octets.remove_prefix(MarqueOrdre.size());
    // Without a mark, the bytes themselves decide: C3 A9 is valid UTF-8 and becomes the single
    // byte E9, while E9 followed by a line end is not and falls through to the last return.
    if (marque || AUnCaractereMultiOctet(octets)) {
        if (const auto caracteres = Utf8(octets))
            return VersCp1252(*caracteres, ou);
        if (marque) {
            // Announced as UTF-8 but broken: read as code page 1252 all the
            // same, and say so, rather than guess letters.
            return {std::string(octets),
                    "Le fichier " + fichier + " commence comme un texte UTF-8 mais n'en est pas un."};
        }
    }
    // Reached by plain ASCII and by unmarked bytes that are not valid UTF-8; both are kept byte
    // for byte, without a message.
    return {std::string(octets), {}};
}

TexteDecode DecoderOption(std::string_view octets, const std::string& option)
{
    if (!AUnCaractereMultiOctet(octets))
        return {std::string(octets), {}};
    return DecoderSaisie(octets, "L'option " + option + " contient");
}

TexteDecode DecoderSaisie(std::string_view utf8, const std::string& ou)
{
    // The line number is ignored, as the caller's wording already says where the value was typed.
    if (const auto caracteres = Utf8(utf8))
        return VersCp1252(*caracteres, [&](int) { return ou; });
    // Bytes that are not UTF-8 are taken as code page 1252 already, which is not an error.
    return {std::string(utf8), {}};
}

} // namespace lexivane
