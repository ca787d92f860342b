/*
 * Owns the window records and gives out their handles. Each record sits behind a unique_ptr, so a
 * pointer from find or create stays good while other windows come and go, until its own handle is
 * erased. create does not enter the window among the top-level ones; erase takes it out of both
 * containers.
 */
#include "platform/user/window_table.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::size_t MAX_WINDOWS = 0xFFFF;  // every non-zero 16-bit handle
}

Window* WindowTable::find(HWND handle) const {
  auto found = windows_.find(handle);
  return found != windows_.end() ? found->second.get() : nullptr;
}

Window* WindowTable::create() {
  // With every handle taken, the search below would never end.
  if (windows_.size() >= MAX_WINDOWS) return nullptr;
  while (nextHandle_ == 0 || windows_.count(nextHandle_) != 0) ++nextHandle_;
  // After 0xFFFF the counter wraps to 0, which the loop above steps over on the next call.
  const HWND handle = nextHandle_++;
  auto window = std::make_unique<Window>();
  window->handle = handle;
  Window* record = window.get();
  windows_.emplace(handle, std::move(window));
  return record;
}

void WindowTable::erase(HWND handle) {
  windows_.erase(handle);
  std::erase(topLevels_, handle);
}

std::vector<HWND> WindowTable::all() const {
  std::vector<HWND> handles;
  handles.reserve(windows_.size());
  for (const auto& entry : windows_) handles.push_back(entry.first);
  return handles;
}

bool WindowTable::usesClass(const WindowClass* windowClass) const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [&](const auto& entry) { return entry.second->windowClass == windowClass; });
}

}  // namespace platform
