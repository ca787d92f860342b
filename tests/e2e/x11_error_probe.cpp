// x11_error_probe: sends requests that fail, many times over, on the Xlib
// backend's connection, as a program whose window another client destroyed
// would go on drawing into it: what the backend's error report writes on
// stderr is what the test reads.
//
//   x11_error_probe COUNT    COUNT failing maps, then COUNT failing unmaps
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/x11/x11_display.h"
#include "platform/core/application_name.h"

namespace {

constexpr ::Window NO_SUCH_WINDOW = 0x7ffffff0;

}  // namespace

int main(int argc, char** argv) {
  const long count = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (count <= 0) {
    std::fprintf(stderr, "usage: x11_error_probe COUNT\n");
    return 1;
  }
  platform::SetApplicationName("quib");
  std::string error;
  std::unique_ptr<platform::X11Display> display = platform::X11Display::Open(&error);
  if (!display) {
    std::fprintf(stderr, "x11_error_probe: %s\n", error.c_str());
    return 2;
  }
  for (long i = 0; i < count; ++i) XMapWindow(display->get(), NO_SUCH_WINDOW);
  for (long i = 0; i < count; ++i) XUnmapWindow(display->get(), NO_SUCH_WINDOW);
  XSync(display->get(), False);
  return 0;
}
