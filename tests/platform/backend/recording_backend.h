// A backend that only records what the platform asks of it: text input
// switches, sounds played and stopped. Installed for the life of the fixture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/backend.h"

namespace platform::testing {

// Calls that are not recorded get fixed answers: one 640x480 output at the origin, a clock that
// stays at 0, and windows and covers that report Done. waitEvent returns nullopt at once whatever
// the deadline, so a loop waiting for now() to advance would not end here.
class RecordingBackend : public Backend {
 public:
  int screenWidth() const override { return 640; }
  int screenHeight() const override { return 480; }
  std::vector<Output> outputs() const override { return {Output{1, {0, 0, 640, 480}}}; }
  Milliseconds now() override { return 0; }
  Made createWindow(HWND, const TopLevelDesc&) override { return Made::Done(); }
  void destroyWindow(HWND) override {}
  Made createCover(HWND, const Output&) override { return Made::Done(); }
  void destroyCover(HWND, std::uint32_t) override {}
  void setWindowRect(HWND, const Rect&) override {}
  void setWindowTitle(HWND, const std::string&) override {}
  void showWindow(HWND, bool) override {}
  void activateWindow(HWND) override {}
  void present(HWND, Surface&) override {}
  std::optional<InputEvent> waitEvent(Milliseconds) override { return std::nullopt; }
  Point cursorPos() override { return {}; }
  void setCursorPos(int, int) override {}
  void setCursorVisible(bool) override {}
  void setTextInput(bool enabled) override { textInputSwitches.push_back(enabled); }
  // Records before answering, so a sound refused through hasDevice still shows up. Both vectors
  // grow together: the same index in each belongs to the same call.
  bool playSound(const std::uint8_t* wave, std::size_t size) override {
    playedSizes.push_back(size);
    playedFrom.push_back(wave);
    return hasDevice;
  }
  void stopSound() override { ++stops; }

  bool hasDevice = true;
  std::vector<bool> textInputSwitches;
  std::vector<std::size_t> playedSizes;
  // Addresses only; the bytes are not copied, so reading through one needs the caller's buffer
  // still alive.
  std::vector<const std::uint8_t*> playedFrom;
  int stops = 0;
};

class RecordingBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, which leaves the unique_ptr empty.
    backend_ = backend.get();
    InstallBackend(std::move(backend));
  }
  void TearDown() override { InstallBackend(nullptr); }

  RecordingBackend& backend() { return *backend_; }

 private:
  RecordingBackend* backend_ = nullptr;
};

}  // namespace platform::testing
