#include "platform/backend/x11/x11_guard.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/application_name.h"
#include "platform/core/milliseconds.h"

namespace platform {

namespace {

constexpr unsigned int POINTER_EVENTS = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

const char* GrabFailure(int status) {
  switch (status) {
    case AlreadyGrabbed:
      return "another program holds it";
    case GrabFrozen:
      return "another program froze it";
    case GrabNotViewable:
      return "its window is not on the screen";
    default:
      return "the server refused";
  }
}

}  // namespace

X11Guard::~X11Guard() {
  ungrab();
  if (watchingRoot_) XSelectInput(display_.get(), display_.root(), NoEventMask);
}

void X11Guard::guard(::Window window, bool base) {
  stack_.insert(base ? stack_.begin() : stack_.end(), Guarded{window, base});
  watchRoot();
}

// Every window another program maps or restacks is seen, so that the
// guarded ones can come above it again.
void X11Guard::watchRoot() {
  if (watchingRoot_) return;
  watchingRoot_ = true;
  XSelectInput(display_.get(), display_.root(), SubstructureNotifyMask);
}

void X11Guard::hold(::Window window, bool pointer) {
  holders_.push_back(Holder{window, pointer});
  if (holder()->id != grabbedBy_) grabDue_ = true;
}

void X11Guard::release(::Window window) {
  std::erase_if(stack_, [window](const Guarded& g) { return g.id == window; });
  std::erase_if(holders_, [window](const Holder& h) { return h.id == window; });
  if (window == grabbedBy_) ungrab();
  grabDue_ = holder() != nullptr && holder()->id != grabbedBy_;
  if (stack_.empty() && watchingRoot_) {
    XSelectInput(display_.get(), display_.root(), NoEventMask);
    watchingRoot_ = false;
  }
}

void X11Guard::replaced(::Window before, ::Window now) {
  if (Guarded* g = find(before)) {
    g->id = now;
    g->mapped = false;
    restackDue_ = true;
  }
  for (Holder& h : holders_) {
    if (h.id == before) h.id = now;
  }
  if (grabbedBy_ == before) {
    keyboard_ = pointer_ = false;
    grabbedBy_ = None;
  }
  grabDue_ = holder() != nullptr && holder()->id != grabbedBy_;
}

void X11Guard::shown(::Window window, bool visible) {
  Guarded* g = find(window);
  if (!g) return;
  g->shown = visible;
  if (visible) raise(window);
}

void X11Guard::raise(::Window window) {
  auto it = std::find_if(stack_.begin(), stack_.end(), [window](const Guarded& g) { return g.id == window; });
  if (it == stack_.end()) return;
  if (!it->base) std::rotate(it, it + 1, stack_.end());
  restackDue_ = true;
}

bool X11Guard::handle(const XEvent& event) {
  if (watchingRoot_ && event.xany.window == display_.root()) {
    // Some window was mapped, moved or restacked; when it is not one of the
    // guarded, they may have to come above it again.
    ::Window subject = None;
    if (event.type == MapNotify) subject = event.xmap.window;
    if (event.type == ConfigureNotify) subject = event.xconfigure.window;
    if (event.type == CirculateNotify) subject = event.xcirculate.window;
    if (subject != None && !find(subject)) restackDue_ = true;
    return true;
  }
  const bool grabbing = event.xany.window == grabbedBy_ && grabbedBy_ != None;
  if (event.type == FocusOut && grabbing && event.xfocus.mode == NotifyUngrab && keyboard_) {
    // The server ended the keyboard grab without us (its window stopped
    // being viewable): take it again.
    keyboard_ = false;
    grabDue_ = true;
  }
  Guarded* g = find(event.xany.window);
  if (!g) {
    if (event.type == MapNotify && holder() && event.xmap.window == holder()->id) grabDue_ = true;
    return false;
  }
  switch (event.type) {
    case VisibilityNotify:
      restackDue_ = true;
      return true;
    case MapNotify:
      g->mapped = true;
      if (holder() && holder()->id == g->id) grabDue_ = true;
      restackDue_ = true;
      return false;
    case UnmapNotify:
      g->mapped = false;
      if (grabbing) lostGrabs();
      // Not the program's wish: mapped again once the events read with this
      // one are handled, when a DestroyNotify among them has not replaced it.
      if (g->shown) remapDue_ = true;
      return false;
    default:
      return false;
  }
}

void X11Guard::keepUp(Milliseconds now) {
  if (remapDue_) remap();
  if (restackDue_) restack();
  if (grabDue_ && nextGrab_ <= now) tryGrabs(now);
}

std::optional<Milliseconds> X11Guard::nextTry() const {
  if (grabDue_) return nextGrab_;
  return std::nullopt;
}

X11Guard::Guarded* X11Guard::find(::Window window) {
  for (Guarded& g : stack_) {
    if (g.id == window) return &g;
  }
  return nullptr;
}

const X11Guard::Holder* X11Guard::holder() const {
  for (const Holder& h : holders_) {
    if (h.pointer) return &h;
  }
  return holders_.empty() ? nullptr : &holders_.back();
}

void X11Guard::remap() {
  remapDue_ = false;
  for (Guarded& g : stack_) {
    if (g.shown && !g.mapped) XMapRaised(display_.get(), g.id);
  }
}

// The shown guarded windows on top of everything, the last raised first. A
// stack already in that order is left alone: no event comes of it, so
// restacking cannot feed itself.
void X11Guard::restack() {
  restackDue_ = false;
  std::vector<::Window> order;  // top to bottom
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (it->shown) order.push_back(it->id);
  }
  if (order.empty()) return;
  XRaiseWindow(display_.get(), order.front());
  if (order.size() > 1) XRestackWindows(display_.get(), order.data(), static_cast<int>(order.size()));
}

// The grabs go to the window of the holder, once the server shows it. Keys
// and the pointer over our other windows still reach them (owner events):
// the window the window system activated gets the keys.
void X11Guard::tryGrabs(Milliseconds now) {
  const Holder* h = holder();
  if (!h) {
    grabDue_ = false;
    return;
  }
  if (h->id != grabbedBy_) ungrab();
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display_.get(), h->id, &attributes) || attributes.map_state != IsViewable) {
    nextGrab_ = now + GRAB_RETRY_MS;  // its MapNotify may not come (its parent is hidden): looked at again
    return;
  }
  grabbedBy_ = h->id;
  Display* d = display_.get();
  int keyboardStatus = GrabSuccess;
  int pointerStatus = GrabSuccess;
  if (!keyboard_) {
    keyboardStatus = XGrabKeyboard(d, h->id, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    keyboard_ = keyboardStatus == GrabSuccess;
  }
  if (h->pointer && !pointer_) {
    pointerStatus = XGrabPointer(d, h->id, True, POINTER_EVENTS, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    pointer_ = pointerStatus == GrabSuccess;
  }
  if (keyboard_ && (pointer_ || !h->pointer)) {
    grabDue_ = false;
    firstFailure_.reset();
    return;
  }
  if (!firstFailure_) firstFailure_ = now;
  const bool patient = now < *firstFailure_ + GRAB_PATIENCE_MS;
  nextGrab_ = now + (patient ? GRAB_RETRY_MS : GRAB_SLOW_RETRY_MS);
  if (patient || reported_) return;
  reported_ = true;
  if (!keyboard_) {
    std::fprintf(stderr, "%s: cannot hold the keyboard (%s); the screen stays covered\n", ApplicationName().c_str(),
                 GrabFailure(keyboardStatus));
  }
  if (h->pointer && !pointer_) {
    std::fprintf(stderr, "%s: cannot hold the pointer (%s); the screen stays covered\n", ApplicationName().c_str(),
                 GrabFailure(pointerStatus));
  }
}

void X11Guard::ungrab() {
  if (keyboard_) XUngrabKeyboard(display_.get(), CurrentTime);
  if (pointer_) XUngrabPointer(display_.get(), CurrentTime);
  keyboard_ = pointer_ = false;
  grabbedBy_ = None;
}

void X11Guard::lostGrabs() {
  keyboard_ = pointer_ = false;
  grabDue_ = true;
}

}  // namespace platform
