/*
 * Checks the conversions between code page 1252 bytes, QString and UTF-8, both ways, and the "?"
 * that replaces a character the page lacks.
 */
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(Cp1252, TousLesOctetsFontLAllerRetour)
{
    std::string tous;
    // Includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which the code page gives no character: they
    // too must survive the round trip.
    for (int i = 0; i < 256; ++i)
        tous.push_back(char(i));
    const QString texte = DepuisCp1252(tous);
    ASSERT_EQ(texte.size(), 256);
    EXPECT_EQ(VersCp1252(texte), tous);
}

TEST(Cp1252, LaPlage80A9FSuitLaPageDeCode)
{
    struct Cas { unsigned char octet; char16_t caractere; };
    const Cas cas[] = {{0x80, u'€'}, {0x8C, u'Œ'}, {0x92, u'’'}, {0x96, u'–'}, {0x9C, u'œ'},
                       {0x9F, u'Ÿ'}, {0xE9, u'é'}, {0xC7, u'Ç'}, {0xA0, u'\u00A0'}};
    for (const auto& c : cas) {
        EXPECT_EQ(DepuisCp1252(std::string(1, char(c.octet))), QString(QChar(c.caractere))) << int(c.octet);
        EXPECT_EQ(VersCp1252(QString(QChar(c.caractere))), std::string(1, char(c.octet))) << int(c.octet);
    }
}

TEST(Cp1252, UnCaractereHorsDeLaPageDevientUnPointDInterrogation)
{
    // U+1F600 takes two UTF-16 units in a QString but must give a single "?".
    EXPECT_EQ(VersCp1252(QStringLiteral("a\u0416b\U0001F600c")), "a?b?c");
    EXPECT_EQ(Utf8VersCp1252("ÉTÉ"), "\xC9T\xC9");
    EXPECT_EQ(Cp1252VersUtf8("\xC9T\xC9 \x80"), "ÉTÉ €");
}

} // namespace
} // namespace lexivane
