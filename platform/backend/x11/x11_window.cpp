/*
 * Creates or adopts one X window and sends its surface's changes to it. Own windows come from
 * CreateOwn, both at first and when remade, with options_ holding what is needed to make them
 * again. An adopted window has foreign_ set, and the methods that would place, name or map it
 * return early. Drawing takes two steps: markChanged gathers the changes, and showFrame later
 * sends them through image_ together with exposed_. Notices from the server either update rect_
 * or, for an override-redirect window, are answered by putting it back where rect_ says.
 */
#include "platform/backend/x11/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr char WINDOW_CLASS_NAME[] = "quib";
constexpr char WINDOW_CLASS[] = "Quib";

constexpr long OWN_EVENTS = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                            ExposureMask | StructureNotifyMask | FocusChangeMask | VisibilityChangeMask;
// Another program's window: only its size, its exposure and its end.
constexpr long FOREIGN_EVENTS = ExposureMask | StructureNotifyMask;

// X refuses a window of width or height 0, and a negative int cast to unsigned would become huge,
// so 0 and -5 both give 1.
unsigned Dimension(int size) { return static_cast<unsigned>(std::max(1, size)); }

void SetUtf8Property(Display* display, ::Window window, Atom property, Atom utf8, const std::string& text) {
  XChangeProperty(display, window, property, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

// The cast matters where char is signed: byte 0xC3 would be -61 there and pass as below 0x80. An
// empty text counts as ASCII.
bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Xlib takes format 32 data as an array of long, whatever the size of long; an Atom is an unsigned
// long, so its address will do.
void SetAtomProperty(Display* display, ::Window window, Atom property, Atom value) {
  XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
}

// Class, process, close protocol and window type for window managers and
// for tools that look windows up (xdotool --class quib).
void DescribeToDesktop(const X11Display& display, ::Window window, const X11WindowOptions& options) {
  Display* d = display.get();
  const X11Atoms& atoms = display.atoms();
  XClassHint hint;
  hint.res_name = const_cast<char*>(WINDOW_CLASS_NAME);
  hint.res_class = const_cast<char*>(WINDOW_CLASS);
  XSetClassHint(d, window, &hint);
  // Widened because Xlib reads a format 32 value as a long: where long has 8 bytes it would read
  // past a 4-byte pid_t.
  long pid = static_cast<long>(getpid());
  XChangeProperty(d, window, atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&pid),
                  1);
  Atom protocols[] = {atoms.wmDeleteWindow};
  XSetWMProtocols(d, window, protocols, 1);
  SetAtomProperty(d, window, atoms.netWmWindowType,
                  options.dialog ? atoms.netWmWindowTypeDialog : atoms.netWmWindowTypeNormal);
  // Set before the window is first mapped, since a window manager reads the initial state from the
  // property at mapping.
  if (options.modalFor != None) {
    XSetTransientForHint(d, window, options.modalFor);
    SetAtomProperty(d, window, atoms.netWmState, atoms.netWmStateModal);
  }
  // Placed where the program asked, at the size it asked.
  XSizeHints* size = XAllocSizeHints();
  if (size) {
    size->flags = PPosition | USPosition | PSize;
    size->x = options.screenRect.left;
    size->y = options.screenRect.top;
    size->width = options.screenRect.width();
    size->height = options.screenRect.height();
    XSetWMNormalHints(d, window, size);
    XFree(size);
  }
}

}  // namespace

// The GC is made for this window but fits any drawable of the same root and depth, so remake goes
// on using it with the new window.
X11Window::X11Window(X11Display& display, ::Window window, bool foreign, Visual* visual, int depth)
    : display_(display),
      window_(window),
      foreign_(foreign),
      gc_(XCreateGC(display.get(), window, 0, nullptr)),
      image_(display, visual, depth) {
  XSetGraphicsExposures(display.get(), gc_, False);
  changed_.keepPoints(true);
}

::Window X11Window::CreateOwn(X11Display& display, const X11WindowOptions& options) {
  Display* d = display.get();
  XSetWindowAttributes attributes{};
  attributes.background_pixel = BlackPixel(d, display.screen());
  attributes.border_pixel = BlackPixel(d, display.screen());
  attributes.override_redirect = options.overrideRedirect ? True : False;
  attributes.event_mask = OWN_EVENTS;
  const Rect& r = options.screenRect;
  // background_pixel takes effect only with this bit in the value mask; without it the window's
  // background is None.
  const unsigned long background = options.blackBackground ? CWBackPixel : 0;
  ::Window window = XCreateWindow(d, display.root(), r.left, r.top, Dimension(r.width()), Dimension(r.height()), 0,
                                  display.depth(), InputOutput, display.visual(),
                                  background | CWBorderPixel | CWOverrideRedirect | CWEventMask, &attributes);
  DescribeToDesktop(display, window, options);
  return window;
}

std::unique_ptr<X11Window> X11Window::Create(X11Display& display, const X11WindowOptions& options) {
  const ::Window window = CreateOwn(display, options);
  std::unique_ptr<X11Window> created(new X11Window(display, window, false, display.visual(), display.depth()));
  created->overrideRedirect_ = options.overrideRedirect;
  created->options_ = options;
  created->rect_ = options.screenRect;
  created->setTitle(options.titleUtf8);
  return created;
}

void X11Window::remake() {
  if (foreign_) return;
  // options_ still has the place from creation or the last remake; without this a window moved
  // since would come back at its old place.
  options_.screenRect = rect_;
  window_ = CreateOwn(display_, options_);
  setTitle(options_.titleUtf8);
  setCursor(cursor_);
  mapped_ = false;
  if (wanted_) XMapRaised(display_.get(), window_);
  // All of the surface counts as lost: needsFrame turns true, and showFrame tells image_, which
  // would otherwise go by what the old window showed.
  if (surface_) exposed_ = surface_->bounds();
}

std::unique_ptr<X11Window> X11Window::Adopt(X11Display& display, ::Window foreign, std::string* error) {
  XWindowAttributes attributes{};
  bool exists = false;
  {
    // The id may name no window, and Xlib's default error handler ends the program on BadWindow.
    X11ErrorTrap trap(display.get());
    exists = XGetWindowAttributes(display.get(), foreign, &attributes) != 0 && !trap.failed();
  }
  if (!exists) {
    if (error) *error = "the window to draw into does not exist";
    return nullptr;
  }
  if (!TakesSurfacePixels(display.get(), attributes.visual, attributes.depth)) {
    if (error) *error = "the window to draw into has no 24-bit true-colour visual";
    return nullptr;
  }
  // An event mask belongs to the client that sets it, so the owner's own selection on the window
  // stays as it was.
  XSelectInput(display.get(), foreign, FOREIGN_EVENTS);
  std::unique_ptr<X11Window> adopted(new X11Window(display, foreign, true, attributes.visual, attributes.depth));
  adopted->rect_ = {0, 0, attributes.width, attributes.height};
  adopted->wanted_ = true;
  // IsUnviewable, mapped under an unmapped ancestor, counts as mapped too.
  adopted->mapped_ = attributes.map_state != IsUnmapped;
  return adopted;
}

X11Window::~X11Window() {
  XFreeGC(display_.get(), gc_);
  if (foreign_) {
    if (!ForeignWindowGone()) XSelectInput(display_.get(), window_, NoEventMask);
    return;
  }
  XDestroyWindow(display_.get(), window_);
}

void X11Window::setRect(const Rect& screenRect) {
  if (foreign_) return;  // its owner decides its place and size
  // Stored along with the request, so that noteConfigured compares the server's answer with the
  // new place and not the old one.
  rect_ = screenRect;
  XMoveResizeWindow(display_.get(), window_, screenRect.left, screenRect.top, Dimension(screenRect.width()),
                    Dimension(screenRect.height()));
}

void X11Window::setTitle(const std::string& titleUtf8) {
  if (foreign_) return;
  options_.titleUtf8 = titleUtf8;
  const X11Atoms& atoms = display_.atoms();
  SetUtf8Property(display_.get(), window_, atoms.netWmName, atoms.utf8String, titleUtf8);
  // WM_NAME for window managers that read only it: an ASCII title as it is
  // (a STRING), any other as the locale's text when Xlib can convert it.
  // Xlib's conversion first reads its locale database, which the saver's
  // empty title need not wait for.
  if (IsAscii(titleUtf8)) {
    XChangeProperty(display_.get(), window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(titleUtf8.data()), static_cast<int>(titleUtf8.size()));
    return;
  }
  char* list[] = {const_cast<char*>(titleUtf8.c_str())};
  XTextProperty text{};
  // Negative results are failures and leave WM_NAME as it was; a positive one counts characters
  // that could not be converted, and the text is still set.
  if (Xutf8TextListToTextProperty(display_.get(), list, 1, XStdICCTextStyle, &text) >= Success) {
    XSetWMName(display_.get(), window_, &text);
    XFree(text.value);
  }
}

void X11Window::setCursor(Cursor cursor) {
  if (foreign_) return;
  cursor_ = cursor;
  XDefineCursor(display_.get(), window_, cursor);
}

void X11Window::show(bool visible) {
  // mapped_ is left alone here: it follows the server's word through noteMapped, not the request.
  wanted_ = visible;
  if (foreign_) return;
  if (visible) {
    XMapRaised(display_.get(), window_);
  } else {
    XUnmapWindow(display_.get(), window_);
  }
}

void X11Window::noteConfigured(const XConfigureEvent& configure) {
  if (foreign_) {
    rect_ = {0, 0, configure.width, configure.height};
    return;
  }
  if (overrideRedirect_) {
    // Only the program places it: another program's move or resize is undone.
    const Rect told{configure.x, configure.y, configure.x + configure.width, configure.y + configure.height};
    // For rect_ {0, 0, 800, 600}, a notice of 800 by 600 at 10, 0 gives {10, 0, 810, 600} and is
    // undone; the notice of that correction matches and ends the exchange.
    if (told != rect_ || configure.border_width != 0) {
      XWindowChanges changes{};
      changes.x = rect_.left;
      changes.y = rect_.top;
      changes.width = static_cast<int>(Dimension(rect_.width()));
      changes.height = static_cast<int>(Dimension(rect_.height()));
      changes.border_width = 0;
      XConfigureWindow(display_.get(), window_, CWX | CWY | CWWidth | CWHeight | CWBorderWidth, &changes);
    }
    return;
  }
  // A window manager's frame puts a managed window's own coordinates in
  // the frame's; its synthetic notice gives them on the screen.
  if (configure.send_event) {
    rect_ = {configure.x, configure.y, configure.x + configure.width, configure.y + configure.height};
  } else {
    // A real notice changes only the size: {100, 50, 740, 530} told 800 by 600 becomes {100, 50,
    // 900, 650}.
    rect_.right = rect_.left + configure.width;
    rect_.bottom = rect_.top + configure.height;
  }
}

// A window manager frames the windows it manages; one of ours that it does
// not manage belongs on the root, where it is put back at its place.
void X11Window::noteReparented(const XReparentEvent& reparent) {
  // Putting the window back causes a ReparentNotify of its own, which names the root and stops
  // here.
  if (foreign_ || !overrideRedirect_ || reparent.parent == display_.root()) return;
  XReparentWindow(display_.get(), window_, display_.root(), rect_.left, rect_.top);
}

void X11Window::markChanged(Surface& surface) {
  // Takes the surface presented before as well, so it must run before surface_ is replaced.
  TakeChanges(surface, surface_, changed_);
  surface_ = &surface;
  surface.keepChangedPoints(true);    // this display draws the changed points themselves
  surface.storePixelsWhenRead(true);  // and reads the pixels only to repaint
}

void X11Window::showFrame() {
  if (!surface_) return;
  image_.fit(surface_->width(), surface_->height());
  image_.lost(exposed_);
  const ChangedPixels* points = changed_.points();
  // Drawing alone will do only if it covers whatever the server lost; otherwise the lost area has
  // to come from the surface's pixels.
  if (points && (exposed_.empty() || changed_.repaints(exposed_))) {
    image_.putDrawing(window_, gc_, changed_);
  } else {
    std::vector<Rect> parts = changed_.rects();
    // A part holds all of exposed_ when their intersection equals it: for exposed_ {10, 10, 50,
    // 50}, part {0, 0, 100, 100} does, while {0, 0, 30, 30} gives {10, 10, 30, 30} and exposed_ is
    // added.
    const bool exposedIsSent = std::any_of(parts.begin(), parts.end(),
                                           [&](const Rect& part) { return part.intersected(exposed_) == exposed_; });
    if (!exposed_.empty() && !exposedIsSent) parts.push_back(exposed_);
    image_.put(window_, gc_, *surface_, parts);
  }
  changed_.clear();
  exposed_ = {};
}

}  // namespace platform
