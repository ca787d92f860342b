// GetDC and ReleaseDC: device contexts over a window's top-level surface,
// remembered so that a window's destruction frees those still held.
#include "platform/gdi/device_context.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

namespace platform {

HDC MakeWindowDC(HWND window, const Rect& clip) {
  Window* top = LookupWindow(TopLevelOf(window));
  if (top == nullptr || !top->surface) return 0;
  DeviceContext dc;
  // The context borrows the surface, which the top-level window owns.
  dc.surface = top->surface.get();
  dc.window = window;
  const Point origin = ClientOriginInSurface(window);
  dc.originX = origin.x;
  dc.originY = origin.y;
  // The caller's clip is cut to the surface, so it cannot name points beyond its edges.
  dc.clip = clip.intersected(top->surface->bounds());
  const HDC handle = CreateDeviceContext(dc);
  // This entry is what lets ReleaseDC accept the handle and ReleaseWindowDCs find it.
  if (handle != 0) User().deviceContexts[handle] = window;
  return handle;
}

void ReleaseWindowDCs(HWND window) {
  auto& held = User().deviceContexts;
  for (auto entry = held.begin(); entry != held.end();) {
    if (entry->second == window) {
      DestroyDeviceContext(entry->first);
      // erase returns the entry after the removed one; stepping an erased iterator would be
      // invalid.
      entry = held.erase(entry);
    } else {
      ++entry;
    }
  }
}

}  // namespace platform

using namespace platform;

HDC GetDC(HWND window) {
  if (LookupWindow(window) == nullptr) return 0;
  return MakeWindowDC(window, VisibleClientInSurface(window));
}

// The window argument is not used: the handle alone finds the entry. A handle not in the table
// gives 0 and destroys nothing.
int ReleaseDC(HWND, HDC dc) {
  auto& held = User().deviceContexts;
  auto found = held.find(dc);
  if (found == held.end()) return 0;
  DestroyDeviceContext(dc);
  held.erase(found);
  return 1;
}
