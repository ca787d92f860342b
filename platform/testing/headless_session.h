// The driver of flow tests: runs the platform on a HeadlessBackend with a
// fresh Windows directory, lets a test script input over virtual time and
// reads back windows, pixels and sounds.
//
//   HeadlessSession session;
//   session.then([&] { session.pressKey(VK_RETURN); }, 100);
//   DialogBox(...);          // the action runs inside the dialog's loop
//
// Program resources are not registered here: program tests call
// RegisterProgramResources() themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless_backend.h"
#include "platform/win16.h"

namespace platform::testing {

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

class HeadlessSession {
 public:
  // The name the session gives the platform: its Windows directory's.
  static constexpr const char* APPLICATION_NAME = "session";

  // Starts the platform on a HeadlessBackend of this screen size, its clock
  // at clockStart, and points XDG_CONFIG_HOME at a fresh temporary directory.
  explicit HeadlessSession(int screenWidth = HeadlessBackend::DEFAULT_SCREEN_WIDTH,
                           int screenHeight = HeadlessBackend::DEFAULT_SCREEN_HEIGHT, Milliseconds clockStart = 0);
  // Stops the platform (every window is destroyed), removes the directory
  // and restores XDG_CONFIG_HOME.
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  HeadlessBackend& backend() { return *backend_; }
  const HeadlessBackend& backend() const { return *backend_; }
  // The directory that bare file names resolve to (created, mode 0700).
  std::filesystem::path windowsDirectory() const;

  // Script: the action runs inside whatever loop is waiting, once nothing
  // else is ready, afterMs virtual milliseconds after the previous action.
  void then(std::function<void()> action, std::uint32_t afterMs = 0);

  // Input, queued as backend events (from actions or before a loop runs).
  // Positions are screen coordinates.
  void keyDown(WORD vk, Modifiers mods = {}, const std::string& character = {});
  void keyUp(WORD vk, Modifiers mods = {});
  // Down and up, with the character the key makes on a US keyboard.
  void pressKey(WORD vk, Modifiers mods = {});
  // ASCII as key presses with their characters ('\n' is Enter, '\t' Tab);
  // any other text as Text events, as an input method sends it.
  void typeText(const std::string& utf8);
  void mouseMove(int x, int y);
  void buttonDown(int x, int y, MouseButton button = MouseButton::Left, int clicks = 1);
  void buttonUp(int x, int y, MouseButton button = MouseButton::Left);
  void click(int x, int y, MouseButton button = MouseButton::Left);
  void doubleClick(int x, int y);
  void clickControl(HWND window);                  // a click at the centre of the window
  void requestClose(HWND topLevel);                // the desktop's close button
  void desktopMoves(HWND topLevel, int x, int y);  // a window manager puts the client area at x, y
  void queueEvent(InputEvent event) { backend_->queueEvent(std::move(event)); }

  // Outside any loop: retrieve, translate and dispatch every message for ms
  // virtual milliseconds, or until nothing is ready without letting time
  // pass. Both stop early at WM_QUIT and then return its exit code.
  std::optional<int> pump(std::uint32_t ms);
  std::optional<int> pumpUntilIdle();

  // State.
  Milliseconds now() { return backend_->now(); }
  // A pixel of a window (child or top-level) at client coordinates, 0x00RRGGBB.
  std::uint32_t pixel(HWND window, int x, int y) const;
  std::string windowText(HWND window) const;  // CP932
  std::string windowTextUtf8(HWND window) const;
  HWND activeWindow() const { return GetActiveWindow(); }
  HWND focusWindow() const { return GetFocus(); }
  std::vector<HWND> topLevelWindows() const;              // front to back
  HWND findTopLevel(const std::string& titleUtf8) const;  // 0 when none
  const std::vector<RecordedSound>& sounds() const { return backend_->sounds(); }

 private:
  HeadlessBackend* backend_ = nullptr;
  std::filesystem::path configHome_;
  std::optional<std::string> savedConfigHome_;
};

}  // namespace platform::testing
