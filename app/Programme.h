#pragma once

namespace lexivane {

// The desktop program: the entry routine, returns when the message loop ends.
int Programme(int argc, char** argv);

} // namespace lexivane
