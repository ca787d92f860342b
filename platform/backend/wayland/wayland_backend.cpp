/*
 * Shows a full-screen saver window, covers for further outputs and windows in front of it on
 * Wayland, and turns the compositor's events into InputEvents. Each window's surfaces live in a
 * Shown; the role depends on whether a session lock is held or asked for, else the layer shell is
 * used. Listeners run inside pump or a round trip and queue events in pending_, which waitEvent
 * and pollEvent empty. Pixels go from present to a canvas, and showFrames draws the canvases that
 * are due. Output changes and a refused lock lead to rebuild, which makes the surfaces again.
 */
#include "platform/backend/wayland/wayland_backend.h"

#include <linux/input-event-codes.h>
#include <poll.h>
#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/backend/wayland/wayland_canvas.h"
#include "platform/backend/wayland/wayland_display.h"
#include "platform/backend/wayland/wayland_keyboard.h"
#include "platform/backend/wayland/wayland_protocols.h"
#include "platform/core/application_name.h"

namespace platform {

namespace {

constexpr std::uint32_t DOUBLE_CLICK_MS = 500;
constexpr int DOUBLE_CLICK_DISTANCE = 4;
constexpr std::uint32_t KEYBOARD_EXCLUSIVE = 1;  // zwlr_layer_surface_v1's keyboard_interactivity
constexpr char LAYER_NAMESPACE[] = "quib";

class WaylandBackend;

// One surface of ours with its role: a lock surface or a layer surface
// over one output (the saver window's, or a cover), or a subsurface of
// the saver's (a window in front of it).
struct Shown {
  Shown(WaylandBackend* owner, HWND of) : backend(owner), window(of) {}
  // Not copyable because its address is handed to libwayland as listener data; it is held by
  // unique_ptr so that the address stays the same as long as the role object exists.
  Shown(const Shown&) = delete;
  Shown& operator=(const Shown&) = delete;
  ~Shown() {
    // The order matters: the canvas draws into the surface and goes first, then the role object,
    // and the wl_surface last, since a role must not outlive its surface.
    canvas.reset();
    if (layer) zwlr_layer_surface_v1_destroy(layer);
    if (lock) ext_session_lock_surface_v1_destroy(lock);
    if (sub) wl_subsurface_destroy(sub);
    if (surface) wl_surface_destroy(surface);
  }

  WaylandBackend* backend;
  HWND window;
  wl_surface* surface = nullptr;
  zwlr_layer_surface_v1* layer = nullptr;
  ext_session_lock_surface_v1* lock = nullptr;
  wl_subsurface* sub = nullptr;
  std::unique_ptr<WaylandCanvas> canvas;
  std::uint32_t outputId = 0;  // of a surface over an output
  Point origin;                // its top-left corner in screen coordinates
};

struct TopLevel {
  // The state of one window handle. main may be null, for instance while its output is gone;
  // policy, rect and source are kept so that rebuild can make the surface again from them.
  WindowPolicy policy;
  Rect rect;
  bool visible = false;
  // Borrowed, not owned: it is read again whenever main is remade, so the caller has to keep it
  // alive as long as the window may be rebuilt.
  Surface* source = nullptr;  // the window's pixels, once presented
  HWND host = 0;              // a window in front: the full-screen window it is shown on
  std::unique_ptr<Shown> main;
  std::map<std::uint32_t, std::unique_ptr<Shown>> covers;  // by output
};

class WaylandBackend final : public Backend {
 public:
  WaylandBackend(std::unique_ptr<WaylandDisplay> display, std::unique_ptr<Sound> sound);
  WaylandBackend(const WaylandBackend&) = delete;
  WaylandBackend& operator=(const WaylandBackend&) = delete;
  ~WaylandBackend() override;

  int screenWidth() const override { return primary().width(); }
  int screenHeight() const override { return primary().height(); }
  std::vector<Output> outputs() const override;
  Milliseconds now() override;

  Made createWindow(HWND window, const TopLevelDesc& desc) override;
  void destroyWindow(HWND window) override;
  Made createCover(HWND window, const Output& output) override;
  void destroyCover(HWND window, std::uint32_t outputId) override;
  void setWindowRect(HWND window, const Rect& screenRect) override;
  void setWindowTitle(HWND, const std::string&) override {}
  void showWindow(HWND window, bool visible) override;
  void activateWindow(HWND window) override;
  void present(HWND window, Surface& surface) override;
  void flush() override;
  std::optional<InputEvent> waitEvent(Milliseconds deadline) override;
  std::optional<InputEvent> pollEvent() override;

  Point cursorPos() override { return cursor_; }
  void setCursorPos(int x, int y) override;
  void setCursorVisible(bool visible) override;
  void setTextInput(bool enabled) override { textInput_ = enabled; }

  bool playSound(const std::uint8_t* wave, std::size_t size) override { return sound_ && sound_->play(wave, size); }
  void stopSound() override {
    if (sound_) sound_->stop();
  }

  // From the listeners.
  void configured(Shown& shown, std::uint32_t width, std::uint32_t height);
  void lockAnswered(bool locked);
  void seatChanged(std::uint32_t capabilities);
  void keymap(std::uint32_t format, int fd, std::uint32_t size) { keyboard_.takeKeymap(format, fd, size); }
  void key(std::uint32_t key, bool down);
  void modifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group) {
    keyboard_.setModifiers(depressed, latched, locked, group);
  }
  void pointerEntered(std::uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y);
  void pointerLeft() { pointerSurface_ = nullptr; }
  void pointerMoved(wl_fixed_t x, wl_fixed_t y);
  void button(std::uint32_t time, std::uint32_t button, bool down);

 private:
  Rect primary() const;
  // True from the moment the lock is asked for, before the compositor has answered; locked_ says
  // whether it agreed.
  bool locking() const { return lock_ != nullptr; }
  TopLevel* find(HWND window);
  Shown* shownOf(wl_surface* surface);
  HWND hostOf(const WindowPolicy& policy);

  std::unique_ptr<Shown> overOutput(HWND window, std::uint32_t outputId);
  void giveLockRole(Shown& shown, const WaylandOutput& output);
  void giveLayerRole(Shown& shown, const WaylandOutput& output);
  std::unique_ptr<Shown> inFrontOf(HWND window, TopLevel& top);
  void place(Shown& shown, const Rect& rect, Shown& host);
  void rebuild(HWND window);
  void outputChanged(std::uint32_t name, bool gone);
  void holdInput();
  void releaseInput();
  void unlock();

  void showFrames();
  bool pump(int timeoutMs);
  bool connectionLost();
  int waitTimeout(Milliseconds deadline);
  void push(InputEvent event) { pending_.push_back(std::move(event)); }

  // Declared first and so destroyed last: the other Wayland objects here live on its connection.
  std::unique_ptr<WaylandDisplay> display_;
  WaylandKeyboard keyboard_;
  std::map<HWND, TopLevel> windows_;
  // Filled by push from the listeners and handed out in order, one event per call.
  std::deque<InputEvent> pending_;
  HWND saver_ = 0;  // the full-screen window that holds the input
  ext_session_lock_v1* lock_ = nullptr;
  bool locked_ = false;
  bool lockRefused_ = false;  // another program holds it: not asked again
  zwlr_input_inhibitor_v1* inhibitor_ = nullptr;
  wl_keyboard* keyboardProxy_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  wl_surface* pointerSurface_ = nullptr;
  std::uint32_t pointerSerial_ = 0;
  bool cursorHidden_ = false;
  Point cursor_;
  // Where keys go; 0 falls back to saver_.
  HWND focus_ = 0;
  bool textInput_ = false;
  bool lost_ = false;
  struct Click {
    std::uint32_t button = 0;
    std::uint32_t time = 0;
    Point at;
    int clicks = 0;
  } lastClick_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::unique_ptr<Sound> sound_;
};

// Listeners: each hands its event to the backend.

void OnLayerConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial, std::uint32_t width,
                      std::uint32_t height) {
  auto* shown = static_cast<Shown*>(data);
  // Acknowledged before configured runs, because that may commit a frame, and the commit has to
  // answer this very configure.
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  shown->backend->configured(*shown, width, height);
}

void OnLayerClosed(void*, zwlr_layer_surface_v1*) {}  // its output went: the output's removal rebuilds it

const zwlr_layer_surface_v1_listener LAYER_LISTENER = {OnLayerConfigure, OnLayerClosed};

void OnLockConfigure(void* data, ext_session_lock_surface_v1* lock, std::uint32_t serial, std::uint32_t width,
                     std::uint32_t height) {
  auto* shown = static_cast<Shown*>(data);
  ext_session_lock_surface_v1_ack_configure(lock, serial);
  shown->backend->configured(*shown, width, height);
}

const ext_session_lock_surface_v1_listener LOCK_SURFACE_LISTENER = {OnLockConfigure};

void OnLocked(void* data, ext_session_lock_v1*) { static_cast<WaylandBackend*>(data)->lockAnswered(true); }
void OnFinished(void* data, ext_session_lock_v1*) { static_cast<WaylandBackend*>(data)->lockAnswered(false); }

const ext_session_lock_v1_listener LOCK_LISTENER = {OnLocked, OnFinished};

void OnKeymap(void* data, wl_keyboard*, std::uint32_t format, int fd, std::uint32_t size) {
  static_cast<WaylandBackend*>(data)->keymap(format, fd, size);
}
// Which surface the compositor gives the keyboard to makes no difference: keys are sent to focus_,
// which the window system sets.
void OnKeyboardEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void OnKeyboardLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void OnKey(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state) {
  static_cast<WaylandBackend*>(data)->key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
}
void OnModifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                 std::uint32_t locked, std::uint32_t group) {
  static_cast<WaylandBackend*>(data)->modifiers(depressed, latched, locked, group);
}
void OnRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

const wl_keyboard_listener KEYBOARD_LISTENER = {OnKeymap, OnKeyboardEnter, OnKeyboardLeave,
                                                OnKey,    OnModifiers,     OnRepeatInfo};

void OnPointerEnter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
  static_cast<WaylandBackend*>(data)->pointerEntered(serial, surface, x, y);
}
void OnPointerLeave(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
  static_cast<WaylandBackend*>(data)->pointerLeft();
}
void OnMotion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  static_cast<WaylandBackend*>(data)->pointerMoved(x, y);
}
void OnButton(void* data, wl_pointer*, std::uint32_t, std::uint32_t time, std::uint32_t button, std::uint32_t state) {
  static_cast<WaylandBackend*>(data)->button(time, button, state == WL_POINTER_BUTTON_STATE_PRESSED);
}
// Scrolling makes no input event. The entries are there all the same, because libwayland calls
// through the listener table for each event it receives.
void OnAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void OnFrame(void*, wl_pointer*) {}
void OnAxisSource(void*, wl_pointer*, std::uint32_t) {}
void OnAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void OnAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

const wl_pointer_listener POINTER_LISTENER = {OnPointerEnter, OnPointerLeave, OnMotion,   OnButton,      OnAxis,
                                              OnFrame,        OnAxisSource,   OnAxisStop, OnAxisDiscrete};

WaylandBackend::WaylandBackend(std::unique_ptr<WaylandDisplay> display, std::unique_ptr<Sound> sound)
    : display_(std::move(display)), sound_(std::move(sound)) {
  display_->onOutputChange = [this](std::uint32_t name, bool gone) { outputChanged(name, gone); };
  display_->onSeatChange = [this](std::uint32_t capabilities) { seatChanged(capabilities); };
  // The display may have learnt of the seat before the callback was set, so the known capabilities
  // are applied once by hand. This also adds the keyboard listener that the round trip below
  // needs.
  seatChanged(display_->seatCapabilities());
  wl_display_roundtrip(display_->get());  // the keymap
}

WaylandBackend::~WaylandBackend() {
  windows_.clear();
  releaseInput();
  if (keyboardProxy_) wl_keyboard_destroy(keyboardProxy_);
  if (pointer_) wl_pointer_destroy(pointer_);
  // Both callbacks capture this, so they are taken away before the display, which outlives the
  // other members, is destroyed.
  display_->onOutputChange = nullptr;
  display_->onSeatChange = nullptr;
}

// Milliseconds since the backend was made, from a clock that does not jump when the system time is
// set.
Milliseconds WaylandBackend::now() {
  auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<Milliseconds>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

Rect WaylandBackend::primary() const {
  std::vector<const WaylandOutput*> shown = display_->outputs();
  // The first output in the display's list counts as the primary one; with none there the
  // rectangle is empty.
  return shown.empty() ? Rect{} : shown.front()->rect;
}

std::vector<Output> WaylandBackend::outputs() const {
  std::vector<Output> found;
  for (const WaylandOutput* output : display_->outputs()) found.push_back({output->name, output->rect});
  if (found.empty()) found.push_back({0, primary()});  // never none, even while the last one is replaced
  return found;
}

TopLevel* WaylandBackend::find(HWND window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

Shown* WaylandBackend::shownOf(wl_surface* surface) {
  // Null, and a surface that belongs to no window here, both give null; the pointer handlers then
  // drop the event.
  if (surface == nullptr) return nullptr;
  for (auto& [handle, t] : windows_) {
    if (t.main && t.main->surface == surface) return t.main.get();
    for (auto& [output, cover] : t.covers) {
      if (cover->surface == surface) return cover.get();
    }
  }
  return nullptr;
}

// The full-screen window a window in front of it is shown on: the one at
// the end of its chain of owners.
HWND WaylandBackend::hostOf(const WindowPolicy& policy) {
  HWND owner = policy.modalFor;
  // The depth limit ends a chain of owners that runs in a circle. With saver A and dialog B owned
  // by A, a window owned by B is looked up as B, then A, and gets A as its host.
  for (int depth = 0; owner != 0 && depth < static_cast<int>(windows_.size()); ++depth) {
    TopLevel* t = find(owner);
    if (t == nullptr) return 0;
    if (t->policy.frame == WindowFrame::FullScreen) return owner;
    owner = t->policy.modalFor;
  }
  return 0;
}

// The session lock, or the layer shell with the input inhibitor.
Made WaylandBackend::createWindow(HWND window, const TopLevelDesc& desc) {
  TopLevel top;
  top.policy = desc.policy;
  top.rect = desc.screenRect;
  top.visible = desc.visible;
  if (desc.policy.frame == WindowFrame::FullScreen) {
    // One full-screen window at a time: the lock, the inhibitor and the rebuilding all hang on the
    // single saver_.
    if (saver_ != 0) return Made::Refused("the saver's window is already shown");
    saver_ = window;
    // Comes before overOutput, which picks the role of the surface by whether a lock is held or
    // asked for.
    holdInput();
    // Reached without a lock when the compositor has none to offer or refused it earlier. With no
    // layer shell either, no role is left for the surface, so the window is refused and saver_
    // freed.
    if (!locking() && display_->layerShell() == nullptr) {
      saver_ = 0;
      return Made::Refused(
          "another program holds the session's lock, and this compositor offers no other way to cover the screen");
    }
    const std::vector<Output> shown = outputs();
    // The rectangle asked for gives way to that of the primary output.
    top.rect = shown.front().rect;
    windows_[window] = std::move(top);
    windows_[window].main = overOutput(window, shown.front().id);
    focus_ = window;
    return Made::Done();
  }
  const HWND host = hostOf(desc.policy);
  // A window in front has to be of the topmost layer and have a full-screen window in its chain of
  // owners, since it becomes a subsurface of that one.
  if (desc.policy.layer != StackingLayer::AboveAll || host == 0) {
    return Made::Refused("on Wayland this backend shows only the saver and the windows in front of it");
  }
  top.host = host;
  // Stored first, because its surface is made from the entry in the map; references into a
  // std::map stay valid while others are added.
  TopLevel& placed = windows_[window] = std::move(top);
  placed.main = inFrontOf(window, placed);
  return Made::Done();
}

void WaylandBackend::destroyWindow(HWND window) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  if (window == saver_) {
    // Before the erase below, so that the lock surfaces are destroyed only after the session is
    // unlocked.
    unlock();
    releaseInput();
    saver_ = 0;
  }
  // Focus returns to the window underneath. For the saver itself host is 0, and with saver_
  // cleared too, key drops what still arrives.
  if (focus_ == window) focus_ = it->second.host;
  windows_.erase(it);
  wl_display_flush(display_->get());
}

// Until the saver window goes, the compositor keeps the session locked,
// even when this program ends first.
void WaylandBackend::unlock() {
  if (lock_ == nullptr) return;
  // The protocol tells the two apart: unlocking is allowed only after the locked event, and before
  // it the lock object is simply destroyed.
  if (locked_) {
    ext_session_lock_v1_unlock_and_destroy(lock_);
  } else {
    ext_session_lock_v1_destroy(lock_);
  }
  lock_ = nullptr;
  locked_ = false;
  // Waits until the compositor has handled the unlock; a connection that closed earlier could
  // leave the session locked.
  wl_display_roundtrip(display_->get());
}

// The session lock where the compositor offers it, else the inhibitor.
void WaylandBackend::holdInput() {
  // Only the request is sent here and the answer comes later through lockAnswered. lockRefused_
  // keeps a refused lock from being asked for again, so that the next call goes on to the
  // inhibitor.
  if (display_->sessionLock() != nullptr && lock_ == nullptr && !lockRefused_) {
    lock_ = ext_session_lock_manager_v1_lock(display_->sessionLock());
    ext_session_lock_v1_add_listener(lock_, &LOCK_LISTENER, this);
    return;
  }
  // Does nothing while a lock is held or an inhibitor exists, so repeated calls are harmless.
  if (!locking() && display_->inputInhibitor() != nullptr && inhibitor_ == nullptr) {
    inhibitor_ = zwlr_input_inhibit_manager_v1_get_inhibitor(display_->inputInhibitor());
  }
}

void WaylandBackend::releaseInput() {
  if (inhibitor_ == nullptr) return;
  zwlr_input_inhibitor_v1_destroy(inhibitor_);
  inhibitor_ = nullptr;
}

// The compositor locked the session, or will not: another program holds
// the lock. Then the saver covers the outputs with the layer shell.
void WaylandBackend::lockAnswered(bool locked) {
  if (locked) {
    locked_ = true;
    return;
  }
  ext_session_lock_v1_destroy(lock_);
  // Cleared before holdInput and rebuild run below: both ask locking(), and must now choose the
  // inhibitor and layer surfaces.
  lock_ = nullptr;
  locked_ = false;
  lockRefused_ = true;
  if (display_->layerShell() == nullptr) {
    std::fprintf(stderr,
                 "%s: another program holds the session's lock, and this compositor offers no other way to "
                 "cover the screen; the saver ends\n",
                 ApplicationName().c_str());
    // The window was already reported as made, so the failure can reach the program only as an
    // event.
    InputEvent quit;
    quit.kind = EventKind::Quit;
    push(quit);
    return;
  }
  std::fprintf(stderr,
               "%s: another program holds the session's lock; the saver covers the screen with the layer "
               "shell instead\n",
               ApplicationName().c_str());
  holdInput();
  if (saver_ != 0) rebuild(saver_);
}

// A surface over one output: a lock surface while the session is locked,
// else a layer surface on the overlay layer.
std::unique_ptr<Shown> WaylandBackend::overOutput(HWND window, std::uint32_t outputId) {
  const WaylandOutput* output = display_->output(outputId);
  // Null tells the caller that the output is gone; createCover refuses then, and rebuild leaves
  // the surface out.
  if (output == nullptr) return nullptr;
  auto shown = std::make_unique<Shown>(this, window);
  shown->surface = wl_compositor_create_surface(display_->compositor());
  shown->canvas = std::make_unique<WaylandCanvas>(display_->shm(), shown->surface);
  shown->outputId = outputId;
  // Pointer events come relative to the surface; this corner turns them into screen coordinates.
  shown->origin = {output->rect.left, output->rect.top};
  if (locking()) {
    giveLockRole(*shown, *output);
  } else {
    giveLayerRole(*shown, *output);
  }
  return shown;
}

void WaylandBackend::giveLockRole(Shown& shown, const WaylandOutput& output) {
  // No commit is made here, unlike for a layer surface: a lock surface is sent its first size
  // without one.
  shown.lock = ext_session_lock_v1_get_lock_surface(lock_, shown.surface, output.output);
  ext_session_lock_surface_v1_add_listener(shown.lock, &LOCK_SURFACE_LISTENER, &shown);
}

// Anchored to every edge, pushing nothing aside, with the keyboard its own.
void WaylandBackend::giveLayerRole(Shown& shown, const WaylandOutput& output) {
  shown.layer = zwlr_layer_shell_v1_get_layer_surface(display_->layerShell(), shown.surface, output.output,
                                                      ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, LAYER_NAMESPACE);
  zwlr_layer_surface_v1_set_anchor(shown.layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                    ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
  // With -1 the surface also ignores the space that panels reserve and reaches the edges of the
  // output.
  zwlr_layer_surface_v1_set_exclusive_zone(shown.layer, -1);
  zwlr_layer_surface_v1_set_keyboard_interactivity(shown.layer, KEYBOARD_EXCLUSIVE);
  // Zero leaves the size to the compositor, which the protocol allows only because opposite edges
  // are anchored; the anchors above have to stay with it.
  zwlr_layer_surface_v1_set_size(shown.layer, 0, 0);
  zwlr_layer_surface_v1_add_listener(shown.layer, &LAYER_LISTENER, &shown);
  wl_surface_commit(shown.surface);  // the compositor answers with the size
}

// A window in front of the saver: a subsurface of the saver's surface, at
// its place on the saver's output, drawn on its own.
std::unique_ptr<Shown> WaylandBackend::inFrontOf(HWND window, TopLevel& top) {
  TopLevel* host = find(top.host);
  // Without a surface on the host there is nothing to lie on. The window stays in windows_, and
  // rebuild tries again once the host has its surface back.
  if (host == nullptr || !host->main || display_->subcompositor() == nullptr) return nullptr;
  auto shown = std::make_unique<Shown>(this, window);
  shown->surface = wl_compositor_create_surface(display_->compositor());
  shown->canvas = std::make_unique<WaylandCanvas>(display_->shm(), shown->surface);
  shown->sub = wl_subcompositor_get_subsurface(display_->subcompositor(), shown->surface, host->main->surface);
  // A subsurface starts synchronised, its commits held back until the parent commits. Without this
  // call a dialog would change only when the saver draws.
  wl_subsurface_set_desync(shown->sub);
  shown->canvas->setSize(top.rect.width(), top.rect.height());
  // Present when the window is being rebuilt: the last pixels are shown again without waiting for
  // a new present.
  if (top.source) shown->canvas->markChanged(*top.source);
  place(*shown, top.rect, *host->main);
  return shown;
}

// Where a window in front of the saver lies on the saver's surface; the
// place holds from the saver surface's next commit.
void WaylandBackend::place(Shown& shown, const Rect& rect, Shown& host) {
  shown.origin = {rect.left, rect.top};
  // Relative to the host's corner: with the host at (1920, 0), a window at (2000, 100) is placed
  // at (80, 100).
  wl_subsurface_set_position(shown.sub, rect.left - host.origin.x, rect.top - host.origin.y);
  wl_surface_commit(host.surface);
}

// The surfaces of the saver window made again (its output went, or the
// session lock gave way to the layer shell), and the windows in front.
void WaylandBackend::rebuild(HWND window) {
  TopLevel* t = find(window);
  if (t == nullptr) return;
  // The covered outputs are noted first, because clearing the covers below loses them.
  std::vector<std::uint32_t> covered;
  for (auto& [output, cover] : t->covers) covered.push_back(output);
  for (auto& [handle, front] : windows_) {
    if (front.host == window) front.main.reset();  // before the surface it lies on
  }
  t->covers.clear();
  t->main.reset();
  const std::vector<Output> shown = outputs();
  t->rect = shown.front().rect;
  t->main = overOutput(window, shown.front().id);
  // The new canvas has seen nothing yet, so it is given the last presented surface.
  if (t->main && t->source) t->main->canvas->markChanged(*t->source);
  for (std::uint32_t output : covered) {
    // The main surface may have moved to an output that had a cover. If output 1 goes and 2
    // becomes primary, main now lies on 2 and the cover for 2 is not made again.
    if (output == shown.front().id) continue;
    if (std::unique_ptr<Shown> cover = overOutput(window, output)) t->covers[output] = std::move(cover);
  }
  // The windows in front stay without surfaces; a later output change finds main missing and
  // rebuilds them all.
  if (!t->main) return;
  for (auto& [handle, front] : windows_) {
    if (front.host == window) front.main = inFrontOf(handle, front);
  }
}

// The window system is told, and asks for the covers then; the saver's
// own surface follows the primary output at once.
void WaylandBackend::outputChanged(std::uint32_t name, bool gone) {
  for (auto& [handle, t] : windows_) {
    // Done before any rebuild, which would otherwise try to cover the lost output again.
    if (gone) t.covers.erase(name);
  }
  if (saver_ != 0) {
    TopLevel* t = find(saver_);
    const std::uint32_t primaryId = outputs().front().id;
    // Rebuilds only when main is missing or lies on another output than the primary, and only if
    // the primary is a real output. While none is left, the old state stands until one arrives.
    if (t != nullptr && (!t->main || t->main->outputId != primaryId) && display_->output(primaryId) != nullptr) {
      rebuild(saver_);
      InputEvent moved;  // the window system's rectangle follows, and so does the pointer's hit-testing
      moved.kind = EventKind::Moved;
      moved.window = saver_;
      moved.x = primary().left;
      moved.y = primary().top;
      push(moved);
    } else if (t != nullptr && t->main) {
      // Still the same output, but it may have moved: only the corner for pointer positions is
      // renewed, and a new size comes with a configure event.
      t->main->origin = {primary().left, primary().top};
    }
  }
  // Queued for each change, after a Moved event if there is one, so the window system knows the
  // saver's new place before it looks at the outputs.
  InputEvent changed;
  changed.kind = EventKind::OutputsChanged;
  push(changed);
}

Made WaylandBackend::createCover(HWND window, const Output& output) {
  TopLevel* t = find(window);
  if (t == nullptr || t->policy.frame != WindowFrame::FullScreen) {
    return Made::Refused("a cover for a window that is not the saver's");
  }
  std::unique_ptr<Shown> cover = overOutput(window, output.id);
  if (!cover) return Made::Refused("the output is gone");
  // A cover already there for this output is destroyed by the assignment, once the new one exists.
  t->covers[output.id] = std::move(cover);
  return Made::Done();
}

void WaylandBackend::destroyCover(HWND window, std::uint32_t outputId) {
  if (TopLevel* t = find(window)) t->covers.erase(outputId);
}

// The saver keeps its outputs; a window in front moves on the saver's.
void WaylandBackend::setWindowRect(HWND window, const Rect& screenRect) {
  TopLevel* t = find(window);
  if (t == nullptr || t->policy.frame == WindowFrame::FullScreen) return;
  // Kept even when there is no surface to move: inFrontOf reads size and place from it when the
  // window is remade.
  t->rect = screenRect;
  TopLevel* host = find(t->host);
  if (!t->main || host == nullptr || !host->main) return;
  t->main->canvas->setSize(screenRect.width(), screenRect.height());
  place(*t->main, screenRect, *host->main);
}

// The saver's surfaces stay up whatever is asked (the screen stays
// covered); a window in front shows or hides.
void WaylandBackend::showWindow(HWND window, bool visible) {
  TopLevel* t = find(window);
  if (t == nullptr || t->visible == visible) return;
  t->visible = visible;
  if (t->policy.frame == WindowFrame::FullScreen || !t->main) return;
  if (!visible) {
    // Attaching no buffer and committing is how a surface is taken off the screen.
    wl_surface_attach(t->main->surface, nullptr, 0, 0);
    wl_surface_commit(t->main->surface);
    t->main->canvas->forgetFrame();
  }
  // Runs for hiding too, but showFrames passes over a hidden window; when shown, the whole window
  // is due at once.
  t->main->canvas->markAll();
  showFrames();
}

void WaylandBackend::activateWindow(HWND window) {
  if (find(window) != nullptr) focus_ = window;
}

void WaylandBackend::present(HWND window, Surface& surface) {
  TopLevel* t = find(window);
  if (t == nullptr) return;
  // Remembered even without a surface to draw on; whoever makes main later marks it changed from
  // here.
  t->source = &surface;
  if (t->main) t->main->canvas->markChanged(surface);
  showFrames();
}

void WaylandBackend::flush() {
  showFrames();
  // libwayland buffers requests; without this they would wait for the next pump.
  wl_display_flush(display_->get());
}

void WaylandBackend::showFrames() {
  // One time for the whole pass, so that the canvases all judge by the same moment. The saver is
  // drawn even if it was asked to hide.
  const Milliseconds t = now();
  for (auto& [handle, top] : windows_) {
    const bool shown = top.visible || top.policy.frame == WindowFrame::FullScreen;
    if (shown && top.main && top.main->canvas->needsFrame(t)) top.main->canvas->showFrame(t);
    for (auto& [output, cover] : top.covers) {
      if (cover->canvas->needsFrame(t)) cover->canvas->showFrame(t);
    }
  }
}

void WaylandBackend::configured(Shown& shown, std::uint32_t width, std::uint32_t height) {
  const WaylandOutput* output = display_->output(shown.outputId);
  int w = static_cast<int>(width);
  int h = static_cast<int>(height);
  // A size of 0 leaves the choice to the client, which then takes that of the output.
  if ((w <= 0 || h <= 0) && output != nullptr) {
    w = output->rect.width();
    h = output->rect.height();
  }
  shown.canvas->setSize(w, h);
  showFrames();
}

std::optional<InputEvent> WaylandBackend::waitEvent(Milliseconds deadline) {
  for (;;) {
    // Queued events come before drawing and waiting. Each wake-up that brings none goes round
    // again: frames that have become due are shown and the time left is worked out afresh, until
    // it is 0.
    if (!pending_.empty()) {
      InputEvent event = pending_.front();
      pending_.pop_front();
      return event;
    }
    showFrames();
    const int timeout = waitTimeout(deadline);
    if (timeout == 0) return std::nullopt;
    // A lost connection also returns false but has queued a Quit, so the loop goes on to hand that
    // out first.
    if (!pump(timeout) && pending_.empty()) return std::nullopt;  // a signal, or the compositor went
  }
}

std::optional<InputEvent> WaylandBackend::pollEvent() {
  if (pending_.empty()) pump(0);
  if (pending_.empty()) return std::nullopt;
  InputEvent event = pending_.front();
  pending_.pop_front();
  return event;
}

int WaylandBackend::waitTimeout(Milliseconds deadline) {
  // -1 makes poll wait without limit.
  return deadline == NO_DEADLINE ? -1 : WaitMilliseconds(deadline, now());
}

// Sends what waits, then reads and handles what the compositor sent
// within the time. False when a signal cut the wait short or the
// connection is gone.
bool WaylandBackend::pump(int timeoutMs) {
  if (lost_) {
    poll(nullptr, 0, timeoutMs);  // nothing comes any more: wait out the time, never spin
    return false;
  }
  wl_display* d = display_->get();
  // Reading can be prepared only while the queue is empty, so events already read are handled
  // first. Skipping them could mean sleeping in poll with work at hand.
  while (wl_display_prepare_read(d) != 0) {
    if (wl_display_dispatch_pending(d) < 0) return connectionLost();
  }
  // EAGAIN only means that the socket is full; the rest stays buffered for a later flush.
  if (wl_display_flush(d) < 0 && errno != EAGAIN) {
    // A prepared read has to end in a read or a cancel, on this path as on the others.
    wl_display_cancel_read(d);
    return connectionLost();
  }
  pollfd connection{wl_display_get_fd(d), POLLIN, 0};
  const int ready = poll(&connection, 1, timeoutMs);
  if (ready > 0) {
    // Only moves the events into the queue; the listeners run in the dispatch below.
    if (wl_display_read_events(d) < 0) return connectionLost();
  } else {
    wl_display_cancel_read(d);
  }
  if (wl_display_dispatch_pending(d) < 0) return connectionLost();
  // Running out of time (0) counts as success; only an interrupted or failed poll is negative.
  return ready >= 0;
}

// Said once; the program ends. With the session locked, the compositor
// keeps it locked.
bool WaylandBackend::connectionLost() {
  // From now on pump returns before it touches the connection, which also keeps the message and
  // the Quit to one each.
  lost_ = true;
  std::fprintf(stderr, "%s: the Wayland compositor broke the connection (%s); the saver ends\n",
               ApplicationName().c_str(), std::strerror(wl_display_get_error(display_->get())));
  InputEvent quit;
  quit.kind = EventKind::Quit;
  push(quit);
  return false;
}

void WaylandBackend::seatChanged(std::uint32_t capabilities) {
  const bool keyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  const bool pointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
  // Compared with what is already held, so a repeated event with the same capabilities changes
  // nothing, and a device plugged in again gets a new proxy and listener.
  if (keyboard && keyboardProxy_ == nullptr) {
    keyboardProxy_ = wl_seat_get_keyboard(display_->seat());
    wl_keyboard_add_listener(keyboardProxy_, &KEYBOARD_LISTENER, this);
  } else if (!keyboard && keyboardProxy_ != nullptr) {
    wl_keyboard_destroy(keyboardProxy_);
    keyboardProxy_ = nullptr;
  }
  if (pointer && pointer_ == nullptr) {
    pointer_ = wl_seat_get_pointer(display_->seat());
    wl_pointer_add_listener(pointer_, &POINTER_LISTENER, this);
  } else if (!pointer && pointer_ != nullptr) {
    wl_pointer_destroy(pointer_);
    pointer_ = nullptr;
    // A destroyed pointer sends no leave event, so its surface is forgotten here.
    pointerSurface_ = nullptr;
  }
}

// Keys reach the window the window system activated.
void WaylandBackend::key(std::uint32_t code, bool down) {
  InputEvent event;
  std::string typed;
  if (!keyboard_.keyEvent(code, down, &event, &typed)) return;
  // With neither a focused window nor a saver the key is dropped.
  event.window = focus_ != 0 ? focus_ : saver_;
  if (event.window == 0) return;
  event.x = cursor_.x;
  event.y = cursor_.y;
  push(event);
  // The text follows its key event and goes to the same window, but only while text input is on.
  if (textInput_ && !typed.empty()) {
    InputEvent text;
    text.kind = EventKind::Text;
    text.window = event.window;
    text.text = typed;
    push(text);
  }
}

void WaylandBackend::pointerEntered(std::uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
  // Setting the cursor needs the serial of the latest enter, so it is kept for setCursorVisible.
  pointerSerial_ = serial;
  pointerSurface_ = surface;
  // The cursor image is undefined after each enter, so hiding has to be repeated every time.
  if (cursorHidden_ && pointer_) wl_pointer_set_cursor(pointer_, serial, nullptr, 0, 0);
  // Entering counts as a move: the position is known at once, even if the pointer then rests.
  pointerMoved(x, y);
}

void WaylandBackend::pointerMoved(wl_fixed_t x, wl_fixed_t y) {
  Shown* shown = shownOf(pointerSurface_);
  if (shown == nullptr) return;
  // Fixed-point coordinates carry 8 fraction bits, which are cut off: 2688 is 10.5 and becomes 10,
  // so on an output that begins at x = 1920 the cursor is at 1930.
  cursor_ = {shown->origin.x + wl_fixed_to_int(x), shown->origin.y + wl_fixed_to_int(y)};
  InputEvent event;
  event.kind = EventKind::MouseMove;
  event.window = shown->window;
  event.x = cursor_.x;
  event.y = cursor_.y;
  push(event);
}

void WaylandBackend::button(std::uint32_t time, std::uint32_t code, bool down) {
  Shown* shown = shownOf(pointerSurface_);
  if (shown == nullptr) return;
  InputEvent event;
  switch (code) {
    case BTN_LEFT:
      event.button = MouseButton::Left;
      break;
    case BTN_RIGHT:
      event.button = MouseButton::Right;
      break;
    case BTN_MIDDLE:
      event.button = MouseButton::Middle;
      break;
    default:
      // Leaves before lastClick_ is touched, so a side button does not break a double click.
      return;  // side buttons
  }
  event.kind = down ? EventKind::ButtonDown : EventKind::ButtonUp;
  event.window = shown->window;
  event.x = cursor_.x;
  event.y = cursor_.y;
  event.shift = keyboard_.shift();
  event.control = keyboard_.control();
  event.alt = keyboard_.alt();
  if (down) {
    // Only a press that counted as 1 can begin a double click: presses at 1000, 1400 and 1700 ms
    // on one spot count 1, 2, 1. The unsigned difference also holds when the clock wraps: 10 -
    // 4294967290 is 16 ms.
    const bool series = lastClick_.clicks == 1 && lastClick_.button == code &&
                        time - lastClick_.time <= DOUBLE_CLICK_MS &&
                        std::abs(cursor_.x - lastClick_.at.x) <= DOUBLE_CLICK_DISTANCE &&
                        std::abs(cursor_.y - lastClick_.at.y) <= DOUBLE_CLICK_DISTANCE;
    lastClick_ = {code, time, cursor_, series ? 2 : 1};
    event.clicks = lastClick_.clicks;
  }
  push(event);
}

// The compositor moves no pointer for a client: the place is the
// program's own until the pointer moves again.
void WaylandBackend::setCursorPos(int x, int y) {
  const Rect screen = primary();
  // The inner max keeps the upper bound from falling below the lower one when the screen is empty,
  // which std::clamp does not allow. On a screen from 0 to 1920, x ends up between 0 and 1919. No
  // event is queued.
  cursor_ = {std::clamp(x, screen.left, std::max(screen.left, screen.right - 1)),
             std::clamp(y, screen.top, std::max(screen.top, screen.bottom - 1))};
}

// Hidden, the pointer has no image over our surfaces; shown, it keeps the
// compositor's.
void WaylandBackend::setCursorVisible(bool visible) {
  cursorHidden_ = !visible;
  // Takes effect at once only while the pointer is over one of our surfaces; otherwise the next
  // enter hides it.
  if (cursorHidden_ && pointer_ && pointerSurface_) wl_pointer_set_cursor(pointer_, pointerSerial_, nullptr, 0, 0);
}

}  // namespace

std::unique_ptr<Backend> CreateWaylandBackend(std::unique_ptr<Sound> sound, std::string* error) {
  std::unique_ptr<WaylandDisplay> display = WaylandDisplay::Open(error);
  if (!display) return nullptr;
  // One of the two is enough. With neither, no full-screen surface could get a role, so the
  // backend is refused here with a reason instead of at the first window.
  if (display->sessionLock() == nullptr && display->layerShell() == nullptr) {
    if (error) {
      *error =
          "this Wayland compositor offers no way to lock or cover the screen (neither ext-session-lock-v1 nor "
          "wlr-layer-shell); the saver is only a full-screen window here";
    }
    return nullptr;
  }
  return std::make_unique<WaylandBackend>(std::move(display), std::move(sound));
}

// Looks only at the environment and connects to nothing, so CreateWaylandBackend can still fail
// after a true answer.
bool WaylandBackendUsable() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return wayland != nullptr && *wayland != '\0';
}

}  // namespace platform
