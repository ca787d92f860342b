#include "platform/backend/x11/x11_display.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include <cstdlib>

#include "platform/core/lost_display.h"
#include "platform/core/x_error_report.h"

namespace platform {

namespace {

constexpr unsigned long RED_MASK = 0xFF0000;
constexpr unsigned long GREEN_MASK = 0x00FF00;
constexpr unsigned long BLUE_MASK = 0x0000FF;
constexpr int SURFACE_BITS_PER_PIXEL = 32;
constexpr int ERROR_TEXT_SIZE = 256;

// The error handler's state: it is process-wide, as Xlib's handler is.
XID watchedForeignWindow = None;
bool foreignWindowGone = false;
int trapDepth = 0;
int trappedErrors = 0;

// Each kind of error is said once in full, then only its count
// (platform/core/x_error_report.h).
int ReportError(Display* display, XErrorEvent* error) {
  if (trapDepth > 0) {
    ++trappedErrors;
    return 0;
  }
  if (watchedForeignWindow != None && error->resourceid == watchedForeignWindow) {
    foreignWindowGone = true;
    return 0;
  }
  const unsigned long count = CountXError(error->error_code, error->request_code, error->minor_code);
  if (count == 0) return 0;
  char text[ERROR_TEXT_SIZE] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  ReportXError(text, error->request_code, error->minor_code, error->resourceid, count);
  return 0;
}

// The connection is gone (the server ended, the session logged out): said
// once, and the process ends at once with the status of a missing display,
// running no exit handler that could touch the dead connection again.
int ReportLostDisplay(Display* display) { EndForLostDisplay(DisplayString(display)); }

// All in one request: each XInternAtom of its own waits for a reply, and
// the saver's first frame waits for them all.
X11Atoms InternAtoms(Display* display) {
  X11Atoms atoms;
  struct Named {
    const char* name;
    Atom* atom;
  };
  const Named named[] = {
      {"WM_PROTOCOLS", &atoms.wmProtocols},
      {"WM_DELETE_WINDOW", &atoms.wmDeleteWindow},
      {"_NET_WM_NAME", &atoms.netWmName},
      {"_NET_WM_PID", &atoms.netWmPid},
      {"_NET_WM_WINDOW_TYPE", &atoms.netWmWindowType},
      {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms.netWmWindowTypeDialog},
      {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms.netWmWindowTypeNormal},
      {"_NET_WM_STATE", &atoms.netWmState},
      {"_NET_WM_STATE_MODAL", &atoms.netWmStateModal},
      {"UTF8_STRING", &atoms.utf8String},
  };
  constexpr int COUNT = sizeof named / sizeof named[0];
  char* names[COUNT];
  Atom interned[COUNT];
  for (int i = 0; i < COUNT; ++i) names[i] = const_cast<char*>(named[i].name);
  XInternAtoms(display, names, COUNT, False, interned);  // one that fails is None
  for (int i = 0; i < COUNT; ++i) *named[i].atom = interned[i];
  return atoms;
}

// Depth alone does not tell how pixels are stored: a server may keep depth 24 in 24 bits per
// pixel, and 32-bit words would not fit that. A null list leaves count at 0 and gives false.
bool PixmapFormatIs32Bit(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool found = false;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) found = formats[i].bits_per_pixel == SURFACE_BITS_PER_PIXEL;
  }
  if (formats) XFree(formats);
  return found;
}

}  // namespace

bool TakesSurfacePixels(Display* display, const Visual* visual, int depth) {
  return visual != nullptr && visual->c_class == TrueColor && visual->red_mask == RED_MASK &&
         visual->green_mask == GREEN_MASK && visual->blue_mask == BLUE_MASK && (depth == 24 || depth == 32) &&
         PixmapFormatIs32Bit(display, depth);
}

void WatchForeignWindow(XID window) {
  watchedForeignWindow = window;
  foreignWindowGone = false;
}

bool ForeignWindowGone() { return foreignWindowGone; }

// trappedErrors is a running total that is not reset, so the trap remembers where it began: from
// 3, one error makes 4 and failed() is true. Traps can nest; the inner one's errors count for the
// outer as well.
X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display), before_(trappedErrors) { ++trapDepth; }

X11ErrorTrap::~X11ErrorTrap() {
  XSync(display_, False);  // errors of the trapped requests arrive before the trap ends
  --trapDepth;
}

bool X11ErrorTrap::failed() {
  // Without this round trip an error still on its way would be missed.
  XSync(display_, False);
  return trappedErrors != before_;
}

std::unique_ptr<X11Display> X11Display::Open(std::string* error) {
  XSetErrorHandler(ReportError);
  XSetIOErrorHandler(ReportLostDisplay);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    if (error) *error = "cannot open the X display (is DISPLAY set?)";
    return nullptr;
  }
  std::unique_ptr<X11Display> opened(new X11Display(display));
  if (!TakesSurfacePixels(display, opened->visual(), opened->depth())) {
    if (error) *error = "the X screen has no 24-bit true-colour visual";
    return nullptr;
  }
  return opened;
}

X11Display::X11Display(Display* display)
    : display_(display), screen_(DefaultScreen(display)), atoms_(InternAtoms(display)) {
  shm_ = XShmQueryExtension(display) == True;
  // Held keys repeat as presses alone, without a release between them, so
  // that a repeat is told from a new press.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display, True, &supported);
  int randrError = 0;
  if (XRRQueryExtension(display, &randrEventBase_, &randrError) != True) randrEventBase_ = -1;
  monitors_ = queryMonitors();
}

X11Display::~X11Display() { XCloseDisplay(display_); }

Rect X11Display::screenBounds() const {
  return {0, 0, DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)};
}

// A new screen size, a monitor added, removed or changed.
void X11Display::watchScreenChanges() {
  if (randrEventBase_ < 0) return;
  XRRSelectInput(display_, root(), RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
}

bool X11Display::screenChanged(XEvent& event) {
  if (randrEventBase_ < 0) return false;
  if (event.type != randrEventBase_ + RRScreenChangeNotify && event.type != randrEventBase_ + RRNotify) return false;
  XRRUpdateConfiguration(&event);  // Xlib's own idea of the screen's size
  return true;
}

void X11Display::refreshMonitors() { monitors_ = queryMonitors(); }

std::vector<Rect> X11Display::queryMonitors() const {
  std::vector<Rect> found;
  int count = 0;
  if (XineramaIsActive(display_)) {
    if (XineramaScreenInfo* screens = XineramaQueryScreens(display_, &count)) {
      for (int i = 0; i < count; ++i) {
        const XineramaScreenInfo& s = screens[i];
        found.push_back({s.x_org, s.y_org, s.x_org + s.width, s.y_org + s.height});
      }
      XFree(screens);
    }
  }
  if (found.empty()) found.push_back(screenBounds());
  return found;
}

}  // namespace platform
