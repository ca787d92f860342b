// The end of the program when its display goes away (the X server ends, a
// logout): one line on stderr and exit status 2, the status for "no
// display". Nothing else runs on the way out, no exit handler or static
// destructor: each of those would talk to the lost display again, and
// Xlib's own way out, which runs them, can spin there for good.
#pragma once

#include <string>

namespace platform {

// "<application>: lost the display <name>" (its name as the desktop gives it).
[[noreturn]] void EndForLostDisplay(const std::string& displayName);

}  // namespace platform
