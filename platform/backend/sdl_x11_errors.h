// Xlib's handlers for SDL's X11 driver, which are one for the whole
// process. X protocol errors, which Xlib's default handler turns into the
// end of the program, are reported on stderr instead (each kind once, then
// its count), and the program goes on. A lost connection to the X server ends the program in one line with
// status 2 (platform/core/lost_display.h).
#pragma once

namespace platform {

// Does nothing unless SDL's video runs on X11.
void ReportX11ErrorsAndGoOn();

}  // namespace platform
