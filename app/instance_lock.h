// One saver per display: the first saver on a display holds a lock file of
// the Windows directory, named after the machine and the display, for the
// rest of its life (flock, so it goes with the process however it ends). A
// saver started on a second display with the same home folder takes a lock
// of its own and runs; a second saver on the same display is the program's
// second copy, which ends at once.
#pragma once

#include <string>
#include <string_view>

// The lock file's name for a display: the machine's name, then the X
// display (DISPLAY, without its screen number) when there is one, or else
// the Wayland display (WAYLAND_DISPLAY, "wayland-0" when unset), in
// characters a file name may hold.
std::string InstanceLockName(std::string_view machine, std::string_view xDisplay, std::string_view waylandDisplay);

// Takes the lock of the display this process shows on. False, with a line
// on stderr that says why this saver ends, when another process holds it;
// true when this process holds it now, and also when there is no lock to
// take (no Windows directory): then no copy can be told apart from another.
bool TakeInstanceLock();
