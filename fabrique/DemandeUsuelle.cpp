/*
 * Builds a request with the shared deadline, drawing a seed from std::random_device when none is
 * given.
 */
#include "fabrique/DemandeUsuelle.h"

#include <random>

namespace lexivane {

DemandeFabrique DemandeUsuelle(std::optional<std::uint32_t> graine)
{
    DemandeFabrique demande;
    demande.Graine = graine ? *graine : std::random_device{}();
    demande.Delai = DelaiFabrique;
    return demande;
}

} // namespace lexivane
