#include "platform/backend/x11/x11_event_queue.h"

// The queue's spare nodes are Xlib's own (Display::qfree, a list of
// malloc'd nodes that Xlib frees only when the display closes); Xlibint.h
// is Xlib's header for such code.
#include <X11/Xlibint.h>
#include <malloc.h>

#include <cstdlib>

namespace platform {

namespace {

bool ContinuesRun(const XEvent& next, const XMotionEvent& motion) {
  return next.type == MotionNotify && next.xmotion.window == motion.window && next.xmotion.state == motion.state;
}

void TakeLastOfMotionRun(Display* display, XEvent& event) {
  while (XEventsQueued(display, QueuedAlready) > 0) {
    XEvent next;
    XPeekEvent(display, &next);
    if (!ContinuesRun(next, event.xmotion)) return;
    XNextEvent(display, &event);
  }
}

// Frees the spare nodes after the first KEPT_EVENT_NODES; true when it did.
bool FreeSpareNodes(Display* display) {
  LockDisplay(display);
  _XQEvent* node = display->qfree;
  for (int kept = 1; node != nullptr && kept < KEPT_EVENT_NODES; ++kept) node = node->next;
  const bool freed = node != nullptr && node->next != nullptr;
  if (node != nullptr) {
    _XQEvent* spare = node->next;
    node->next = nullptr;
    while (spare != nullptr) {
      _XQEvent* next = spare->next;
      std::free(spare);
      spare = next;
    }
  }
  UnlockDisplay(display);
  return freed;
}

}  // namespace

void TrimX11EventQueue(Display* display, XEvent& taken) {
  if (taken.type == MotionNotify) TakeLastOfMotionRun(display, taken);
  if (XEventsQueued(display, QueuedAlready) > 0) return;
  if (FreeSpareNodes(display)) malloc_trim(0);  // the freed nodes lie all over the heap
}

}  // namespace platform
