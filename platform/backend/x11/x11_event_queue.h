// Xlib's event queue kept small under a burst of events (another client
// can send thousands at once). A run of pointer moves is read as its last
// move: each move costs the window system a query of the pointer, a round
// trip during which Xlib reads whatever else arrived into its queue. And
// Xlib keeps the nodes of its queue for reuse, as many as it ever held:
// once the queue is empty, the nodes beyond a few dozen are given back,
// and the memory with them.
#pragma once

#include <X11/Xlib.h>

namespace platform {

// Nodes Xlib may keep for reuse: the queue of an ordinary moment, many
// times over.
constexpr int KEPT_EVENT_NODES = 64;

// Call with the event just taken from the queue (XNextEvent): a MotionNotify
// becomes the last of the moves queued right after it, of the same window
// with the same buttons and keys held; and when the queue is then empty,
// the nodes it kept beyond KEPT_EVENT_NODES are given back.
void TrimX11EventQueue(Display* display, XEvent& taken);

}  // namespace platform
