/*
 * Makes and drives one SDL window and feeds its presenter. Create sets everything the desktop
 * reads at mapping time while the window is still hidden, then attaches the presenter and shows
 * the window. After that markChanged gathers changed parts and exposed_ records that the whole
 * window is due; showFrame passes both to the presenter and resets them.
 */
#include "platform/backend/sdl_window.h"

#include <algorithm>

#include "platform/backend/sdl_x11_window.h"
#include "platform/core/icon_image.h"

namespace platform {

namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr const char* DIALOG_WINDOW_TYPE = "_NET_WM_WINDOW_TYPE_DIALOG";

// Made hidden: what the desktop reads when it maps the window is set first.
Uint32 WindowFlags(const SdlWindowOptions& options) {
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (options.borderless) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  if (options.onTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  return flags;
}

void SetIcon(SDL_Window* window, const IconImage& icon) {
  if (icon.width <= 0 || icon.height <= 0) return;
  // SDL reads width x height pixels from the buffer without knowing its size, so an icon with too
  // few is left out: 32x32 needs 1024.
  if (icon.pixels.size() < static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height)) return;
  // SDL copies the pixels; it only reads them here.
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32,
                                         icon.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return;
  SDL_SetWindowIcon(window, image);
  SDL_FreeSurface(image);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const SdlWindowOptions& options, PresenterChoice& presenter,
                                             std::string* error) {
  const Rect& r = options.screenRect;
  // SDL reads the window type (X11 only) when it makes the window.
  SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, options.dialog ? DIALOG_WINDOW_TYPE : "");
  // SDL gets at least 1x1, also for an empty rectangle; setRect keeps to the same minimum.
  SDL_Window* window = SDL_CreateWindow(options.titleUtf8.c_str(), r.left, r.top, std::max(1, r.width()),
                                        std::max(1, r.height()), WindowFlags(options));
  // The hint holds for the whole process, so it is emptied at once, also when the window failed,
  // or the next window would inherit the dialog type.
  SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "");
  if (!window) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (options.icon) SetIcon(window, *options.icon);
  if (options.modalFor) SDL_SetWindowModalFor(window, options.modalFor->window_);
  SetX11Title(window, options.titleUtf8);
  if (options.dialog) MarkX11Dialog(window, options.modalFor != nullptr);
  // The constructor is private, which rules out make_unique. From here the destructor owns the SDL
  // window.
  std::unique_ptr<SdlWindow> created(new SdlWindow(window, CreatePresenter(window, presenter, options.scale)));
  if (options.visible) created->show(true);
  return created;
}

SdlWindow::~SdlWindow() {
  presenter_.reset();  // before the window it draws into
  SDL_DestroyWindow(window_);
}

Point SdlWindow::origin() const {
  Point p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  return p;
}

void SdlWindow::setRect(const Rect& screenRect) {
  SDL_SetWindowPosition(window_, screenRect.left, screenRect.top);
  SDL_SetWindowSize(window_, std::max(1, screenRect.width()), std::max(1, screenRect.height()));
  // Moved or resized, the window is sent whole with the next frame, even if no surface is
  // presented before it.
  exposed_ = true;
}

void SdlWindow::setTitle(const std::string& titleUtf8) {
  SDL_SetWindowTitle(window_, titleUtf8.c_str());
  SetX11Title(window_, titleUtf8);
}

void SdlWindow::show(bool visible) {
  if (visible) {
    SDL_ShowWindow(window_);
    exposed_ = true;
  } else {
    SDL_HideWindow(window_);
  }
}

void SdlWindow::setInputGrab(bool mouse, bool keyboard) {
  SDL_SetWindowMouseGrab(window_, mouse ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowKeyboardGrab(window_, keyboard ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::raiseAndFocus() {
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);  // a desktop without a window manager gives no focus on its own
}

void SdlWindow::markChanged(Surface& surface) {
  // Comes before shown_ is replaced: TakeChanges needs the surface presented last time beside the
  // new one.
  TakeChanges(surface, shown_, changed_);
  surface_ = &surface;
  shown_ = &surface;
}

void SdlWindow::showFrame() {
  presenter_->show(surface_, changed_.rects(), exposed_);
  // Dropping the pointer ends the caller's duty to keep the surface alive. shown_ stays, to be
  // compared with the next surface.
  surface_ = nullptr;
  changed_.clear();
  exposed_ = false;
}

}  // namespace platform
