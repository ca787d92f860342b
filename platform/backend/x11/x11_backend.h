// The backend of an X11 desktop, on Xlib alone; it plays sounds through the
// Sound it is given (the table of backends gives it SDL's audio, from the
// SDL module once a sound is played).
//
// Own windows: the saver and every window in front of it (the password
// prompt, its notice, message boxes, help) are kept out of the window
// manager's hands (override-redirect) and above every other window: one
// that another program unmaps or covers is shown and raised again at once,
// one it moves, resizes or reparents is put back, one it destroys is made
// again. While the saver lives it holds the keyboard and the pointer; keys
// reach the window the window system activated. Its outputs are the
// monitors, and the whole screen as one more while part of it lies on no
// monitor, so that the covers the window system asks for leave nothing
// shown. When RandR changes the screen, the saver's window takes the
// primary monitor again (reported as Moved and Resized) and the outputs
// are said to have changed. Other windows are ordinary desktop windows.
//
// Foreign window (a hack inside a screen saver daemon, or a preview): the
// saver window is drawn into a window another program made, at that
// window's size, with no input, no grabs and no pointer hiding; a new size
// is reported as a Resized event and the window's end as Quit.
//
// Changed rectangles go to the server through MIT-SHM where it has it, and
// nothing waits for the server's answer; waiting blocks on the connection
// and the next deadline together. A lost connection ends the process with
// status 2 (x11_display.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/sound.h"
#include "platform/backend/backend.h"

namespace platform {

struct X11BackendOptions {
  enum class Target {
    OwnWindows,     // windows of our own
    ForeignWindow,  // the window `windowId`
    Root,           // $XSCREENSAVER_WINDOW when set, else the root window
  };
  Target target = Target::OwnWindows;
  std::uint32_t windowId = 0;  // an X window id, for ForeignWindow
};

// Null, with the reason in *error, when no X display opens, its screen
// cannot show our pixels, or the window to draw into does not exist.
//
// Drawing into a foreign window (a hack): the first full-screen window the
// window system makes (the saver's) is that window; the screen's size is
// its size. Run the saver as in /s mode; no input comes.
std::unique_ptr<Backend> CreateX11Backend(const X11BackendOptions& options, std::unique_ptr<Sound> sound,
                                          std::string* error);

// For the table of backends: whether an X display is named here and the
// session is not a Wayland one (whose X server gives no global grab).
bool X11BackendUsable();

}  // namespace platform
