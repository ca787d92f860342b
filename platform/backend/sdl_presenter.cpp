#include "platform/backend/sdl_presenter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/backend/sdl_scale.h"

namespace platform {

namespace {

// Our 0x00RRGGBB pixels as they are: SDL's RGB888 is 32-bit XRGB, the top
// byte unused. Desktops' framebuffers are mostly of that format, so rows are
// copied without converting them.
constexpr Uint32 SURFACE_FORMAT = SDL_PIXELFORMAT_RGB888;
constexpr int BYTES_PER_PIXEL = 4;

constexpr unsigned GL_RENDERER_STRING = 0x1F01;  // glGetString's GL_RENDERER
constexpr std::array<const char*, 3> CPU_GL_DRIVERS{"llvmpipe", "softpipe", "Software Rasterizer"};

// Where a GPU shows itself to programs: a DRM render node.
constexpr const char* DRM_DEVICE_DIRECTORY = "/dev/dri";
constexpr std::string_view RENDER_NODE_PREFIX = "renderD";

SDL_Rect SdlRect(const Rect& r) { return {r.left, r.top, r.width(), r.height()}; }

const std::uint32_t* PixelsAt(const Surface& surface, const Rect& part) { return surface.row(part.top) + part.left; }

// The changed rectangles cut to `area`, the empty ones left out.
std::vector<Rect> PartsWithin(const std::vector<Rect>& changed, const Rect& area) {
  std::vector<Rect> parts;
  parts.reserve(changed.size());
  for (const Rect& r : changed) {
    Rect part = r.intersected(area);
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

class TexturePresenter final : public SdlPresenter {
 public:
  TexturePresenter(SDL_Renderer* renderer, int scale) : renderer_(renderer), scale_(scale) {}
  TexturePresenter(const TexturePresenter&) = delete;
  TexturePresenter& operator=(const TexturePresenter&) = delete;
  ~TexturePresenter() override {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }

  void show(const Surface* surface, const std::vector<Rect>& changed,
            bool /*resend: every frame draws everything*/) override {
    if (surface) upload(*surface, changed);
    if (!textureCoversOutput()) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
      SDL_RenderClear(renderer_);
    }
    if (texture_) {
      SDL_Rect whole{0, 0, width_, height_};
      SDL_Rect enlarged{0, 0, width_ * scale_, height_ * scale_};
      SDL_RenderCopy(renderer_, texture_, &whole, &enlarged);
    }
    SDL_RenderPresent(renderer_);
  }

 private:
  void upload(const Surface& surface, const std::vector<Rect>& changed) {
    bool fresh = !texture_ || surface.width() != width_ || surface.height() != height_;
    if (fresh && !makeTexture(surface.width(), surface.height())) return;
    for (const Rect& part : fresh ? std::vector<Rect>{surface.bounds()} : PartsWithin(changed, surface.bounds())) {
      SDL_Rect area = SdlRect(part);
      SDL_UpdateTexture(texture_, &area, PixelsAt(surface, part), surface.width() * BYTES_PER_PIXEL);
    }
  }

  bool makeTexture(int width, int height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = height_ = 0;
    if (width <= 0 || height <= 0) return false;
    texture_ = SDL_CreateTexture(renderer_, SURFACE_FORMAT, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    width_ = width;
    height_ = height;
    return true;
  }

  bool textureCoversOutput() const {
    if (!texture_) return false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return width_ * scale_ >= width && height_ * scale_ >= height;
  }

  SDL_Renderer* renderer_;
  int scale_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

class FramebufferPresenter final : public SdlPresenter {
 public:
  FramebufferPresenter(SDL_Window* window, int scale) : window_(window), scale_(scale) {}

  void show(const Surface* surface, const std::vector<Rect>& changed, bool resend) override {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    // A new framebuffer (the first, or after a resize) holds nothing yet; a
    // surface of another size leaves nothing of the last one standing.
    bool fresh = target != target_ || target->w != targetWidth_ || target->h != targetHeight_ ||
                 (surface && (surface->width() != surfaceWidth_ || surface->height() != surfaceHeight_));
    remember(target, surface);
    if (fresh) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    std::vector<Rect> parts;
    if (surface) {
      const Rect shown = surface->bounds().intersected({0, 0, target->w / scale_, target->h / scale_});
      parts = fresh ? PartsWithin({surface->bounds()}, shown) : PartsWithin(changed, shown);
    }
    for (const Rect& part : parts) copy(*surface, part, target, scale_);
    if (fresh || resend) {
      SDL_UpdateWindowSurface(window_);
    } else if (!parts.empty()) {
      std::vector<SDL_Rect> areas;
      areas.reserve(parts.size());
      for (const Rect& part : parts) areas.push_back(SdlRect(ScaledUp(part, scale_)));
      SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
    }
  }

 private:
  void remember(SDL_Surface* target, const Surface* surface) {
    target_ = target;
    targetWidth_ = target->w;
    targetHeight_ = target->h;
    if (!surface) return;
    surfaceWidth_ = surface->width();
    surfaceHeight_ = surface->height();
  }

  // Enlarged scale×scale per pixel first, when the window is scaled.
  static void copy(const Surface& surface, const Rect& part, SDL_Surface* target, int scale) {
    std::vector<std::uint32_t> enlarged =
        scale > 1 ? EnlargedPixels(surface, part, scale) : std::vector<std::uint32_t>{};
    const std::uint32_t* source = scale > 1 ? enlarged.data() : PixelsAt(surface, part);
    const int sourcePitch = (scale > 1 ? part.width() * scale : surface.width()) * BYTES_PER_PIXEL;
    const Rect area = ScaledUp(part, scale);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    auto* destination = static_cast<std::uint8_t*>(target->pixels) + area.top * target->pitch +
                        area.left * target->format->BytesPerPixel;
    SDL_ConvertPixels(area.width(), area.height(), SURFACE_FORMAT, source, sourcePitch, target->format->format,
                      destination, target->pitch);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  }

  SDL_Window* window_;
  int scale_;
  const SDL_Surface* target_ = nullptr;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
};

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (SDL_Renderer* synced = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return synced;
  return SDL_CreateRenderer(window, -1, 0);
}

// A renderer of SDL's GL family on a driver that rasterises on the CPU. Its
// GL context is the current one right after it was made.
bool RendersWithCpuGl(const SDL_RendererInfo& info) {
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* driver = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_STRING)) : nullptr;
  if (!driver) return false;
  return std::any_of(CPU_GL_DRIVERS.begin(), CPU_GL_DRIVERS.end(),
                     [driver](const char* name) { return std::strstr(driver, name) != nullptr; });
}

// Without a render node SDL's GL renderer could only be a CPU rasteriser, and
// trying it costs more than it could bring: loading the GL driver starts a
// pool of threads and maps tens of megabytes that stay after it is closed.
bool HasRenderNode() {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(DRM_DEVICE_DIRECTORY, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().native().starts_with(RENDER_NODE_PREFIX)) return true;
  }
  return false;
}

bool DrawsOnGpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  return (info.flags & SDL_RENDERER_ACCELERATED) != 0 && !RendersWithCpuGl(info);
}

}  // namespace

std::unique_ptr<SdlPresenter> CreatePresenter(SDL_Window* window, PresenterChoice& choice, int scale) {
  if (choice == PresenterChoice::Texture || (choice == PresenterChoice::Undecided && HasRenderNode())) {
    if (SDL_Renderer* renderer = CreateRenderer(window)) {
      if (choice == PresenterChoice::Texture || DrawsOnGpu(renderer)) {
        choice = PresenterChoice::Texture;
        return std::make_unique<TexturePresenter>(renderer, scale);
      }
      SDL_DestroyRenderer(renderer);
    }
  }
  choice = PresenterChoice::Framebuffer;
  return std::make_unique<FramebufferPresenter>(window, scale);
}

}  // namespace platform
