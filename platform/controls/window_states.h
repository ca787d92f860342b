// The state a control class keeps for each of its windows, by handle, from
// WM_CREATE to WM_DESTROY. The tables of all classes are the state of the
// controls, a part of the platform's one state (platform.h).
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "platform/win16/types.h"

namespace platform {

class AnyWindowStates {
 public:
  virtual ~AnyWindowStates() = default;
};

template <typename State>
class WindowStates final : public AnyWindowStates {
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

// Each class's table, made on first use, by the type of its state.
struct ControlsState {
  std::map<std::type_index, std::unique_ptr<AnyWindowStates>> tables;
};

ControlsState& Controls();
void AttachControlsState(ControlsState* state);

template <typename State>
WindowStates<State>& StatesOf() {
  std::unique_ptr<AnyWindowStates>& table = Controls().tables[std::type_index(typeid(State))];
  if (!table) table = std::make_unique<WindowStates<State>>();
  return static_cast<WindowStates<State>&>(*table);
}

}  // namespace platform
