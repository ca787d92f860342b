#include "platform/backend/sdl_x11_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>

#include "platform/core/application_name.h"
#include "platform/core/lost_display.h"

namespace platform {

namespace {

constexpr int ERROR_TEXT_SIZE = 160;

int ReportError(Display* display, XErrorEvent* error) {
  char text[ERROR_TEXT_SIZE] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "%s: X error ignored: %s (request %d.%d, resource 0x%lx)\n", ApplicationName().c_str(), text,
               error->request_code, error->minor_code, error->resourceid);
  return 0;
}

int EndForLostServer(Display* display) { EndForLostDisplay(DisplayString(display)); }

}  // namespace

void ReportX11ErrorsAndGoOn() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) return;
  XSetErrorHandler(ReportError);
  XSetIOErrorHandler(EndForLostServer);
}

}  // namespace platform
