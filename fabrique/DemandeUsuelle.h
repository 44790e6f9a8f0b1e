#pragma once
// The request the command line and the window's form both send the maker:
// the same deadline and the same seed rule, so that the same choices make
// the same grid, or fail with the same message, wherever they are made.
#include "fabrique/Fabrication.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace lexivane {

// A request that cannot be met ends in a minute, whatever the size.
inline constexpr std::chrono::seconds DelaiFabrique{60};

// The deadline set, and the seed given or, when none, a fresh one; the rest
// is the maker's default.
DemandeFabrique DemandeUsuelle(std::optional<std::uint32_t> graine);

} // namespace lexivane
