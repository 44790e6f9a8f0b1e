/*
 * Feeds raw bytes to DecoderTexte and compares the code page 1252 text and the message it returns.
 * Strict UTF-8 is converted, and bytes that are not valid UTF-8 are kept as code page 1252. A
 * character outside the page becomes "?" and is reported, but the text is still returned.
 */
#include "platform/core/DecodageTexte.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct CasDecodage {
    const char* nom;
    std::string octets;
    std::string texte;   // code page 1252
    std::string erreur;  // empty when none
};

class DecodageTexte : public ::testing::TestWithParam<CasDecodage> {};

TEST_P(DecodageTexte, Cp1252OuUtf8)
{
    const TexteDecode decode = DecoderTexte(GetParam().octets, "/g/x.QVM");
    EXPECT_EQ(decode.Texte, GetParam().texte);
    EXPECT_EQ(decode.Erreur, GetParam().erreur);
}

// The two ends of the expected message; each case puts the line number, the character and its code
// point between them. The message is UTF-8, unlike the decoded text.
const std::string HorsPage = "Le fichier /g/x.QVM contient \xC3\xA0 la ligne ";
const std::string Explication =
    ") qu'une grille ne peut pas contenir : seuls les caract\xC3\xA8res de la page de code 1252 y ont place.";

INSTANTIATE_TEST_SUITE_P(Cas, DecodageTexte, ::testing::Values(
    CasDecodage{"Ascii", "CHAT\r\nCHIEN\r\n", "CHAT\r\nCHIEN\r\n", ""},
    CasDecodage{"Cp1252", "\xC9T\xC9\r\n\x8C" "UF\x80", "\xC9T\xC9\r\n\x8C" "UF\x80", ""},
    CasDecodage{"Utf8", "\xC3\x89T\xC3\x89\r\n\xC5\x92UF\xE2\x82\xAC", "\xC9T\xC9\r\n\x8C" "UF\x80", ""},
    CasDecodage{"MarqueEtAscii", "\xEF\xBB\xBF" "CHAT\n", "CHAT\n", ""},
    CasDecodage{"MarqueEtUtf8", "\xEF\xBB\xBF\xC3\x89T\xC3\x89", "\xC9T\xC9", ""},
    // Byte sequences that strict UTF-8 refuses: the text is code page 1252.
    CasDecodage{"Surlong", "A\xC0\xA9", "A\xC0\xA9", ""},
    CasDecodage{"Tronque", "CAF\xC3", "CAF\xC3", ""},
    CasDecodage{"Surrogat", "\xED\xA0\x80", "\xED\xA0\x80", ""},
    CasDecodage{"MarqueSeuleEnCp1252", "\xEF\xBB", "\xEF\xBB", ""},
    CasDecodage{"HorsPageLigne4", "A\r\nB\rC\n\xE2\x98\x83\xC3\x89\n\xE2\x98\x83", "A\r\nB\rC\n?\xC9\n?",
                HorsPage + "4 le caract\xC3\xA8re \xC2\xAB \xE2\x98\x83 \xC2\xBB (U+2603" + Explication},
    CasDecodage{"HorsPageLettrePolonaise", "\xC5\x81" "\xC3\xB3" "d\xC5\xBA", "?\xF3" "d?",
                HorsPage + "1 le caract\xC3\xA8re \xC2\xAB \xC5\x81 \xC2\xBB (U+0141" + Explication},
    CasDecodage{"HorsPageHorsPlanDeBase", "\xF0\x9F\x98\x80", "?",
                HorsPage + "1 le caract\xC3\xA8re \xC2\xAB \xF0\x9F\x98\x80 \xC2\xBB (U+1F600" + Explication},
    CasDecodage{"MarqueMaisPasUtf8", "\xEF\xBB\xBF\xC9T\xC9", "\xC9T\xC9",
                "Le fichier /g/x.QVM commence comme un texte UTF-8 mais n'en est pas un."}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace lexivane
