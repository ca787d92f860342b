// One desktop window of the SDL backend: an SDL window and the presenter
// that brings its pixels to the screen. A present only remembers the surface
// and adds the parts that changed to those not shown yet; showFrame hands
// them to the presenter, once per display frame.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/sdl_presenter.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace platform {

struct IconImage;
class SdlWindow;

struct SdlWindowOptions {
  std::string titleUtf8;
  Rect screenRect;  // client area in screen coordinates
  bool borderless = false;
  bool dialog = false;  // the desktop's dialog type of window
  bool onTop = false;
  bool visible = true;
  const IconImage* icon = nullptr;
  const SdlWindow* modalFor = nullptr;  // the window this one is modal for, if any
  int scale = 1;                        // device pixels per surface pixel, each way
};

class SdlWindow {
 public:
  // Null, with SDL's error text in *error, when SDL cannot make the window.
  // An undecided presenter choice is decided here.
  static std::unique_ptr<SdlWindow> Create(const SdlWindowOptions& options, PresenterChoice& presenter,
                                           std::string* error);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  Uint32 id() const { return SDL_GetWindowID(window_); }
  SDL_Window* handle() const { return window_; }
  Point origin() const;  // the client area's top left on the screen

  void setRect(const Rect& screenRect);
  void setTitle(const std::string& titleUtf8);
  void show(bool visible);
  void setInputGrab(bool mouse, bool keyboard);
  void raiseAndFocus();

  // The surface stays the caller's; it must live until the next showFrame
  // or until this window is gone. Its changed parts are taken and cleared.
  void markChanged(Surface& surface);
  // The desktop lost the window's pixels: show them again.
  void markExposed() { exposed_ = true; }
  bool needsFrame() const { return surface_ != nullptr || exposed_; }
  void showFrame();

 private:
  SdlWindow(SDL_Window* window, std::unique_ptr<SdlPresenter> presenter)
      : window_(window), presenter_(std::move(presenter)) {}

  SDL_Window* window_;
  std::unique_ptr<SdlPresenter> presenter_;
  Surface* surface_ = nullptr;      // presented since the last frame
  const Surface* shown_ = nullptr;  // the surface last handed to the presenter
  ChangedArea changed_;             // of surface_, since the last frame
  bool exposed_ = true;             // a new window shows black until its first present
};

}  // namespace platform
