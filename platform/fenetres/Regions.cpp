/*
 * Keeps regions in one process-wide table under integer handles, so that a region can travel as a
 * message parameter.
 */
#include "platform/fenetres/Regions.h"

#include <map>

namespace lexivane {

namespace {

struct TableRegions {
    std::map<ParamW, QRegion> regions;
    // Far from the small values (0, 1) the original passed for "no region".
    ParamW suivante = 0x52470000;
};

TableRegions& Table()
{
    static TableRegions table;
    return table;
}

} // namespace

ParamW CreerRegion(const QRegion& region)
{
    TableRegions& table = Table();
    const ParamW poignee = table.suivante;
    // Deletion does not give a number back, so a stale handle finds nothing rather than a newer
    // region.
    table.suivante += 4;
    table.regions.emplace(poignee, region);
    return poignee;
}

const QRegion* RegionDe(ParamW poignee)
{
    const auto trouve = Table().regions.find(poignee);
    // Points into the map: valid until this handle is deleted.
    return trouve != Table().regions.end() ? &trouve->second : nullptr;
}

void SupprimerRegion(ParamW poignee)
{
    Table().regions.erase(poignee);
}

} // namespace lexivane
