// The backend of a real desktop, on SDL2. Each top-level window is one SDL
// window, made as its policy says: a full-screen one is borderless over the
// primary monitor, one above everything is always on top, a grab is SDL's
// (held while the window has the keyboard focus), a modal window is modal
// for its owner's SDL window, and covers of outputs are black borderless
// windows on top that live as long as their window. Changed
// surfaces are shown at most once per display frame. Sound plays on an SDL
// audio device opened on first use. At a scale S above 1 (a high-resolution
// desktop) the program's windows are shown S times larger and the screen and
// the pointer are reported in its own pixels, S device pixels each way.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/sdl_audio.h"
#include "platform/backend/backend.h"
#include "platform/backend/sdl_event_wait.h"
#include "platform/backend/sdl_events.h"
#include "platform/backend/sdl_window.h"

namespace platform {

// Null, with the reason in *error, when no display can be opened, or a
// Wayland compositor offers no keyboard and pointer. Dialogs are scaled as
// the desktop says (sdl_scale.h); the saver's backend is left unscaled, so
// that its pattern keeps one point per device pixel, and on Wayland its
// windows (borderless, or in front of it) are made without libdecor, whose
// path in SDL crashes once a window over the full-screen one has gone.
std::unique_ptr<Backend> CreateSdlBackend(std::string* error);
std::unique_ptr<Backend> CreateSaverSdlBackend(std::string* error);

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(int scale);  // SDL's video is running
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  ~SdlBackend() override;

  int screenWidth() const override;
  int screenHeight() const override;
  std::vector<Output> outputs() const override;
  Milliseconds now() override;

  Made createWindow(HWND window, const TopLevelDesc& desc) override;
  void destroyWindow(HWND window) override;
  Made createCover(HWND window, const Output& output) override;
  void destroyCover(HWND window, std::uint32_t outputId) override;
  void setWindowRect(HWND window, const Rect& screenRect) override;
  void setWindowTitle(HWND window, const std::string& titleUtf8) override;
  void showWindow(HWND window, bool visible) override;
  void activateWindow(HWND window) override;
  void present(HWND window, Surface& surface) override;
  void flush() override;
  std::optional<InputEvent> waitEvent(Milliseconds deadline) override;

  Point cursorPos() override;
  void setCursorPos(int x, int y) override;
  void setCursorVisible(bool visible) override;
  void setTextInput(bool enabled) override;

  bool playSound(const std::uint8_t* wave, std::size_t size) override;
  void stopSound() override;

  // Uploads and shows every window that changed, now, frame due or not.
  void showChangedWindows();

 private:
  struct TopLevel {
    std::unique_ptr<SdlWindow> sdl;
    std::map<std::uint32_t, std::unique_ptr<SdlWindow>> covers;  // black windows over other outputs, by output
    bool visible = false;

    bool needsFrame() const;
    void showFrame();  // of the window and its covers, those that changed
    SdlWindow* findCover(Uint32 sdlWindowId);
  };

  // Ends SDL once everything below it is gone: it is destroyed last.
  struct SdlSession {
    SdlSession() = default;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();
  };

  TopLevel* find(HWND window);
  TopLevel* findById(Uint32 sdlWindowId);
  SdlWindow* findCover(Uint32 sdlWindowId);
  std::optional<EventWindow> eventWindow(Uint32 sdlWindowId);
  std::optional<InputEvent> handle(const SDL_Event& event);
  bool framePending() const;
  void showFrameIfDue();
  int waitTimeout(Milliseconds deadline);

  SdlSession session_;
  std::map<HWND, TopLevel> windows_;
  SdlAudio audio_;
  SdlEventWait wait_;
  // What the last key press types in the desktop's layout, when the desktop
  // says (X11); the key event's own guess from a US keyboard otherwise.
  std::optional<std::string> layoutText_;
  PresenterChoice presenter_ = PresenterChoice::Undecided;
  const int scale_;
  Milliseconds frameMs_;
  Milliseconds nextFrame_ = 0;
};

}  // namespace platform
