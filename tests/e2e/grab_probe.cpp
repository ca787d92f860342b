// Tells whether another client holds the keyboard and the pointer: it tries
// to grab each on the root window and lets go at once of what it got.
// Prints "keyboard held" or "keyboard free", then the same for the
// pointer; exits 2 without a display.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const Window root = DefaultRootWindow(display);
  const int keyboard = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (keyboard == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
  const int pointer = XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                                   CurrentTime);
  if (pointer == GrabSuccess) XUngrabPointer(display, CurrentTime);
  std::printf("keyboard %s\npointer %s\n", keyboard == AlreadyGrabbed ? "held" : "free",
              pointer == AlreadyGrabbed ? "held" : "free");
  XCloseDisplay(display);
  return 0;
}
