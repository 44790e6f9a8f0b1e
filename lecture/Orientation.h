#pragma once
// Which way up a page lies. A sheet fed sideways into a scanner or
// photographed upside down shows the same lattice of letters, so the grid is
// found alike; only the letters tell: read upright, most of them look like
// a capital, turned they mostly do not.
#include "lecture/Treillis.h"

#include <opencv2/core.hpp>

namespace lexivane {

// The quarter turns clockwise that the page `gris`, whose grid is
// `treillis`, was given: 0 when it lies upright, 1 to 3 when it must be
// turned back as many quarter turns anticlockwise.
int QuartsDeTour(const cv::Mat& gris, const Treillis& treillis);

} // namespace lexivane
