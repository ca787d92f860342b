// Where a row of the window system finds its part of the platform's one
// state (PlatformState, platform/platform.h), which StartPlatform makes and
// StopPlatform ends. While no platform runs (a test of one row alone) the
// row works on a state of its own, made on first use; a platform that
// starts or stops drops it, so that nothing it held outlives the run.
#pragma once

#include <memory>

namespace platform {

template <typename State>
class StateSlot {
 public:
  State& get() {
    if (attached_ != nullptr) return *attached_;
    if (!detached_) detached_ = std::make_unique<State>();
    return *detached_;
  }
  // The running platform's part, or null when it ends.
  void attach(State* state) {
    attached_ = state;
    detached_.reset();
  }

 private:
  State* attached_ = nullptr;
  std::unique_ptr<State> detached_;
};

}  // namespace platform
