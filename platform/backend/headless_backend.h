// A backend without a display, for tests and rendering tools: a virtual
// clock, a screen of a chosen size (one output, or the outputs a test sets),
// top-level windows kept as records (with the policy they were made with,
// which is not carried out, and the outputs they cover), the
// presented surfaces kept for reading pixels, a queue of input events and a
// script of actions that run whenever the window system waits.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace platform {

// Thrown by waitEvent when nothing could ever happen: no input queued, no
// script action left and no deadline; or when the virtual clock passed its
// limit. A test that forgot its script fails instead of hanging.
class HeadlessStall : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HeadlessWindow {
  HWND handle = 0;
  Rect screenRect;  // client area in screen coordinates
  std::string titleUtf8;
  bool visible = false;
  WindowPolicy policy;         // as the window system gave it
  Surface* surface = nullptr;  // the surface last presented, nullptr before the first present
  int presentCount = 0;
  std::map<std::uint32_t, Rect> covers;  // by output
};

struct RecordedSound {
  std::vector<std::uint8_t> wave;
  Milliseconds time = 0;  // virtual time when it started
};

class HeadlessBackend : public Backend {
 public:
  static constexpr int DEFAULT_SCREEN_WIDTH = 640;
  static constexpr int DEFAULT_SCREEN_HEIGHT = 480;
  static constexpr Milliseconds DEFAULT_MAX_VIRTUAL_TIME = 30u * 60u * 1000u;  // 30 minutes after the start

  // The virtual clock starts at clockStart.
  explicit HeadlessBackend(int screenWidth = DEFAULT_SCREEN_WIDTH, int screenHeight = DEFAULT_SCREEN_HEIGHT,
                           Milliseconds clockStart = 0);

  // Backend.
  int screenWidth() const override { return screenWidth_; }
  int screenHeight() const override { return screenHeight_; }
  std::vector<Output> outputs() const override;
  Milliseconds now() override { return clock_; }
  Made createWindow(HWND window, const TopLevelDesc& desc) override;
  void destroyWindow(HWND window) override;
  Made createCover(HWND window, const Output& output) override;
  void destroyCover(HWND window, std::uint32_t outputId) override;
  void setWindowRect(HWND window, const Rect& screenRect) override;
  void setWindowTitle(HWND window, const std::string& titleUtf8) override;
  void showWindow(HWND window, bool visible) override;
  void activateWindow(HWND window) override;
  void present(HWND window, Surface& surface) override;
  std::optional<InputEvent> waitEvent(Milliseconds deadline) override;
  std::optional<InputEvent> pollEvent() override;
  Point cursorPos() override { return pointer_; }
  void setCursorPos(int x, int y) override;
  void setCursorVisible(bool visible) override { cursorVisible_ = visible; }
  void setTextInput(bool enabled) override { textInput_ = enabled; }
  bool playSound(const std::uint8_t* wave, std::size_t size) override;
  void stopSound() override { ++stopCount_; }

  // Input: events wait in order until the window system asks for them. A
  // mouse event moves the pointer, and a Moved event its window, when it is
  // taken from the queue.
  void queueEvent(InputEvent event);

  // Script: each action runs when the window system waits and the action is
  // due, afterMs after the previous action ran (or after now, for the first
  // action of an empty script).
  void schedule(std::function<void()> action, std::uint32_t afterMs);

  // Time passes as if the program were busy: nothing runs meanwhile.
  void advanceClock(std::uint32_t ms) { advanceTo(clock_ + ms); }

  void setMaxVirtualTime(Milliseconds time) { maxVirtualTime_ = time; }
  // The desktop's outputs from now on (the first is the screen), said with
  // an OutputsChanged event; none goes back to the one screen.
  void setOutputs(std::vector<Output> outputs);
  // Every window and cover asked for from now on is refused with the
  // reason; an empty one makes them again.
  void refuseWindows(std::string reason) { refusal_ = std::move(reason); }
  void setAudioAvailable(bool available) { audioAvailable_ = available; }

  // What the window system did, for tests to read.
  const HeadlessWindow* window(HWND window) const;
  std::vector<HWND> windows() const;                   // in the order of creation
  HWND activatedWindow() const { return activated_; }  // last window given activateWindow
  bool cursorVisible() const { return cursorVisible_; }
  bool textInput() const { return textInput_; }
  const std::vector<RecordedSound>& sounds() const { return sounds_; }
  int stopCount() const { return stopCount_; }

 private:
  struct ScriptAction {
    std::function<void()> action;
    std::uint32_t afterMs = 0;
  };

  HeadlessWindow* find(HWND window);
  std::optional<InputEvent> takeEvent();
  void advanceTo(Milliseconds time);
  void runNextAction();

  int screenWidth_;
  int screenHeight_;
  Milliseconds clock_;
  Milliseconds maxVirtualTime_;
  std::map<HWND, HeadlessWindow> windows_;
  std::vector<HWND> creationOrder_;
  HWND activated_ = 0;
  std::deque<InputEvent> events_;
  std::deque<ScriptAction> script_;
  Milliseconds scriptAnchor_ = 0;  // when the previous action ran
  Point pointer_;
  bool cursorVisible_ = true;
  bool textInput_ = false;
  bool audioAvailable_ = true;
  std::vector<Output> outputs_;  // none: the screen alone
  std::string refusal_;
  std::vector<RecordedSound> sounds_;
  int stopCount_ = 0;
};

}  // namespace platform
