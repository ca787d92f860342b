/*
 * Writes window properties through Xlib on the connection SDL already holds. Both public functions
 * get the display and window id from X11WindowOf and return at once when the display is null.
 * Otherwise they queue their property changes and flush them, so that the requests do not sit in
 * Xlib's buffer.
 */
#include "platform/backend/sdl_x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <vector>

namespace platform {

namespace {

// The Motif window manager hints, which window managers read for the
// functions and decorations a window offers.
constexpr long MWM_HINTS_FUNCTIONS = 1L << 0;
constexpr long MWM_HINTS_DECORATIONS = 1L << 1;
constexpr long MWM_FUNC_MOVE = 1L << 2;
constexpr long MWM_FUNC_CLOSE = 1L << 5;
constexpr long MWM_DECOR_ALL = 1L << 0;
constexpr int MWM_HINT_FIELDS = 5;

struct X11Window {
  Display* display = nullptr;
  ::Window window = 0;
};

X11Window X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads the version from info to know the layout the caller expects, so it
  // is filled in first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// False has the server create the atom when it does not know the name yet.
Atom AtomNamed(Display* display, const char* name) { return XInternAtom(display, name, False); }

// The window's _NET_WM_STATE with one state more; the window is not mapped
// yet, so the property is the window's own to write.
void AddState(const X11Window& x11, Atom state) {
  const Atom property = AtomNamed(x11.display, "_NET_WM_STATE");
  std::vector<Atom> states;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so at most 64 atoms are read.
  if (XGetWindowProperty(x11.display, x11.window, property, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    if (type == XA_ATOM && format == 32) {
      // Xlib returns format 32 data as an array of long, even where long has 64 bits; Atom is an
      // unsigned long, so the cast matches the elements.
      const auto* atoms = reinterpret_cast<const Atom*>(data);
      states.assign(atoms, atoms + count);
    }
    XFree(data);
  }
  for (Atom present : states) {
    if (present == state) return;
  }
  states.push_back(state);
  // Replaces the whole list, which is why the states read above are written back with the new one.
  XChangeProperty(x11.display, x11.window, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

void OfferMoveAndCloseOnly(const X11Window& x11) {
  // The elements are long because Xlib expects that for format 32. The flags come to 1 | 2 = 3 and
  // the functions to 4 | 32 = 36; no flag announces the last two fields.
  const std::array<long, MWM_HINT_FIELDS> hints{MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
                                                MWM_FUNC_MOVE | MWM_FUNC_CLOSE, MWM_DECOR_ALL, 0, 0};
  const Atom property = AtomNamed(x11.display, "_MOTIF_WM_HINTS");
  XChangeProperty(x11.display, x11.window, property, property, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints.data()), MWM_HINT_FIELDS);
}

}  // namespace

void SetX11Title(SDL_Window* window, const std::string& titleUtf8) {
  const X11Window x11 = X11WindowOf(window);
  if (x11.display == nullptr) return;
  char* list[] = {const_cast<char*>(titleUtf8.c_str())};  // Xlib only reads it
  XTextProperty title{};
  if (Xutf8TextListToTextProperty(x11.display, list, 1, XCompoundTextStyle, &title) != Success) return;
  XSetWMName(x11.display, x11.window, &title);
  XSetWMIconName(x11.display, x11.window, &title);
  // Xlib allocated the converted text; both requests above have already copied it.
  XFree(title.value);
  XFlush(x11.display);
}

void MarkX11Dialog(SDL_Window* window, bool modal) {
  const X11Window x11 = X11WindowOf(window);
  if (x11.display == nullptr) return;
  OfferMoveAndCloseOnly(x11);
  if (modal) AddState(x11, AtomNamed(x11.display, "_NET_WM_STATE_MODAL"));
  XFlush(x11.display);
}

}  // namespace platform
