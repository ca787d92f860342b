// Every window by its 16-bit handle, and the top-level windows front to
// back. Handles are handed out in turn and not reused until the numbers
// wrap, so a stale handle stays invalid for a long time.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/user/window.h"

namespace platform {

class WindowTable {
 public:
  Window* find(HWND handle) const;
  // A new record with a fresh handle; nullptr when every handle is in use.
  Window* create();
  void erase(HWND handle);

  std::vector<HWND>& topLevels() { return topLevels_; }  // front to back
  std::vector<HWND> all() const;
  bool usesClass(const WindowClass* windowClass) const;

 private:
  std::map<HWND, std::unique_ptr<Window>> windows_;
  std::vector<HWND> topLevels_;
  HWND nextHandle_ = 1;
};

}  // namespace platform
