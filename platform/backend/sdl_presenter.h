// How a window's pixels reach the screen, once per display frame. Two ways:
// a GPU renderer's streaming texture, into which the changed parts of the
// surface are uploaded before the whole window is drawn; or, without a GPU,
// the desktop's own framebuffer of the window (SDL's window surface), into
// which only the changed parts are copied and then sent to the display. A GL
// driver that rasterises on the CPU (Mesa's llvmpipe on a desktop without a
// GPU, Xvfb) counts as no GPU: drawing the whole window every frame there
// costs many times what copying the changed part does. Where the system has
// no GPU render node, no GL renderer is tried at all.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace platform {

class SdlPresenter {
 public:
  virtual ~SdlPresenter() = default;
  // Shows the window. `surface` (null: none yet, black) differs from what is
  // shown only inside the `changed` rectangles; `resend` asks for the whole
  // window to be sent to the display again (the desktop lost it).
  virtual void show(const Surface* surface, const std::vector<Rect>& changed, bool resend) = 0;
};

enum class PresenterChoice { Undecided, Texture, Framebuffer };

// An undecided choice is decided on the window given, and kept for the next.
// Each surface pixel is shown as a scale×scale block.
std::unique_ptr<SdlPresenter> CreatePresenter(SDL_Window* window, PresenterChoice& choice, int scale);

}  // namespace platform
