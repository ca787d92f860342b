#include "platform/backend/sdl_backend.h"

#include <algorithm>
#include <cstdlib>

#include "platform/backend/sdl_scale.h"
#include "platform/backend/sdl_wayland_seat.h"
#include "platform/backend/sdl_x11_errors.h"
#include "platform/backend/sdl_x11_key_text.h"

namespace platform {

namespace {

constexpr int PRIMARY_DISPLAY = 0;
constexpr int DEFAULT_REFRESH_RATE = 60;

Rect DisplayRect(int display) {
  SDL_Rect r{0, 0, 0, 0};
  SDL_GetDisplayBounds(display, &r);
  return {r.x, r.y, r.x + r.w, r.y + r.h};
}

Rect DesktopRect() {
  Rect desktop;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) desktop = desktop.united(DisplayRect(display));
  return desktop;
}

// The longest wait between two display frames, rounded up to whole milliseconds.
Milliseconds FrameMilliseconds() {
  SDL_DisplayMode mode{};
  int rate = SDL_GetCurrentDisplayMode(PRIMARY_DISPLAY, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                             : DEFAULT_REFRESH_RATE;
  return static_cast<Milliseconds>((1000 + rate - 1) / rate);
}

// A WAYLAND_DISPLAY whose socket libwayland cannot find: SDL is kept to
// X11, unless told otherwise, rather than let libwayland say so on stderr.
void KeepOffUnreachableWayland() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return;
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  if (socket == nullptr || socket[0] == '\0' || WaylandSocketCanBeFound()) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

// SDL's Wayland driver is used only where the compositor offers input
// (sdl_wayland_seat.h). Without it SDL keeps to X11 when there is an X
// display to go to, and otherwise the backend does not start.
bool KeepOffWaylandWithoutInput(std::string* error) {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && SDL_strstr(driver, "wayland") == nullptr) return true;
  if (AskWaylandForInput() != WaylandInput::Missing) return true;
  const char* x11Display = std::getenv("DISPLAY");
  if (driver == nullptr && x11Display != nullptr && x11Display[0] != '\0') {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return true;
  }
  if (error) *error = "cannot open a display: the Wayland compositor offers no keyboard and pointer";
  return false;
}

enum class Use { Dialogs, Saver };

void SetDesktopHints(Use use) {
  KeepOffUnreachableWayland();
  // SDL's libdecor path crashes once a window in front of the saver's has
  // gone (the password prompt cancelled, then a pointer move).
  if (use == Use::Saver) SDL_SetHintWithPriority(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // closing a window asks the program, nothing more
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that activates a window reaches it
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  // The desktop's own blanking and monitor power-off go on while QUIB runs:
  // SDL would hold them off.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// On X11 a window's framebuffer is the server's own (shared memory), not a
// GL texture that SDL would draw whole every frame. Other drivers (Wayland)
// have no framebuffer of their own and can only make one of a renderer's
// texture: without it nothing would ever be shown there.
void UseTheDesktopsOwnFramebuffer() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && SDL_strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// SDL falls back to its drivers without a screen when no display opens; they
// count as a display only when SDL_VIDEODRIVER asks for them (as tests do).
bool ScreenlessDriverNotAskedFor() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return false;
  return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

std::unique_ptr<Backend> StartSdlBackend(Use use, std::string* error) {
  SetDesktopHints(use);
  if (!KeepOffWaylandWithoutInput(error)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot open a display: ") + SDL_GetError();
    return nullptr;
  }
  if (ScreenlessDriverNotAskedFor()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "cannot open a display: no X11 or Wayland display is available (is DISPLAY set?)";
    return nullptr;
  }
  UseTheDesktopsOwnFramebuffer();
  ReportX11ErrorsAndGoOn();
  ReceiveX11Events();
  return std::make_unique<SdlBackend>(use == Use::Dialogs ? DesktopScale() : 1);
}

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(std::string* error) { return StartSdlBackend(Use::Dialogs, error); }

std::unique_ptr<Backend> CreateSaverSdlBackend(std::string* error) { return StartSdlBackend(Use::Saver, error); }

SdlBackend::SdlBackend(int scale) : scale_(scale), frameMs_(FrameMilliseconds()) {}

SdlBackend::~SdlBackend() = default;

SdlBackend::SdlSession::~SdlSession() { SDL_Quit(); }

int SdlBackend::screenWidth() const { return DisplayRect(PRIMARY_DISPLAY).width() / scale_; }

int SdlBackend::screenHeight() const { return DisplayRect(PRIMARY_DISPLAY).height() / scale_; }

// SDL's displays, by their number (SDL has no other name for them).
std::vector<Output> SdlBackend::outputs() const {
  std::vector<Output> found;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    const Rect r = DisplayRect(display);
    found.push_back({static_cast<std::uint32_t>(display + 1),
                     {ScaledDown(r.left, scale_), ScaledDown(r.top, scale_), ScaledDown(r.right, scale_),
                      ScaledDown(r.bottom, scale_)}});
  }
  if (found.empty()) found.push_back({1, {0, 0, screenWidth(), screenHeight()}});
  return found;
}

Milliseconds SdlBackend::now() { return SDL_GetTicks64(); }

Made SdlBackend::createWindow(HWND window, const TopLevelDesc& desc) {
  const WindowPolicy& policy = desc.policy;
  const bool fullScreen = policy.frame == WindowFrame::FullScreen;
  SdlWindowOptions options;
  options.titleUtf8 = desc.titleUtf8;
  options.screenRect = fullScreen ? DisplayRect(PRIMARY_DISPLAY) : ScaledUp(desc.screenRect, scale_);
  options.scale = scale_;
  options.borderless = fullScreen;
  options.dialog = policy.dialog;
  options.onTop = policy.layer == StackingLayer::AboveAll;
  options.visible = desc.visible;
  options.icon = desc.icon;
  if (const TopLevel* owner = find(policy.modalFor)) options.modalFor = owner->sdl.get();
  std::string error;
  std::unique_ptr<SdlWindow> sdl = SdlWindow::Create(options, presenter_, &error);
  if (!sdl) return Made::Refused(error);
  // SDL holds a window's grab only while that window has the keyboard focus.
  if (policy.grab != InputGrab::None) sdl->setInputGrab(policy.grab == InputGrab::KeyboardAndPointer, true);
  wait_.useDisplayOf(sdl->handle());
  windows_[window] = TopLevel{std::move(sdl), {}, desc.visible};
  return Made::Done();
}

void SdlBackend::destroyWindow(HWND window) { windows_.erase(window); }

// A black borderless window on top, shown while its window is.
Made SdlBackend::createCover(HWND window, const Output& output) {
  TopLevel* t = find(window);
  if (t == nullptr) return Made::Refused("a cover for a window that does not exist");
  SdlWindowOptions options;
  options.screenRect = ScaledUp(output.rect, scale_);
  options.borderless = true;
  options.onTop = true;
  options.visible = t->visible;
  std::string error;
  std::unique_ptr<SdlWindow> cover = SdlWindow::Create(options, presenter_, &error);
  if (!cover) return Made::Refused(error);
  t->covers[output.id] = std::move(cover);
  return Made::Done();
}

void SdlBackend::destroyCover(HWND window, std::uint32_t outputId) {
  if (TopLevel* t = find(window)) t->covers.erase(outputId);
}

void SdlBackend::setWindowRect(HWND window, const Rect& screenRect) {
  if (TopLevel* t = find(window)) t->sdl->setRect(ScaledUp(screenRect, scale_));
}

void SdlBackend::setWindowTitle(HWND window, const std::string& titleUtf8) {
  if (TopLevel* t = find(window)) t->sdl->setTitle(titleUtf8);
}

void SdlBackend::showWindow(HWND window, bool visible) {
  TopLevel* t = find(window);
  if (t == nullptr) return;
  t->visible = visible;
  t->sdl->show(visible);
  for (auto& [output, cover] : t->covers) cover->show(visible);
}

void SdlBackend::activateWindow(HWND window) {
  if (TopLevel* t = find(window)) t->sdl->raiseAndFocus();
}

void SdlBackend::present(HWND window, Surface& surface) {
  if (TopLevel* t = find(window)) t->sdl->markChanged(surface);
}

void SdlBackend::flush() {
  if (!framePending()) return;
  showChangedWindows();
  nextFrame_ = now() + frameMs_;
}

std::optional<InputEvent> SdlBackend::waitEvent(Milliseconds deadline) {
  for (;;) {
    showFrameIfDue();
    SDL_Event event;
    int timeout = waitTimeout(deadline);
    if (wait_.wait(event, timeout)) {
      if (std::optional<InputEvent> input = handle(event)) return input;
      continue;
    }
    if (deadline != NO_DEADLINE && deadline <= now()) return std::nullopt;
  }
}

Point SdlBackend::cursorPos() {
  Point p;
  SDL_GetGlobalMouseState(&p.x, &p.y);
  return {ScaledDown(p.x, scale_), ScaledDown(p.y, scale_)};
}

void SdlBackend::setCursorPos(int x, int y) {
  Rect desktop = DesktopRect();
  if (desktop.empty()) return;
  SDL_WarpMouseGlobal(std::clamp(x * scale_, desktop.left, desktop.right - 1),
                      std::clamp(y * scale_, desktop.top, desktop.bottom - 1));
}

void SdlBackend::setCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlBackend::setTextInput(bool enabled) {
  if (enabled) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool SdlBackend::playSound(const std::uint8_t* wave, std::size_t size) { return audio_.play(wave, size); }

void SdlBackend::stopSound() { audio_.stop(); }

void SdlBackend::showChangedWindows() {
  for (auto& [handle, t] : windows_) t.showFrame();
}

bool SdlBackend::TopLevel::needsFrame() const {
  return sdl->needsFrame() ||
         std::any_of(covers.begin(), covers.end(), [](const auto& cover) { return cover.second->needsFrame(); });
}

void SdlBackend::TopLevel::showFrame() {
  if (sdl->needsFrame()) sdl->showFrame();
  for (auto& [output, cover] : covers) {
    if (cover->needsFrame()) cover->showFrame();
  }
}

SdlWindow* SdlBackend::TopLevel::findCover(Uint32 sdlWindowId) {
  for (auto& [output, cover] : covers) {
    if (cover->id() == sdlWindowId) return cover.get();
  }
  return nullptr;
}

SdlBackend::TopLevel* SdlBackend::find(HWND window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

SdlBackend::TopLevel* SdlBackend::findById(Uint32 sdlWindowId) {
  for (auto& [handle, t] : windows_) {
    if (t.sdl->id() == sdlWindowId) return &t;
  }
  return nullptr;
}

SdlWindow* SdlBackend::findCover(Uint32 sdlWindowId) {
  for (auto& [handle, t] : windows_) {
    if (SdlWindow* cover = t.findCover(sdlWindowId)) return cover;
  }
  return nullptr;
}

// Input on a cover counts as input on the window it belongs to.
std::optional<EventWindow> SdlBackend::eventWindow(Uint32 sdlWindowId) {
  for (auto& [handle, t] : windows_) {
    if (t.sdl->id() == sdlWindowId) return EventWindow{handle, t.sdl->origin()};
    if (SdlWindow* cover = t.findCover(sdlWindowId)) return EventWindow{handle, cover->origin()};
  }
  return std::nullopt;
}

std::optional<InputEvent> SdlBackend::handle(const SDL_Event& event) {
  if (event.type == SDL_DISPLAYEVENT &&
      (event.display.event == SDL_DISPLAYEVENT_CONNECTED || event.display.event == SDL_DISPLAYEVENT_DISCONNECTED)) {
    return InputEvent{.kind = EventKind::OutputsChanged};
  }
  if (event.type == SDL_WINDOWEVENT) {
    bool exposed = event.window.event == SDL_WINDOWEVENT_EXPOSED;
    if (SdlWindow* cover = findCover(event.window.windowID)) {
      if (exposed) cover->markExposed();
      return std::nullopt;  // the covers' own focus and exposure are none of the program's business
    }
    if (TopLevel* t = findById(event.window.windowID); t && exposed) t->sdl->markExposed();
  }
  // The desktop's own event comes just before the key event SDL makes of it.
  if (event.type == SDL_SYSWMEVENT) {
    layoutText_ = X11KeyText(*event.syswm.msg);
    return std::nullopt;
  }
  std::optional<InputEvent> input = TranslateSdlEvent(event, [this](Uint32 id) { return eventWindow(id); });
  if (event.type == SDL_KEYDOWN) {
    if (input && layoutText_) input->text = *layoutText_;
    layoutText_.reset();
  }
  if (input) {  // pointer positions and window moves, in the program's pixels
    input->x = ScaledDown(input->x, scale_);
    input->y = ScaledDown(input->y, scale_);
  }
  return input;
}

bool SdlBackend::framePending() const {
  return std::any_of(windows_.begin(), windows_.end(), [](const auto& entry) { return entry.second.needsFrame(); });
}

void SdlBackend::showFrameIfDue() {
  const Milliseconds t = now();
  if (nextFrame_ > t) return;
  if (!framePending()) return;
  showChangedWindows();
  nextFrame_ = t + frameMs_;
}

// Milliseconds to wait for an event: until the deadline, or the next display
// frame when a window waits to be shown; -1 for no limit.
int SdlBackend::waitTimeout(Milliseconds deadline) {
  const Milliseconds t = now();
  const int timeout = deadline == NO_DEADLINE ? -1 : WaitMilliseconds(deadline, t);
  if (!framePending()) return timeout;
  const int toFrame = WaitMilliseconds(nextFrame_, t);
  return timeout < 0 ? toFrame : std::min(timeout, toFrame);
}

}  // namespace platform
