#pragma once
// Regions passed in message parameters, as handles: a message parameter that
// is no region handle (0, 1, anything else) is told apart from one that is.
#include "platform/fenetres/Messages.h"

#include <QRegion>

namespace lexivane {

ParamW CreerRegion(const QRegion& region);
// The region behind a handle; nullptr when the value is not a live region.
const QRegion* RegionDe(ParamW poignee);
void SupprimerRegion(ParamW poignee);

// A region handle that is deleted when it goes out of scope.
class RegionTemporaire {
public:
    explicit RegionTemporaire(const QRegion& region) : poignee_(CreerRegion(region)) {}
    ~RegionTemporaire() { SupprimerRegion(poignee_); }
    RegionTemporaire(const RegionTemporaire&) = delete;
    RegionTemporaire& operator=(const RegionTemporaire&) = delete;
    ParamW Poignee() const { return poignee_; }

private:
    ParamW poignee_;
};

} // namespace lexivane
