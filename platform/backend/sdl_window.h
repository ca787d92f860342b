// One desktop window of the SDL backend: an SDL window with its renderer and
// one streaming texture the size of the surface shown in it. A present only
// remembers the surface and the part that changed; showFrame uploads that
// part and shows the window, once per display frame.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace platform {

struct IconImage;

// Which renderer windows get. A GL driver that rasterises on the CPU (Mesa's
// llvmpipe on a desktop without a GPU, Xvfb) costs many times more than
// SDL's own software renderer for one 2-D picture, so the first window
// finds out and every later window follows.
enum class RendererChoice { Undecided, Accelerated, Software };

struct SdlWindowOptions {
  std::string titleUtf8;
  Rect screenRect;  // client area in screen coordinates
  bool borderless = false;
  bool onTop = false;
  bool visible = true;
  const IconImage* icon = nullptr;
};

class SdlWindow {
 public:
  // Null, with SDL's error text in *error, when SDL cannot make the window.
  // An undecided choice is decided here.
  static std::unique_ptr<SdlWindow> Create(const SdlWindowOptions& options, RendererChoice& renderer,
                                           std::string* error);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  Uint32 id() const { return SDL_GetWindowID(window_); }
  Point origin() const;  // the client area's top left on the screen
  bool hasKeyboardFocus() const { return SDL_GetKeyboardFocus() == window_; }

  void setRect(const Rect& screenRect);
  void setTitle(const std::string& titleUtf8);
  void show(bool visible);
  void setOnTop(bool onTop);
  void setModalFor(const SdlWindow& owner);
  void setInputGrab(bool mouse, bool keyboard);
  void raiseAndFocus();

  // The surface stays the caller's; it must live until the next showFrame
  // or until this window is gone. Its changed part is taken and cleared.
  void markChanged(Surface& surface);
  // The desktop lost the window's pixels: show the last frame again.
  void markExposed() { exposed_ = true; }
  bool needsFrame() const { return surface_ != nullptr || exposed_; }
  void showFrame();

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  void uploadChanges();
  bool fitTexture(int width, int height);
  bool textureCoversOutput() const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  Surface* surface_ = nullptr;  // presented since the last frame
  const Surface* shown_ = nullptr;  // the surface the texture holds
  Rect changed_;
  bool exposed_ = true;  // a new window shows black until its first present
};

}  // namespace platform
