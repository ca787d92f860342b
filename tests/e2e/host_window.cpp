// host_window: a plain top-level X window for another program to draw into,
// as a screen saver daemon or a settings tool's preview hands one over. Its
// background is mid grey, so that drawing inside it shows. Prints the
// window's id in hex once it is mapped, then serves the connection until it
// is killed (which destroys the window).
//
//   host_window <width> <height>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>

namespace {

constexpr unsigned long GREY = 0x808080;
char HOST_NAME[] = "host_window";
char HOST_CLASS[] = "HostWindow";

unsigned SizeOf(const char* text) {
  try {
    const int size = std::stoi(text);
    return size > 0 && size <= 4096 ? static_cast<unsigned>(size) : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned width = argc == 3 ? SizeOf(argv[1]) : 0;
  const unsigned height = argc == 3 ? SizeOf(argv[2]) : 0;
  if (width == 0 || height == 0) {
    std::fprintf(stderr, "usage: host_window <width> <height>\n");
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "host_window: no display\n");
    return 1;
  }
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, GREY);
  XStoreName(display, window, HOST_NAME);
  XClassHint hint = {HOST_NAME, HOST_CLASS};
  XSetClassHint(display, window, &hint);
  XSelectInput(display, window, StructureNotifyMask);
  XMapWindow(display, window);
  for (XEvent event; XNextEvent(display, &event) == 0;) {
    if (event.type == MapNotify) break;
  }
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  for (XEvent event; XNextEvent(display, &event) == 0;) {
  }
  return 0;
}
