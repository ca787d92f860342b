/*
 * Installs two process-wide Xlib handlers when SDL runs on X11: one counts and reports protocol
 * errors and lets the program go on, the other ends it when the server is lost.
 */
#include "platform/backend/sdl_x11_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include "platform/core/lost_display.h"
#include "platform/core/x_error_report.h"

namespace platform {

namespace {

constexpr int ERROR_TEXT_SIZE = 160;

// Each kind of error is said once in full, then only its count
// (platform/core/x_error_report.h).
int ReportError(Display* display, XErrorEvent* error) {
  const unsigned long count = CountXError(error->error_code, error->request_code, error->minor_code);
  // A count of 0 means that nothing is to be said this time.
  if (count == 0) return 0;
  char text[ERROR_TEXT_SIZE] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  ReportXError(text, error->request_code, error->minor_code, error->resourceid, count);
  return 0;
}

int EndForLostServer(Display* display) { EndForLostDisplay(DisplayString(display)); }

}  // namespace

void ReportX11ErrorsAndGoOn() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // Before SDL's video starts the driver is null and nothing is installed, so the call belongs
  // after it.
  if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) return;
  XSetErrorHandler(ReportError);
  XSetIOErrorHandler(EndForLostServer);
}

}  // namespace platform
