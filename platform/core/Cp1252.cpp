#include "platform/core/Cp1252.h"

#include <QList>

#include <algorithm>
#include <array>

namespace lexivane {

namespace {

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; 0 marks the five
// bytes that the code page leaves undefined (kept as the C1 control of the
// same value, so every byte survives a round trip).
constexpr std::array<char16_t, 32> TableC1 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t CaractereDe(unsigned char octet)
{
    if (octet >= 0x80 && octet <= 0x9F) {
        const char16_t c = TableC1[octet - 0x80];
        return c != 0 ? c : char16_t(octet);
    }
    return char16_t(octet);
}

} // namespace

std::optional<char> OctetCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (unsigned i = 0; i < TableC1.size(); ++i)
        if (TableC1[i] != 0 ? TableC1[i] == c : c == 0x80 + i)
            return char(0x80 + i);
    return std::nullopt;
}

std::string VersCp1252(const QString& texte)
{
    // Read unit by unit, without a copy of four bytes a character: a memo's
    // text may be 32 MB. A pair of surrogates is one character, which the
    // code page cannot hold, and so is a lone surrogate.
    std::string octets;
    octets.reserve(std::size_t(texte.size()));
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c.isSurrogate()) {
            if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
                ++i;
            octets.push_back('?');
        } else {
            octets.push_back(OctetCp1252(char32_t(c.unicode())).value_or('?'));
        }
    }
    return octets;
}

QString DepuisCp1252(std::string_view octets)
{
    QString texte(qsizetype(octets.size()), Qt::Uninitialized);
    QChar* c = texte.data();
    for (const char octet : octets)
        *c++ = QChar(CaractereDe(static_cast<unsigned char>(octet)));
    return texte;
}

std::string Cp1252VersUtf8(std::string_view octets)
{
    std::string utf8;
    AjouterEnUtf8(utf8, octets);
    return utf8;
}

void AjouterEnUtf8(std::string& sortie, std::string_view octets)
{
    // Plain ASCII reads the same in both: the command line writes many words.
    if (std::all_of(octets.begin(), octets.end(), [](char octet) { return static_cast<unsigned char>(octet) < 0x80; }))
        sortie.append(octets);
    else
        sortie.append(DepuisCp1252(octets).toStdString());
}

std::string Utf8VersCp1252(std::string_view utf8)
{
    return VersCp1252(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

} // namespace lexivane
