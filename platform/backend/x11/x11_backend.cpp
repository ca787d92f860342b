#include "platform/backend/x11/x11_backend.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/backend/x11/x11_cursor.h"
#include "platform/backend/x11/x11_display.h"
#include "platform/backend/x11/x11_event_queue.h"
#include "platform/backend/x11/x11_events.h"
#include "platform/backend/x11/x11_guard.h"
#include "platform/backend/x11/x11_window.h"

namespace platform {

namespace {

// Presents closer together than this are shown together.
constexpr Milliseconds MIN_FRAME_GAP_MS = 10;
constexpr int KEY_TEXT_SIZE = 32;
constexpr unsigned char LATIN1_FIRST_NON_ASCII = 0x80;
constexpr char SCREENSAVER_WINDOW_VARIABLE[] = "XSCREENSAVER_WINDOW";
// The output that stands for the whole screen where monitors leave part of it unshown.
constexpr std::uint32_t SCREEN_OUTPUT = 0xFFFFFFFFu;

// Whether every point of the screen lies on a monitor: each cell of the grid
// that the monitors' edges cut the screen into is on one or on none.
bool ShownWhole(const Rect& screen, const std::vector<Rect>& monitors) {
  std::vector<int> xs{screen.left, screen.right};
  std::vector<int> ys{screen.top, screen.bottom};
  for (const Rect& monitor : monitors) {
    xs.insert(xs.end(), {std::clamp(monitor.left, screen.left, screen.right),
                         std::clamp(monitor.right, screen.left, screen.right)});
    ys.insert(ys.end(), {std::clamp(monitor.top, screen.top, screen.bottom),
                         std::clamp(monitor.bottom, screen.top, screen.bottom)});
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
      const Rect cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
      const bool shown = std::any_of(monitors.begin(), monitors.end(),
                                     [&](const Rect& monitor) { return monitor.intersected(cell) == cell; });
      if (!shown) return false;
    }
  }
  return true;
}

// XLookupString gives Latin-1 bytes.
std::string Latin1ToUtf8(const char* text, int length) {
  std::string utf8;
  for (int i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < LATIN1_FIRST_NON_ASCII) {
      utf8 += static_cast<char>(c);
    } else {
      // A byte from 0x80 up becomes two: 0xFC gives 0xC3 0xBC.
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// The window XScreenSaver hands its hacks, when it does.
std::optional<::Window> ScreenSaverWindow() {
  const char* variable = std::getenv(SCREENSAVER_WINDOW_VARIABLE);
  // strtoul would also take leading blanks and a sign, turning "-1" into a huge id, so the first
  // character has to be a digit.
  if (variable == nullptr || *variable < '0' || *variable > '9') return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const unsigned long id = std::strtoul(variable, &end, 0);  // decimal, or 0x hexadecimal
  // A number out of range sets errno, trailing text leaves end short of the terminator, and 0 is
  // X's None; each counts as no window given.
  if (errno != 0 || *end != '\0' || id == 0) return std::nullopt;
  return id;
}

class X11Backend final : public Backend {
 public:
  X11Backend(std::unique_ptr<X11Display> display, std::unique_ptr<X11Window> foreign, std::unique_ptr<Sound> sound);
  X11Backend(const X11Backend&) = delete;
  X11Backend& operator=(const X11Backend&) = delete;
  ~X11Backend() override;

  int screenWidth() const override { return screenRect().width(); }
  int screenHeight() const override { return screenRect().height(); }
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
  std::optional<InputEvent> pollEvent() override;

  Point cursorPos() override;
  void setCursorPos(int x, int y) override;
  void setCursorVisible(bool visible) override;
  void setTextInput(bool enabled) override { textInput_ = enabled; }

  bool playSound(const std::uint8_t* wave, std::size_t size) override { return sound_ && sound_->play(wave, size); }
  void stopSound() override {
    if (sound_) sound_->stop();
  }

 private:
  struct TopLevel {
    std::unique_ptr<X11Window> x;
    WindowPolicy policy;
    bool guarded = false;  // kept above everything, out of the window manager's hands
    std::map<std::uint32_t, std::unique_ptr<X11Window>> covers;  // black, over other outputs, by output
  };

  Rect screenRect() const;
  TopLevel* find(HWND window);
  HWND handleOf(::Window xWindow) const;
  X11Window* windowOf(::Window xWindow);
  void followScreen();
  void remake(HWND window, X11Window& x);
  void applyCursor(X11Window& window) const;
  void focus(HWND window);

  std::optional<InputEvent> nextEvent();
  std::optional<InputEvent> handle(XEvent& event);
  std::optional<InputEvent> handleKey(XKeyEvent& key, HWND window);
  void handleStructure(const XEvent& event, HWND window, X11Window& x);
  std::optional<InputEvent> handleForeign(const XEvent& event, HWND window, X11Window& x);
  void refreshPressedKeys();

  void showFrames();
  int waitTimeout(Milliseconds deadline);
  void sendRequests();
  bool waitForConnection(int timeoutMs);
  bool readConnection(int timeoutMs);

  std::unique_ptr<X11Display> display_;
  std::unique_ptr<X11Window> foreign_;  // the window to draw into until the saver window takes it
  bool drawsIntoForeign_;
  X11Guard guard_;
  std::map<HWND, TopLevel> windows_;
  std::deque<InputEvent> pending_;
  ClickCounter clicks_;
  std::bitset<256> pressedKeys_;
  Cursor blankCursor_;
  bool cursorHidden_ = false;
  bool textInput_ = false;
  HWND pendingFocus_ = 0;                // to be focused once it is mapped
  unsigned long flushedBefore_ = 0;      // the request number after the last flush
  Milliseconds lastRead_ = NO_DEADLINE;  // when the connection was last read (now())
  Milliseconds lastFrame_ = 0;
  bool frameWaits_ = false;
  bool screenChanged_ = false;  // RandR said so; followed once the events that came with it are read
  HWND focused_ = 0;            // the window last given the keyboard focus
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::unique_ptr<Sound> sound_;
};

X11Backend::X11Backend(std::unique_ptr<X11Display> display, std::unique_ptr<X11Window> foreign,
                       std::unique_ptr<Sound> sound)
    : display_(std::move(display)),
      foreign_(std::move(foreign)),
      drawsIntoForeign_(foreign_ != nullptr),
      guard_(*display_),
      blankCursor_(CreateBlankCursor(display_->get(), display_->root())),
      sound_(std::move(sound)) {
  if (foreign_) {
    WatchForeignWindow(foreign_->id());
  } else {
    display_->watchScreenChanges();
  }
  refreshPressedKeys();
}

// The windows and the cursor go while the connection is still open, as display_ is destroyed only
// after this body. The flush sends these last requests.
X11Backend::~X11Backend() {
  windows_.clear();
  foreign_.reset();
  XFreeCursor(display_->get(), blankCursor_);
  XFlush(display_->get());
}

Milliseconds X11Backend::now() {
  auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<Milliseconds>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// The primary monitor, or the window drawn into.
Rect X11Backend::screenRect() const {
  if (drawsIntoForeign_) {
    // The window is in foreign_ until createWindow moves it into an entry of windows_; from then
    // on the loop below finds it. With neither, the primary monitor is the answer.
    if (foreign_) return foreign_->rect();
    for (const auto& [handle, t] : windows_) {
      if (t.x->foreign()) return t.x->rect();
    }
  }
  return display_->monitors().front();
}

// The monitors, and the whole screen as one more output when part of it
// lies on no monitor (a screen grown by RandR before its monitors are), so
// that what no monitor shows is covered too. Drawing into another
// program's window, that window is the one output.
std::vector<Output> X11Backend::outputs() const {
  if (drawsIntoForeign_) return {Output{1, screenRect()}};
  std::vector<Output> found;
  for (const Rect& monitor : display_->monitors())
    found.push_back({static_cast<std::uint32_t>(found.size() + 1), monitor});
  const Rect screen = display_->screenBounds();
  if (!ShownWhole(screen, display_->monitors())) found.push_back({SCREEN_OUTPUT, screen});
  return found;
}

// Carries the window system's policy out. Drawing into another program's
// window, the full-screen window is that window, and nothing is guarded
// or grabbed: the program that owns the window owns the input.
Made X11Backend::createWindow(HWND window, const TopLevelDesc& desc) {
  const WindowPolicy& policy = desc.policy;
  const bool fullScreen = policy.frame == WindowFrame::FullScreen;
  TopLevel top;
  top.policy = policy;
  if (fullScreen && foreign_) {
    top.x = std::move(foreign_);
    windows_[window] = std::move(top);
    return Made::Done();
  }
  top.guarded = !drawsIntoForeign_ && policy.layer == StackingLayer::AboveAll;
  X11WindowOptions options;
  options.screenRect = fullScreen ? screenRect() : desc.screenRect;
  options.titleUtf8 = desc.titleUtf8;
  options.overrideRedirect = top.guarded;
  options.dialog = policy.dialog;
  if (TopLevel* owner = find(policy.modalFor)) options.modalFor = owner->x->id();
  top.x = X11Window::Create(*display_, options);
  applyCursor(*top.x);
  if (top.guarded) guard_.guard(top.x->id(), fullScreen);
  const bool pointer = policy.grab == InputGrab::KeyboardAndPointer;
  if (!drawsIntoForeign_ && (pointer || policy.grab == InputGrab::Keyboard)) guard_.hold(top.x->id(), pointer);
  windows_[window] = std::move(top);
  if (desc.visible) showWindow(window, true);
  return Made::Done();
}

void X11Backend::destroyWindow(HWND window) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  guard_.release(it->second.x->id());
  for (auto& [output, cover] : it->second.covers) guard_.release(cover->id());
  if (pendingFocus_ == window) pendingFocus_ = 0;
  if (focused_ == window) focused_ = 0;
  windows_.erase(it);
}

void X11Backend::setWindowRect(HWND window, const Rect& screenRect) {
  if (TopLevel* t = find(window)) t->x->setRect(screenRect);
}

void X11Backend::setWindowTitle(HWND window, const std::string& titleUtf8) {
  if (TopLevel* t = find(window)) t->x->setTitle(titleUtf8);
}

void X11Backend::showWindow(HWND window, bool visible) {
  TopLevel* t = find(window);
  if (!t) return;
  t->x->show(visible);
  if (t->guarded) guard_.shown(t->x->id(), visible);
  for (auto& [output, cover] : t->covers) {
    cover->show(visible);
    guard_.shown(cover->id(), visible);
  }
}

void X11Backend::activateWindow(HWND window) {
  TopLevel* t = find(window);
  // The stacking and focus of a foreign window are its owner's business.
  if (!t || t->x->foreign()) return;
  if (t->guarded) {
    guard_.raise(t->x->id());
  } else {
    XRaiseWindow(display_->get(), t->x->id());
  }
  focus(window);
}

void X11Backend::focus(HWND window) {
  TopLevel* t = find(window);
  if (!t) return;
  if (!t->x->mapped()) {
    pendingFocus_ = window;
    return;
  }
  pendingFocus_ = 0;
  focused_ = window;
  XSetInputFocus(display_->get(), t->x->id(), RevertToParent, CurrentTime);
}

void X11Backend::present(HWND window, Surface& surface) {
  TopLevel* t = find(window);
  if (!t) return;
  t->x->markChanged(surface);
  if (now() >= lastFrame_ + MIN_FRAME_GAP_MS) {
    showFrames();
  } else {
    frameWaits_ = true;
  }
}

void X11Backend::flush() {
  // Does not look at the frame gap: a caller that flushes wants the picture out now.
  if (frameWaits_) showFrames();
  sendRequests();
}

std::optional<InputEvent> X11Backend::waitEvent(Milliseconds deadline) {
  for (;;) {
    if (std::optional<InputEvent> event = nextEvent()) return event;
    guard_.keepUp(now());
    if (frameWaits_ && now() >= lastFrame_ + MIN_FRAME_GAP_MS) showFrames();
    if (deadline != NO_DEADLINE && deadline <= now()) return std::nullopt;
    if (XEventsQueued(display_->get(), QueuedAlready) > 0) continue;
    waitForConnection(waitTimeout(deadline));
  }
}

// Looks at the connection without sending anything: what was drawn goes
// out when the program next waits. A connection already read in this
// millisecond is not read again (what came since is read at the next wait),
// so that the timer message taken right after a wait costs no system call.
std::optional<InputEvent> X11Backend::pollEvent() {
  if (std::optional<InputEvent> event = nextEvent()) return event;
  if (now() == lastRead_ || !readConnection(0)) return std::nullopt;
  return nextEvent();
}

// XFlush also reads the connection: it is called only when there is
// something to send, so that an idle connection is not read in vain.
void X11Backend::sendRequests() {
  Display* d = display_->get();
  // XNextRequest is the number the next request will get. If it is still what it was after the
  // last flush, nothing was queued since; 120 then and 123 now means three requests wait.
  if (XNextRequest(d) == flushedBefore_) return;
  XFlush(d);
  flushedBefore_ = XNextRequest(d);
}

// Sends what waits to be sent, then blocks until the connection has
// something to read or the time is up.
bool X11Backend::waitForConnection(int timeoutMs) {
  sendRequests();
  return readConnection(timeoutMs);
}

// True when the connection had something to read within the time, read
// into Xlib's queue.
bool X11Backend::readConnection(int timeoutMs) {
  pollfd connection{display_->fd(), POLLIN, 0};
  const int ready = poll(&connection, 1, timeoutMs);
  // Noted even when nothing had come, so that pollEvent skips a second look in the same
  // millisecond.
  lastRead_ = now();
  // Zero is a timeout, a negative value an error such as a signal during the wait; waitEvent goes
  // round again after either.
  if (ready <= 0) return false;
  // Reads what is there without flushing the output buffer, which keeps pollEvent from sending
  // anything.
  XEventsQueued(display_->get(), QueuedAfterReading);
  return true;
}

// Milliseconds to wait: until the deadline, the frame that waits or the
// guard's next try; -1 for no limit.
int X11Backend::waitTimeout(Milliseconds deadline) {
  const Milliseconds t = now();
  std::optional<Milliseconds> until;
  if (deadline != NO_DEADLINE) until = deadline;
  if (frameWaits_) until = until ? std::min(*until, lastFrame_ + MIN_FRAME_GAP_MS) : lastFrame_ + MIN_FRAME_GAP_MS;
  if (std::optional<Milliseconds> guard = guard_.nextTry()) until = until ? std::min(*until, *guard) : *guard;
  if (!until) return -1;
  return WaitMilliseconds(*until, t);
}

void X11Backend::showFrames() {
  for (auto& [handle, t] : windows_) {
    if (t.x->needsFrame()) t.x->showFrame();
  }
  // Taken after the drawing, so the gap to the next frame counts from the end of this one.
  lastFrame_ = now();
  frameWaits_ = false;
}

std::optional<InputEvent> X11Backend::nextEvent() {
  Display* d = display_->get();
  for (;;) {
    if (!pending_.empty()) {
      InputEvent event = pending_.front();
      pending_.pop_front();
      return event;
    }
    if (XEventsQueued(d, QueuedAlready) == 0) {
      if (!screenChanged_) return std::nullopt;
      followScreen();
      continue;
    }
    XEvent event;
    XNextEvent(d, &event);
    TrimX11EventQueue(d, event);
    if (std::optional<InputEvent> input = handle(event)) return input;
  }
}

std::optional<InputEvent> X11Backend::handle(XEvent& event) {
  if (display_->screenChanged(event)) {
    screenChanged_ = true;
    return std::nullopt;
  }
  if (guard_.handle(event)) return std::nullopt;
  const ::Window xWindow = event.xany.window;
  X11Window* x = windowOf(xWindow);
  if (!x) return std::nullopt;
  HWND window = handleOf(xWindow);
  if (x->foreign()) return handleForeign(event, window, *x);
  switch (event.type) {
    case KeyPress:
    case KeyRelease:
      return handleKey(event.xkey, window);
    case Expose:
      x->markExposed({event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                      event.xexpose.y + event.xexpose.height});
      frameWaits_ = true;
      return std::nullopt;
    case MapNotify:
    case UnmapNotify:
    case ConfigureNotify:
    case ReparentNotify:
      handleStructure(event, window, *x);
      return std::nullopt;
    case DestroyNotify:
      // Not by us: a window we destroy is no longer ours when its notice comes.
      remake(window, *x);
      return std::nullopt;
    case FocusIn:
      refreshPressedKeys();
      break;
    default:
      break;
  }
  if (window == 0) return std::nullopt;
  return TranslateX11Event(event, window, display_->atoms(), clicks_);
}

std::optional<InputEvent> X11Backend::handleKey(XKeyEvent& key, HWND window) {
  X11KeyLookup lookup;
  // Index 0 is the key's symbol without Shift; looked, filled by XLookupString, takes the
  // modifiers into account.
  lookup.base = XLookupKeysym(&key, 0);
  char text[KEY_TEXT_SIZE];
  const int length = XLookupString(&key, text, sizeof text, &lookup.looked, nullptr);
  lookup.utf8 = Latin1ToUtf8(text, std::max(0, length));
  const std::size_t code = key.keycode % pressedKeys_.size();
  if (key.type == KeyPress) {
    // A press whose bit is still set had no release in between and counts as a repeat. It is
    // tested before the bit is set.
    lookup.repeat = pressedKeys_.test(code);
    pressedKeys_.set(code);
  } else {
    pressedKeys_.reset(code);
  }
  InputEvent event = KeyEventFromX11(key, lookup, window);
  if (textInput_) {
    // Queued instead of returned, so the character comes after the key event that made it.
    if (std::optional<InputEvent> typed = TextEventFromX11(key, lookup.utf8, window)) pending_.push_back(*typed);
  }
  return event;
}

void X11Backend::handleStructure(const XEvent& event, HWND window, X11Window& x) {
  switch (event.type) {
    case MapNotify:
      x.noteMapped(true);
      if (window != 0 && window == pendingFocus_) focus(window);
      break;
    case UnmapNotify:
      x.noteMapped(false);
      break;
    case ConfigureNotify:
      x.noteConfigured(event.xconfigure);
      break;
    case ReparentNotify:
      x.noteReparented(event.xreparent);
      break;
    default:
      break;
  }
}

// Another program destroyed one of our windows (the saver, a cover, the
// prompt): it is made again at once, in its place in the guard's stack and
// holding the grabs it held, with the focus it had.
void X11Backend::remake(HWND window, X11Window& x) {
  const ::Window before = x.id();
  x.remake();
  guard_.replaced(before, x.id());
  frameWaits_ = true;
  TopLevel* t = find(window);
  if (t && t->x.get() == &x && window == focused_) pendingFocus_ = window;
}

// The screen changed size, or its monitors did: each full-screen window
// takes the primary monitor again (the window system hears of it as the
// desktop moving and resizing it, so the saver starts its pattern afresh at
// the new size), and the window system hears that the outputs changed, so
// that the covers follow them.
void X11Backend::followScreen() {
  screenChanged_ = false;
  display_->refreshMonitors();
  const Rect primary = display_->monitors().front();
  for (auto& [handle, t] : windows_) {
    if (t.x->foreign()) continue;
    if (t.policy.frame == WindowFrame::FullScreen && t.x->rect() != primary) {
      const Rect before = t.x->rect();
      t.x->setRect(primary);
      InputEvent event;
      event.window = handle;
      if (primary.left != before.left || primary.top != before.top) {
        event.kind = EventKind::Moved;
        event.x = primary.left;
        event.y = primary.top;
        pending_.push_back(event);
      }
      if (primary.width() != before.width() || primary.height() != before.height()) {
        event.kind = EventKind::Resized;
        event.width = primary.width();
        event.height = primary.height();
        pending_.push_back(event);
      }
    }
  }
  pending_.push_back(InputEvent{.kind = EventKind::OutputsChanged});
}

// The window drawn into: a new size restarts the drawing in it, its end
// ends the run.
std::optional<InputEvent> X11Backend::handleForeign(const XEvent& event, HWND window, X11Window& x) {
  InputEvent input;
  input.window = window;
  switch (event.type) {
    case Expose:
      x.markExposed({event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                     event.xexpose.y + event.xexpose.height});
      frameWaits_ = true;
      return std::nullopt;
    case ConfigureNotify: {
      // Copied before noteConfigured changes it; a window that only moved then gives no event.
      const Rect before = x.rect();
      x.noteConfigured(event.xconfigure);
      if (x.rect().width() == before.width() && x.rect().height() == before.height()) return std::nullopt;
      input.kind = EventKind::Resized;
      input.width = x.rect().width();
      input.height = x.rect().height();
      return window != 0 ? std::optional<InputEvent>(input) : std::nullopt;
    }
    case DestroyNotify:
      WatchForeignWindow(x.id());
      input.kind = EventKind::Quit;
      return input;
    default:
      return std::nullopt;
  }
}

// Keys held now are not pressed anew when their repeats come.
void X11Backend::refreshPressedKeys() {
  char keys[32] = {};
  XQueryKeymap(display_->get(), keys);
  pressedKeys_.reset();
  for (std::size_t code = 0; code < pressedKeys_.size(); ++code) {
    // The 32 bytes hold 256 keys, lowest bit first: keycode 38 is bit 6 of byte 4.
    if ((static_cast<unsigned char>(keys[code / 8]) >> (code % 8)) & 1) pressedKeys_.set(code);
  }
}

Point X11Backend::cursorPos() {
  ::Window rootReturn = None;
  ::Window child = None;
  int x = 0;
  int y = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned int mask = 0;
  // Waits for the server's reply. Only the root coordinates are used; Xlib writes the others too,
  // so they need somewhere to go.
  XQueryPointer(display_->get(), display_->root(), &rootReturn, &child, &x, &y, &windowX, &windowY, &mask);
  return {x, y};
}

void X11Backend::setCursorPos(int x, int y) {
  Display* d = display_->get();
  const int width = DisplayWidth(d, display_->screen());
  const int height = DisplayHeight(d, display_->screen());
  // Clamped to the whole X screen, not one monitor: on a width of 1920, x 5000 becomes 1919. With
  // None as the source the move is absolute on the root window.
  XWarpPointer(d, None, display_->root(), 0, 0, 0, 0, std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

void X11Backend::setCursorVisible(bool visible) {
  if (cursorHidden_ == !visible) return;
  cursorHidden_ = !visible;
  for (auto& [handle, t] : windows_) {
    applyCursor(*t.x);
    for (auto& [output, cover] : t.covers) applyCursor(*cover);
  }
}

void X11Backend::applyCursor(X11Window& window) const { window.setCursor(cursorHidden_ ? blankCursor_ : None); }

// The pointer holds until its own entry is erased, since a std::map does not move entries when
// others come or go.
X11Backend::TopLevel* X11Backend::find(HWND window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

// Input on a cover counts as input on the window it belongs to.
HWND X11Backend::handleOf(::Window xWindow) const {
  for (const auto& [handle, t] : windows_) {
    if (t.x->id() == xWindow) return handle;
    for (const auto& [output, cover] : t.covers) {
      if (cover->id() == xWindow) return handle;
    }
  }
  return 0;
}

X11Window* X11Backend::windowOf(::Window xWindow) {
  for (auto& [handle, t] : windows_) {
    if (t.x->id() == xWindow) return t.x.get();
    for (auto& [output, cover] : t.covers) {
      if (cover->id() == xWindow) return cover.get();
    }
  }
  return nullptr;
}

// A black window, guarded as its window is; guarded after it, it lies
// below it where outputs overlap.
Made X11Backend::createCover(HWND window, const Output& output) {
  TopLevel* top = find(window);
  if (top == nullptr) return Made::Refused("a cover for a window that does not exist");
  if (top->covers.contains(output.id)) destroyCover(window, output.id);
  X11WindowOptions options;
  options.screenRect = output.rect;
  options.overrideRedirect = top->guarded;
  options.blackBackground = true;
  std::unique_ptr<X11Window> cover = X11Window::Create(*display_, options);
  applyCursor(*cover);
  if (top->guarded) guard_.guard(cover->id(), true);
  if (top->x->wanted()) {
    cover->show(true);
    if (top->guarded) guard_.shown(cover->id(), true);
  }
  top->covers[output.id] = std::move(cover);
  return Made::Done();
}

void X11Backend::destroyCover(HWND window, std::uint32_t outputId) {
  TopLevel* top = find(window);
  if (top == nullptr) return;
  auto it = top->covers.find(outputId);
  if (it == top->covers.end()) return;
  guard_.release(it->second->id());
  top->covers.erase(it);
}

}  // namespace

std::unique_ptr<Backend> CreateX11Backend(const X11BackendOptions& options, std::unique_ptr<Sound> sound,
                                          std::string* error) {
  std::unique_ptr<X11Display> display = X11Display::Open(error);
  if (!display) return nullptr;
  std::unique_ptr<X11Window> foreign;
  if (options.target != X11BackendOptions::Target::OwnWindows) {
    ::Window id = options.windowId;
    if (options.target == X11BackendOptions::Target::Root) id = ScreenSaverWindow().value_or(display->root());
    foreign = X11Window::Adopt(*display, id, error);
    if (!foreign) return nullptr;
  }
  return std::make_unique<X11Backend>(std::move(display), std::move(foreign), std::move(sound));
}

// Looks only at the environment and does not connect. Wayland sessions usually set DISPLAY as
// well, for XWayland, so a non-empty WAYLAND_DISPLAY rules this backend out.
bool X11BackendUsable() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return display != nullptr && *display != '\0' && (wayland == nullptr || *wayland == '\0');
}

}  // namespace platform
