/*
 * Checks how a text is cut into lines and how lines are joined again.
 */
#include "engine/Lignes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexivane {
namespace {

struct CasLignes {
    const char* texte;
    std::vector<std::string> lignes;
};

TEST(DecouperLignes, FinsDeLigneCommeUnMemo)
{
    const CasLignes cas[] = {
        {"", {}},
        {"ABC", {"ABC"}},
        {"ABC\r\nDEF\r\n", {"ABC", "DEF"}},
        {"A\rB\nC\r\nD", {"A", "B", "C", "D"}},
        {"\r\n", {""}},
        {"A\n\nB", {"A", "", "B"}},
        {"A\r\r\nB", {"A", "", "B"}},
    };
    // CR, LF and CR LF each end one line: "A\r\r\nB" has two ends, hence an empty line between A
    // and B.
    for (const auto& c : cas)
        EXPECT_EQ(DecouperLignes(c.texte), c.lignes) << c.texte;
    EXPECT_EQ(JoindreLignes({"A", "", "B"}), "A\r\n\r\nB");
}

} // namespace
} // namespace lexivane
