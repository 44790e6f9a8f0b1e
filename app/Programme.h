#pragma once

namespace lexivane {

// The desktop program: the entry routine, returns when the message loop ends.
// A grid file named among the arguments is opened in place of the last one.
int Programme(int argc, char** argv);

} // namespace lexivane
