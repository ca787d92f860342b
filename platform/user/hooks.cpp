// SetWindowsHook, UnhookWindowsHook, DefHookProc and CallMsgFilter over the
// one hook chain the layer keeps: message filters.
#include "platform/user/hooks.h"

#include <algorithm>

#include "platform/user/user_state.h"
#include "platform/win16.h"

namespace platform {

HOOKPROC HookChain::install(HOOKPROC proc) {
  const HOOKPROC previous = first();
  filters_.insert(filters_.begin(), proc);
  return previous;
}

bool HookChain::remove(HOOKPROC proc) {
  auto found = std::find(filters_.begin(), filters_.end(), proc);
  if (found == filters_.end()) return false;
  filters_.erase(found);
  return true;
}

bool HookChain::installed(HOOKPROC proc) const {
  return std::find(filters_.begin(), filters_.end(), proc) != filters_.end();
}

}  // namespace platform

using namespace platform;

HOOKPROC SetWindowsHook(int kind, HOOKPROC proc) {
  if (kind != WH_MSGFILTER || proc == nullptr) return nullptr;
  return User().hooks.install(proc);
}

BOOL UnhookWindowsHook(int kind, HOOKPROC proc) {
  if (kind != WH_MSGFILTER) return FALSE;
  return User().hooks.remove(proc) ? TRUE : FALSE;
}

// Calls the filter the caller keeps as its next one, provided it is still
// installed; 0 at the end of the chain.
LRESULT DefHookProc(int code, WPARAM wParam, LPARAM lParam, HOOKPROC* nextHook) {
  if (nextHook == nullptr || *nextHook == nullptr) return 0;
  const HOOKPROC next = *nextHook;
  if (!User().hooks.installed(next)) return 0;
  return next(code, wParam, lParam);
}

BOOL CallMsgFilter(MSG* msg, int code) {
  const HOOKPROC first = User().hooks.first();
  if (first == nullptr || msg == nullptr) return FALSE;
  return first(code, 0, reinterpret_cast<LPARAM>(msg)) != 0 ? TRUE : FALSE;
}
