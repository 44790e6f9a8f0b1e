#pragma once
// The placement as an exact cover: every cell is covered by a word or left
// for the mystery word, and the search always settles first the cell that
// has the fewest ways left to be settled. It backtracks, and starts again with
// a fresh order after a growing number of steps.
#include "fabrique/Placement.h"

#include <functional>

namespace lexivane {

enum class IssueRecherche {
    Trouvee,     // every word of the grid occurs once
    Impossible,  // the whole search ran: these words cannot fill this size
    Arretee,     // the step budget ran out, or `arreter` said so
};

struct Recouvrement {
    IssueRecherche Issue = IssueRecherche::Arretee;
    std::optional<GrilleFabriquee> Grille;
    long Etapes = 0;  // the steps it took
};

// `etapes` bounds the work in steps of the search, never in time, so that a
// seed gives the same grid on any machine; `arreter` is asked now and then
// and stops the search when it answers true.
Recouvrement Recouvrir(const Reserve& reserve, std::uint32_t graine, long etapes,
                       const std::function<bool()>& arreter);

} // namespace lexivane
