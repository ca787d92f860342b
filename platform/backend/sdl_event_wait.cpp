#include "platform/backend/sdl_event_wait.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <wayland-client.h>

#include <cstdlib>

#include "platform/core/lost_display.h"

namespace platform {

namespace {

bool TakeEvent(SDL_Event& event) { return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; }

// Until input arrives on the display's connection or the time is up.
void WaitForInput(Display* display, int timeoutMs) {
  if (XPending(display) > 0) return;  // already read, waiting in Xlib's queue
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, timeoutMs);  // a lost connection ends it too, and the next pump reports the loss
}

// The compositor's name as libwayland takes it.
const char* WaylandDisplayName() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  return name != nullptr && name[0] != '\0' ? name : "wayland-0";
}

}  // namespace

void SdlEventWait::useDisplayOf(SDL_Window* window) {
  if (x11Display_ != nullptr || waylandDisplay_ != nullptr) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return;
  if (info.subsystem == SDL_SYSWM_X11) x11Display_ = info.info.x11.display;
  if (info.subsystem == SDL_SYSWM_WAYLAND) waylandDisplay_ = info.info.wl.display;
}

void SdlEventWait::endIfCompositorLost(const SDL_Event& event) const {
  if (event.type != SDL_QUIT || waylandDisplay_ == nullptr) return;
  if (wl_display_get_error(static_cast<wl_display*>(waylandDisplay_)) != 0) EndForLostDisplay(WaylandDisplayName());
}

bool SdlEventWait::wait(SDL_Event& event, int timeoutMs) {
  if (x11Display_ == nullptr) {
    const bool taken = timeoutMs < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeoutMs) != 0;
    if (taken) endIfCompositorLost(event);
    return taken;
  }
  const Uint64 start = SDL_GetTicks64();
  for (;;) {
    SDL_PumpEvents();
    if (TakeEvent(event)) return true;
    int left = -1;
    if (timeoutMs >= 0) {
      const Uint64 passed = SDL_GetTicks64() - start;
      if (passed >= static_cast<Uint64>(timeoutMs)) return false;
      left = timeoutMs - static_cast<int>(passed);
    }
    WaitForInput(static_cast<Display*>(x11Display_), left);
  }
}

}  // namespace platform
