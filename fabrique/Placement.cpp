/*
 * Finds the words that cannot share a grid by testing pairs for containment, forwards and
 * reversed.
 */
#include "fabrique/Placement.h"

namespace lexivane {

std::string Envers(const std::string& s)
{
    return {s.rbegin(), s.rend()};
}

std::vector<std::vector<int>> Incompatibles(const std::vector<std::string>& mots)
{
    std::vector<std::vector<int>> incompatibles(mots.size());
    for (std::size_t i = 0; i < mots.size(); ++i)
        for (std::size_t j = 0; j < mots.size(); ++j)
            if (i != j && mots[i].size() <= mots[j].size()
                && (mots[j].find(mots[i]) != std::string::npos || mots[j].find(Envers(mots[i])) != std::string::npos)) {
                // ROMA and AMOR, equal in length, match in both orders, so each lists the other
                // twice; counts raised through these lists must be lowered through them too.
                incompatibles[i].push_back(int(j));
                incompatibles[j].push_back(int(i));
            }
    return incompatibles;
}

} // namespace lexivane
