// X protocol errors of SDL's X11 driver, which Xlib's default handler turns
// into the end of the program: they are reported on stderr instead, and the
// program goes on. Xlib's handler is one for the whole process.
#pragma once

namespace platform {

// Does nothing unless SDL's video runs on X11.
void ReportX11ErrorsAndGoOn();

}  // namespace platform
