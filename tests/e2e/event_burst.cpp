// Bursts of synthetic X events, as another client can send them.
//
//   event_burst queue            reads a burst sent to a window of its own
//                                the way the Xlib backend reads: a run of
//                                20000 moves comes as its last move, 5000
//                                key presses come one by one, and Xlib keeps
//                                no more than KEPT_EVENT_NODES spare nodes
//                                afterwards. Prints what it saw; exit 0 or 1.
//   event_burst send WINDOW N    sends N pointer moves to WINDOW at once.
//
// Exit status 2 without a display.
#include "platform/backend/x11/x11_event_queue.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int MOVES = 20000;
constexpr int KEYS = 5000;

XEvent Motion(Display* display, Window window, int x) {
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xmotion.type = MotionNotify;
  event.xmotion.window = window;
  event.xmotion.root = DefaultRootWindow(display);
  event.xmotion.x = event.xmotion.x_root = x;
  event.xmotion.y = event.xmotion.y_root = 100;
  event.xmotion.same_screen = True;
  return event;
}

XEvent KeyPressOf(Display* display, Window window) {
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xkey.type = KeyPress;
  event.xkey.window = window;
  event.xkey.root = DefaultRootWindow(display);
  event.xkey.keycode = XKeysymToKeycode(display, XK_a);
  event.xkey.same_screen = True;
  return event;
}

void SendMoves(Display* display, Window window, int count) {
  for (int i = 0; i < count; ++i) {
    XEvent event = Motion(display, window, 100 + i % 200);
    XSendEvent(display, window, True, PointerMotionMask, &event);
  }
}

int SpareNodes(Display* display) {
  int count = 0;
  for (const _XQEvent* node = display->qfree; node != nullptr; node = node->next) ++count;
  return count;
}

// Takes events as the backend does until the queue is empty; how many.
int TakeAll(Display* display, XEvent* last) {
  int taken = 0;
  while (XEventsQueued(display, QueuedAlready) > 0) {
    XNextEvent(display, last);
    platform::TrimX11EventQueue(display, *last);
    ++taken;
  }
  return taken;
}

int Queue(Display* display) {
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XSelectInput(display, window, PointerMotionMask | KeyPressMask);
  SendMoves(display, window, MOVES);
  XSync(display, False);
  std::printf("%d moves queued\n", XQLength(display));
  XEvent last;
  const int moves = TakeAll(display, &last);
  std::printf("taken as %d, the last at x %d; %d spare nodes kept\n", moves, last.xmotion.x, SpareNodes(display));
  if (moves != 1 || last.xmotion.x != 100 + (MOVES - 1) % 200) return 1;
  if (SpareNodes(display) > platform::KEPT_EVENT_NODES) return 1;

  for (int i = 0; i < KEYS; ++i) {
    XEvent event = KeyPressOf(display, window);
    XSendEvent(display, window, False, KeyPressMask, &event);
  }
  XSync(display, False);
  const int keys = TakeAll(display, &last);
  std::printf("%d key presses taken one by one; %d spare nodes kept\n", keys, SpareNodes(display));
  return keys == KEYS && SpareNodes(display) <= platform::KEPT_EVENT_NODES ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  int status = 1;
  if (argc == 2 && std::strcmp(argv[1], "queue") == 0) {
    status = Queue(display);
  } else if (argc == 4 && std::strcmp(argv[1], "send") == 0) {
    SendMoves(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]));
    XSync(display, False);
    status = 0;
  }
  XCloseDisplay(display);
  return status;
}
