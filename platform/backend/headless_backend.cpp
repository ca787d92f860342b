/*
 * Simulates a display in memory: windows are records, and time is a number that moves only when
 * the code here advances it. Requests from the window system change the records, which tests read
 * back. Input flows the other way, through a queue that is emptied before the script or the clock
 * gets a turn. A wait therefore never sleeps; it takes an event, runs a due action or jumps the
 * clock to the deadline.
 */
#include "platform/backend/headless_backend.h"

#include <algorithm>

namespace platform {

namespace {

bool IsMouseEvent(EventKind kind) {
  return kind == EventKind::MouseMove || kind == EventKind::ButtonDown || kind == EventKind::ButtonUp;
}

}  // namespace

// Sizes below 1 become 1, since setCursorPos clamps to size - 1 and needs a range that is not
// empty. The time limit counts from clockStart, so a late start leaves the same span to run.
HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight, Milliseconds clockStart)
    : screenWidth_(std::max(1, screenWidth)),
      screenHeight_(std::max(1, screenHeight)),
      clock_(clockStart),
      maxVirtualTime_(clockStart + DEFAULT_MAX_VIRTUAL_TIME) {
  pointer_ = {screenWidth_ / 2, screenHeight_ / 2};
}

HeadlessWindow* HeadlessBackend::find(HWND window) {
  auto found = windows_.find(window);
  return found != windows_.end() ? &found->second : nullptr;
}

const HeadlessWindow* HeadlessBackend::window(HWND window) const {
  auto found = windows_.find(window);
  return found != windows_.end() ? &found->second : nullptr;
}

std::vector<HWND> HeadlessBackend::windows() const {
  std::vector<HWND> live;
  for (HWND window : creationOrder_) {
    if (windows_.count(window) != 0) live.push_back(window);
  }
  return live;
}

std::vector<Output> HeadlessBackend::outputs() const {
  if (outputs_.empty()) return {Output{1, {0, 0, screenWidth_, screenHeight_}}};
  return outputs_;
}

void HeadlessBackend::setOutputs(std::vector<Output> outputs) {
  outputs_ = std::move(outputs);
  if (!outputs_.empty()) {
    screenWidth_ = std::max(1, outputs_.front().rect.width());
    screenHeight_ = std::max(1, outputs_.front().rect.height());
  }
  // outputs() already gives the new list here; the program hears of it only when it takes this
  // event.
  queueEvent(InputEvent{.kind = EventKind::OutputsChanged});
}

Made HeadlessBackend::createWindow(HWND window, const TopLevelDesc& desc) {
  if (!refusal_.empty()) return Made::Refused(refusal_);
  HeadlessWindow record;
  record.handle = window;
  record.screenRect = desc.screenRect;
  record.titleUtf8 = desc.titleUtf8;
  record.visible = desc.visible;
  record.policy = desc.policy;
  windows_[window] = record;
  creationOrder_.push_back(window);
  return Made::Done();
}

Made HeadlessBackend::createCover(HWND window, const Output& output) {
  if (!refusal_.empty()) return Made::Refused(refusal_);
  HeadlessWindow* record = find(window);
  if (record == nullptr) return Made::Refused("a cover for a window that does not exist");
  record->covers[output.id] = output.rect;
  return Made::Done();
}

void HeadlessBackend::destroyCover(HWND window, std::uint32_t outputId) {
  if (HeadlessWindow* record = find(window)) record->covers.erase(outputId);
}

void HeadlessBackend::destroyWindow(HWND window) {
  windows_.erase(window);
  std::erase(creationOrder_, window);
  // Without this, activatedWindow() would go on naming a window that is gone.
  if (activated_ == window) activated_ = 0;
}

void HeadlessBackend::setWindowRect(HWND window, const Rect& screenRect) {
  if (HeadlessWindow* record = find(window)) record->screenRect = screenRect;
}

void HeadlessBackend::setWindowTitle(HWND window, const std::string& titleUtf8) {
  if (HeadlessWindow* record = find(window)) record->titleUtf8 = titleUtf8;
}

void HeadlessBackend::showWindow(HWND window, bool visible) {
  if (HeadlessWindow* record = find(window)) record->visible = visible;
}

void HeadlessBackend::activateWindow(HWND window) {
  if (find(window) != nullptr) activated_ = window;
}

void HeadlessBackend::present(HWND window, Surface& surface) {
  HeadlessWindow* record = find(window);
  if (record == nullptr) return;
  // Only the pointer is kept, so a test reads the surface's pixels as they are now, not as they
  // were at this call.
  record->surface = &surface;
  ++record->presentCount;
}

void HeadlessBackend::setCursorPos(int x, int y) {
  pointer_ = {std::clamp(x, 0, screenWidth_ - 1), std::clamp(y, 0, screenHeight_ - 1)};
}

bool HeadlessBackend::playSound(const std::uint8_t* wave, std::size_t size) {
  if (!audioAvailable_) return false;
  // The bytes are copied, so the caller may release the image after the call.
  sounds_.push_back({std::vector<std::uint8_t>(wave, wave + size), clock_});
  return true;
}

void HeadlessBackend::queueEvent(InputEvent event) { events_.push_back(std::move(event)); }

void HeadlessBackend::schedule(std::function<void()> action, std::uint32_t afterMs) {
  // With the clock at 1000, actions scheduled 50 and then 20 ms apart fall due at 1050 and 1070.
  if (script_.empty()) scriptAnchor_ = clock_;
  script_.push_back({std::move(action), afterMs});
}

// Queued input takes effect here, not in queueEvent, so the pointer and window records agree with
// what the program has been told.
std::optional<InputEvent> HeadlessBackend::takeEvent() {
  if (events_.empty()) return std::nullopt;
  InputEvent event = std::move(events_.front());
  events_.pop_front();
  if (IsMouseEvent(event.kind)) setCursorPos(event.x, event.y);
  if (HeadlessWindow* moved = find(event.window); moved && event.kind == EventKind::Moved) {
    // Shifts the rectangle and keeps its size: a client area at (10, 20) moved to (100, 50) is
    // translated by (90, 30).
    moved->screenRect = moved->screenRect.translated(event.x - moved->screenRect.left, event.y - moved->screenRect.top);
  }
  return event;
}

void HeadlessBackend::advanceTo(Milliseconds time) {
  if (time > maxVirtualTime_) {
    throw HeadlessStall("headless backend: virtual time passed its limit of " + std::to_string(maxVirtualTime_) +
                        " ms; is the test waiting for something that never comes?");
  }
  // A time already past leaves the clock alone, so an overdue action or deadline cannot turn it
  // back.
  clock_ = std::max(clock_, time);
}

// The action leaves the script before it runs, so that it may itself run a
// loop that waits again.
void HeadlessBackend::runNextAction() {
  ScriptAction next = std::move(script_.front());
  script_.pop_front();
  next.action();
  // Read after the action returns, so any time it let pass delays the next one too.
  scriptAnchor_ = clock_;
}

// Unlike the inherited version, which goes through waitEvent, polling here never runs a script
// action, even one already due.
std::optional<InputEvent> HeadlessBackend::pollEvent() { return takeEvent(); }

std::optional<InputEvent> HeadlessBackend::waitEvent(Milliseconds deadline) {
  if (std::optional<InputEvent> event = takeEvent()) return event;
  if (!script_.empty()) {
    const Milliseconds due = scriptAnchor_ + script_.front().afterMs;
    if (due <= deadline) {
      advanceTo(due);
      runNextAction();
      // Nothing is returned although the deadline may lie ahead: the caller gets to look at what
      // the action changed, and an event it queued comes with the next wait or poll.
      return std::nullopt;
    }
  }
  if (deadline == NO_DEADLINE) {
    throw HeadlessStall(
        "headless backend: the program waits for input, but no event is queued, no script "
        "action is left and no timer runs, so nothing can ever happen");
  }
  advanceTo(deadline);
  return std::nullopt;
}

}  // namespace platform
