#include "platform/backend/sdl_event_wait.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace platform {

namespace {

bool TakeEvent(SDL_Event& event) { return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; }

// Until input arrives on the display's connection or the time is up.
void WaitForInput(Display* display, int timeoutMs) {
  if (XPending(display) > 0) return;  // already read, waiting in Xlib's queue
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, timeoutMs);  // a lost connection ends it too, and the next pump reports the loss
}

}  // namespace

void SdlEventWait::useDisplayOf(SDL_Window* window) {
  if (x11Display_ != nullptr) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    x11Display_ = info.info.x11.display;
  }
}

bool SdlEventWait::wait(SDL_Event& event, int timeoutMs) {
  if (x11Display_ == nullptr) {
    return timeoutMs < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeoutMs) != 0;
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
