// Tells whether another client holds the keyboard and the pointer: it tries
// to grab each on the root window and lets go at once of what it got.
// Prints "keyboard held" or "keyboard free", then the same for the
// pointer; exits 2 without a display.
//
//   grab_probe           the test
//   grab_probe --hold    grabs both itself, prints "holding" once it has
//                        them, and keeps them until its input ends
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

int GrabKeyboard(Display* display) {
  return XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
}

int GrabPointer(Display* display) {
  return XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                      None, CurrentTime);
}

int Probe(Display* display) {
  const int keyboard = GrabKeyboard(display);
  if (keyboard == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
  const int pointer = GrabPointer(display);
  if (pointer == GrabSuccess) XUngrabPointer(display, CurrentTime);
  std::printf("keyboard %s\npointer %s\n", keyboard == AlreadyGrabbed ? "held" : "free",
              pointer == AlreadyGrabbed ? "held" : "free");
  return 0;
}

int Hold(Display* display) {
  if (GrabKeyboard(display) != GrabSuccess || GrabPointer(display) != GrabSuccess) return 1;
  XSync(display, False);
  std::printf("holding\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const bool hold = argc > 1 && std::strcmp(argv[1], "--hold") == 0;
  const int status = hold ? Hold(display) : Probe(display);
  XCloseDisplay(display);
  return status;
}
