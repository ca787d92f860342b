/*
 * Runs the platform on a HeadlessBackend with a temporary settings directory, so that a test can
 * play the user. The input methods build InputEvents and put them on the backend's queue; pump and
 * pumpUntilIdle then retrieve and dispatch the resulting messages, so a test calls one of them
 * before it looks at pixels, texts or windows. The constructor and destructor bracket the
 * platform's life and change XDG_CONFIG_HOME for the whole process in between.
 */
#include "platform/testing/headless_session.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/core/cp932.h"
#include "platform/platform.h"
#include "platform/user/message_retrieval.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_text.h"
#include "platform/user/window_tree.h"

namespace platform::testing {

namespace {

constexpr const char* CONFIG_HOME_VARIABLE = "XDG_CONFIG_HOME";

// A key and whether Shift is held with it; KeyFor and CharacterFor translate in opposite
// directions through this type.
struct KeyOfCharacter {
  WORD vk = 0;
  bool shift = false;
};

// The keys of a US keyboard that make each printable ASCII character.
std::optional<KeyOfCharacter> KeyFor(char c) {
  if (c >= 'a' && c <= 'z') return KeyOfCharacter{static_cast<WORD>(c - 'a' + 'A'), false};
  if (c >= 'A' && c <= 'Z') return KeyOfCharacter{static_cast<WORD>(c), true};
  if (c >= '0' && c <= '9') return KeyOfCharacter{static_cast<WORD>(c), false};
  static constexpr struct {
    char plain;
    char shifted;
    WORD vk;
  } PUNCTUATION[] = {
      {' ', ' ', VK_SPACE},     {';', ':', VK_OEM_1},      {'=', '+', VK_OEM_PLUS}, {',', '<', VK_OEM_COMMA},
      {'-', '_', VK_OEM_MINUS}, {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},    {'`', '~', VK_OEM_3},
      {'[', '{', VK_OEM_4},     {'\\', '|', VK_OEM_5},     {']', '}', VK_OEM_6},    {'\'', '"', VK_OEM_7},
  };
  // The index is the digit on the same key: '#' is at 3 and so is Shift with '3', and ')' at 0 is
  // Shift with '0'.
  static constexpr char SHIFTED_DIGITS[] = ")!@#$%^&*(";
  for (const auto& key : PUNCTUATION) {
    if (c == key.plain) return KeyOfCharacter{key.vk, false};
    if (c == key.shifted) return KeyOfCharacter{key.vk, true};
  }
  // strchr also finds the terminating zero, which would count as an eleventh digit; hence the test
  // of c.
  if (const char* digit = std::strchr(SHIFTED_DIGITS, c); digit != nullptr && c != '\0') {
    return KeyOfCharacter{static_cast<WORD>('0' + (digit - SHIFTED_DIGITS)), true};
  }
  return std::nullopt;
}

// The character a key makes on a US keyboard, empty when none.
std::string CharacterFor(WORD vk, bool shift) {
  // Inverts KeyFor by trying each printable ASCII character, so the two directions cannot
  // disagree. For '3' with Shift the search stops at '#'.
  for (int c = 0x20; c < 0x7F; ++c) {
    std::optional<KeyOfCharacter> key = KeyFor(static_cast<char>(c));
    if (key && key->vk == vk && key->shift == shift) return std::string(1, static_cast<char>(c));
  }
  return {};
}

std::filesystem::path MakeTemporaryDirectory() {
  // mkdtemp overwrites the six X's in place, so the string must be writable and holds the
  // directory's real name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "headless-session-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("headless session: cannot make a temporary directory");
  return pattern;
}

InputEvent MouseEvent(EventKind kind, int x, int y) {
  InputEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  return event;
}

// Dispatches messages until none is left under the given wait mode. A value is the exit code of
// WM_QUIT, nullopt means that the program has not quit.
std::optional<int> Pump(WaitMode wait, Milliseconds until) {
  MSG msg;
  while (RetrieveMessage(&msg, {}, true, wait, until)) {
    // Quitting returns at once: messages still queued are not dispatched and the surfaces are not
    // presented.
    if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  PresentChangedSurfaces();
  return std::nullopt;
}

}  // namespace

// One session at a time: a second one would stop the platform under the first.
HeadlessSession::HeadlessSession(int screenWidth, int screenHeight, Milliseconds clockStart) {
  // Thrown before anything is changed. The destructor does not run for an object whose constructor
  // threw, so the running platform and the environment stay as they were.
  if (HasBackend()) throw std::logic_error("headless session: the platform is already running");
  // Stays empty when the variable is not set, so that the destructor can tell "unset" from "set to
  // an empty value".
  if (const char* saved = std::getenv(CONFIG_HOME_VARIABLE)) savedConfigHome_ = saved;
  configHome_ = MakeTemporaryDirectory();
  // The same path that WindowsDirectory() builds from XDG_CONFIG_HOME and the application's name,
  // so settings files can be placed there before the program looks for them.
  std::filesystem::create_directory(windowsDirectory());
  std::filesystem::permissions(windowsDirectory(), std::filesystem::perms::owner_all);
  // Set before StartPlatform, so that nothing started there can see the user's own settings
  // directory.
  setenv(CONFIG_HOME_VARIABLE, configHome_.c_str(), 1);
  auto backend = std::make_unique<HeadlessBackend>(screenWidth, screenHeight, clockStart);
  // The platform takes ownership two lines below; this plain pointer is for queueing input and is
  // valid until StopPlatform.
  backend_ = backend.get();
  StartPlatform({APPLICATION_NAME, std::move(backend)});
}

HeadlessSession::~HeadlessSession() {
  // Stopped first, because windows still handle WM_DESTROY then and may write settings: the
  // directory and the variable must still be the session's.
  StopPlatform();
  std::error_code ignored;
  // The error is dropped because a destructor must not throw; at worst a temporary directory stays
  // behind.
  std::filesystem::remove_all(configHome_, ignored);
  if (savedConfigHome_) {
    setenv(CONFIG_HOME_VARIABLE, savedConfigHome_->c_str(), 1);
  } else {
    unsetenv(CONFIG_HOME_VARIABLE);
  }
}

std::filesystem::path HeadlessSession::windowsDirectory() const { return configHome_ / APPLICATION_NAME; }

void HeadlessSession::then(std::function<void()> action, std::uint32_t afterMs) {
  backend_->schedule(std::move(action), afterMs);
}

void HeadlessSession::keyDown(WORD vk, Modifiers mods, const std::string& character) {
  InputEvent event;
  event.kind = EventKind::KeyDown;
  event.vk = vk;
  event.shift = mods.shift;
  event.control = mods.control;
  event.alt = mods.alt;
  event.text = character;
  backend_->queueEvent(event);
}

void HeadlessSession::keyUp(WORD vk, Modifiers mods) {
  InputEvent event;
  event.kind = EventKind::KeyUp;
  event.vk = vk;
  event.shift = mods.shift;
  event.control = mods.control;
  event.alt = mods.alt;
  backend_->queueEvent(event);
}

// As on a desktop with text input on (the input method), a printable key
// pressed without Ctrl or Alt also sends its character as text.
void HeadlessSession::pressKey(WORD vk, Modifiers mods) {
  const std::string character = CharacterFor(vk, mods.shift);
  keyDown(vk, mods, character);
  // The text goes between press and release. With text input on, pressing 'A' with Shift queues
  // KeyDown carrying "A", Text "A" and KeyUp; with Ctrl held the Text event is left out.
  if (!character.empty() && !mods.control && !mods.alt && backend_->textInput()) {
    InputEvent text;
    text.kind = EventKind::Text;
    text.text = character;
    backend_->queueEvent(text);
  }
  keyUp(vk, mods);
}

// Characters of a US keyboard become key presses, newline and tab become Return and Tab, and
// anything else is sent as text, as an input method would. Bytes of a multi-byte UTF-8 character
// match no key, so they gather in other and leave together: "aあb" gives the key A, one Text event
// of three bytes and the key B.
void HeadlessSession::typeText(const std::string& utf8) {
  std::string other;
  auto flushOther = [&] {
    if (other.empty()) return;
    InputEvent text;
    text.kind = EventKind::Text;
    text.text = other;
    backend_->queueEvent(text);
    other.clear();
  };
  for (char c : utf8) {
    if (c == '\n' || c == '\t') {
      flushOther();
      pressKey(c == '\n' ? VK_RETURN : VK_TAB);
    } else if (std::optional<KeyOfCharacter> key = KeyFor(c)) {
      // Text gathered so far must be queued before this key, or the characters would arrive out of
      // order.
      flushOther();
      pressKey(key->vk, {.shift = key->shift});
    } else {
      other.push_back(c);
    }
  }
  // Sends a run that ends the string, which no later key has flushed.
  flushOther();
}

void HeadlessSession::mouseMove(int x, int y) { backend_->queueEvent(MouseEvent(EventKind::MouseMove, x, y)); }

void HeadlessSession::buttonDown(int x, int y, MouseButton button, int clicks) {
  InputEvent event = MouseEvent(EventKind::ButtonDown, x, y);
  event.button = button;
  event.clicks = clicks;
  backend_->queueEvent(event);
}

void HeadlessSession::buttonUp(int x, int y, MouseButton button) {
  InputEvent event = MouseEvent(EventKind::ButtonUp, x, y);
  event.button = button;
  backend_->queueEvent(event);
}

void HeadlessSession::click(int x, int y, MouseButton button) {
  buttonDown(x, y, button);
  buttonUp(x, y, button);
}

void HeadlessSession::doubleClick(int x, int y) {
  click(x, y);
  // The count is given by hand: the event itself says that this is the second press, whatever the
  // clock shows.
  buttonDown(x, y, MouseButton::Left, 2);
  buttonUp(x, y);
}

void HeadlessSession::clickControl(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // The middle of the window in screen coordinates: edges at 10 and 110 give 60. The event carries
  // this point and not the window.
  click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void HeadlessSession::requestClose(HWND topLevel) {
  InputEvent event;
  event.kind = EventKind::CloseRequest;
  event.window = topLevel;
  backend_->queueEvent(event);
}

void HeadlessSession::desktopMoves(HWND topLevel, int x, int y) {
  InputEvent event;
  event.kind = EventKind::Moved;
  event.window = topLevel;
  event.x = x;
  event.y = y;
  backend_->queueEvent(event);
}

// The wait takes a point in time on the backend's clock, not a duration: at 5000, pump(200) runs
// until 5200.
std::optional<int> HeadlessSession::pump(std::uint32_t ms) { return Pump(WaitMode::Until, backend_->now() + ms); }

std::optional<int> HeadlessSession::pumpUntilIdle() { return Pump(WaitMode::None, 0); }

// A child is drawn on the surface of its top-level window, so the client coordinates are shifted
// by the child's origin there: with the origin at (20, 30), the point (1, 2) is read at (21, 32).
// The result is 0 when there is no such window or it has no surface yet.
std::uint32_t HeadlessSession::pixel(HWND window, int x, int y) const {
  Window* top = LookupWindow(TopLevelOf(window));
  if (top == nullptr || !top->surface) return 0;
  const Point origin = ClientOriginInSurface(window);
  return top->surface->pixel(origin.x + x, origin.y + y);
}

std::string HeadlessSession::windowText(HWND window) const { return WholeWindowText(window); }

std::string HeadlessSession::windowTextUtf8(HWND window) const { return Cp932ToUtf8(windowText(window)); }

std::vector<HWND> HeadlessSession::topLevelWindows() const { return User().windows.topLevels(); }

// The title must match exactly; of several windows with the same title the first in the order of
// topLevels() is returned, and 0 when there is none.
HWND HeadlessSession::findTopLevel(const std::string& titleUtf8) const {
  for (HWND window : topLevelWindows()) {
    if (windowTextUtf8(window) == titleUtf8) return window;
  }
  return 0;
}

}  // namespace platform::testing
