// The state a control class keeps for each of its windows, by handle, from
// WM_CREATE to WM_DESTROY.
#pragma once

#include <map>

#include "platform/win16/types.h"

namespace platform {

template <typename State>
class WindowStates {
 public:
  State& create(HWND window) { return states_[window] = State{}; }
  State* find(HWND window) {
    auto found = states_.find(window);
    return found != states_.end() ? &found->second : nullptr;
  }
  void erase(HWND window) { states_.erase(window); }

 private:
  std::map<HWND, State> states_;
};

}  // namespace platform
