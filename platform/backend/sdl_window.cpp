#include "platform/backend/sdl_window.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/kernel/resources.h"

namespace platform {

namespace {

// Our 0x00RRGGBB pixels as they are: SDL's RGB888 is 32-bit XRGB, the top
// byte unused. Desktops' framebuffers are mostly of that format, so the
// software renderer copies rows without converting them.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_RGB888;
constexpr int kBytesPerPixel = 4;

Uint32 WindowFlags(const SdlWindowOptions& options) {
  Uint32 flags = options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (options.borderless) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  if (options.onTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  return flags;
}

constexpr unsigned kGlRenderer = 0x1F01;  // glGetString's GL_RENDERER
constexpr std::array<const char*, 3> kCpuGlDrivers{"llvmpipe", "softpipe", "Software Rasterizer"};

SDL_Renderer* CreateRenderer(SDL_Window* window, Uint32 kind) {
  if (SDL_Renderer* synced = SDL_CreateRenderer(window, -1, kind | SDL_RENDERER_PRESENTVSYNC)) return synced;
  return SDL_CreateRenderer(window, -1, kind);
}

// Whether the renderer is SDL's GL one on a driver that draws on the CPU. Its
// GL context is the current one right after it was made.
bool RendersWithCpuGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* driver = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!driver) return false;
  return std::any_of(kCpuGlDrivers.begin(), kCpuGlDrivers.end(),
                     [driver](const char* name) { return std::strstr(driver, name) != nullptr; });
}

SDL_Renderer* CreateChosenRenderer(SDL_Window* window, RendererChoice& choice) {
  if (choice == RendererChoice::Software) return CreateRenderer(window, SDL_RENDERER_SOFTWARE);
  SDL_Renderer* renderer = CreateRenderer(window, 0);
  if (!renderer || choice == RendererChoice::Accelerated) return renderer;
  choice = RendersWithCpuGl(renderer) ? RendererChoice::Software : RendererChoice::Accelerated;
  if (choice == RendererChoice::Accelerated) return renderer;
  SDL_DestroyRenderer(renderer);
  return CreateRenderer(window, SDL_RENDERER_SOFTWARE);
}

void SetIcon(SDL_Window* window, const IconImage& icon) {
  if (icon.width <= 0 || icon.height <= 0) return;
  if (icon.pixels.size() < static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height)) return;
  // SDL copies the pixels; it only reads them here.
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()), icon.width,
                                                          icon.height, 32, icon.width * kBytesPerPixel,
                                                          SDL_PIXELFORMAT_ARGB8888);
  if (!image) return;
  SDL_SetWindowIcon(window, image);
  SDL_FreeSurface(image);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const SdlWindowOptions& options, RendererChoice& renderer,
                                             std::string* error) {
  const Rect& r = options.screenRect;
  SDL_Window* window = SDL_CreateWindow(options.titleUtf8.c_str(), r.left, r.top, std::max(1, r.width()),
                                        std::max(1, r.height()), WindowFlags(options));
  if (!window) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* sdlRenderer = CreateChosenRenderer(window, renderer);
  if (!sdlRenderer) {
    if (error) *error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  if (options.icon) SetIcon(window, *options.icon);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, sdlRenderer));
}

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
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
  exposed_ = true;
}

void SdlWindow::setTitle(const std::string& titleUtf8) { SDL_SetWindowTitle(window_, titleUtf8.c_str()); }

void SdlWindow::show(bool visible) {
  if (visible) {
    SDL_ShowWindow(window_);
    exposed_ = true;
  } else {
    SDL_HideWindow(window_);
  }
}

void SdlWindow::setOnTop(bool onTop) { SDL_SetWindowAlwaysOnTop(window_, onTop ? SDL_TRUE : SDL_FALSE); }

void SdlWindow::setModalFor(const SdlWindow& owner) { SDL_SetWindowModalFor(window_, owner.window_); }

void SdlWindow::setInputGrab(bool mouse, bool keyboard) {
  SDL_SetWindowMouseGrab(window_, mouse ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowKeyboardGrab(window_, keyboard ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::raiseAndFocus() {
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);  // a desktop without a window manager gives no focus on its own
}

void SdlWindow::markChanged(Surface& surface) {
  // A surface the texture has not shown before is uploaded whole.
  bool known = &surface == shown_;
  surface_ = &surface;
  shown_ = &surface;
  changed_ = changed_.united(known && surface.dirty() ? surface.dirtyRect() : surface.bounds());
  surface.clearDirty();
}

void SdlWindow::showFrame() {
  if (surface_) uploadChanges();
  if (!textureCoversOutput()) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
  }
  if (texture_) {
    SDL_Rect whole{0, 0, textureWidth_, textureHeight_};
    SDL_RenderCopy(renderer_, texture_, &whole, &whole);
  }
  SDL_RenderPresent(renderer_);
  surface_ = nullptr;
  changed_ = {};
  exposed_ = false;
}

void SdlWindow::uploadChanges() {
  if (!fitTexture(surface_->width(), surface_->height())) return;
  Rect part = changed_.intersected(surface_->bounds());
  if (part.empty()) return;
  SDL_Rect area{part.left, part.top, part.width(), part.height()};
  SDL_UpdateTexture(texture_, &area, surface_->row(part.top) + part.left, surface_->width() * kBytesPerPixel);
}

// A texture of the surface's size; a new texture is filled whole.
bool SdlWindow::fitTexture(int width, int height) {
  if (texture_ && width == textureWidth_ && height == textureHeight_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  textureWidth_ = textureHeight_ = 0;
  if (width <= 0 || height <= 0) return false;
  texture_ = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture_) return false;
  textureWidth_ = width;
  textureHeight_ = height;
  changed_ = {0, 0, width, height};
  return true;
}

bool SdlWindow::textureCoversOutput() const {
  if (!texture_) return false;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return textureWidth_ >= width && textureHeight_ >= height;
}

}  // namespace platform
