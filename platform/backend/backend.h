// The small table of operations between the portable window system and a
// display: its outputs, top-level windows and the covers of outputs,
// presenting their surfaces, input events, time, the pointer, text input and
// sound. The desktop backends (Xlib, SDL) are listed in backend_table.h, from
// which the program's entry picks one; HeadlessBackend serves tests and
// rendering tools.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/milliseconds.h"
#include "platform/core/surface.h"
#include "platform/win16/types.h"

namespace platform {

struct IconImage;

// How the desktop is to treat a top-level window. The window system decides
// it once, when it makes the window, and a backend carries it out as given,
// deciding nothing of its own. It does not change afterwards: the owner and
// the styles it follows from are fixed by then.
enum class WindowFrame {
  Desktop,     // the desktop's frame and title bar around the client rectangle given
  FullScreen,  // no frame and no taskbar entry; fills the primary output, whatever the rectangle given
};

enum class StackingLayer {
  Normal,    // stacked among the desktop's windows as the desktop likes
  AboveAll,  // in front of every window of the desktop, its panels included
};

// A grab holds while its window has the desktop's keyboard focus and ends
// when the window loses it, so that a window in front can take the input over.
enum class InputGrab {
  None,
  Keyboard,            // every key comes to this window
  KeyboardAndPointer,  // and the pointer too, kept from leaving the window
};

struct WindowPolicy {
  WindowFrame frame = WindowFrame::Desktop;
  bool dialog = false;  // the desktop's dialog type of window, else an ordinary one
  StackingLayer layer = StackingLayer::Normal;
  InputGrab grab = InputGrab::None;
  // The top-level window this one is modal for, 0 for none. A backend
  // that shows one surface per output (a session lock) shows a window above
  // everything inside the surface of the window it is modal for.
  HWND modalFor = 0;

  bool operator==(const WindowPolicy&) const = default;
};

// One monitor of the desktop.
struct Output {
  std::uint32_t id = 0;  // the backend's name for it, the same for as long as it exists
  Rect rect;             // in screen coordinates

  bool operator==(const Output&) const = default;
};

// The answer to a request a backend may refuse: made, or the reason why not.
class [[nodiscard]] Made {
 public:
  static Made Done() { return Made(std::nullopt); }
  static Made Refused(std::string reason) { return Made(std::move(reason)); }

  explicit operator bool() const { return !refusal_; }
  const std::string& reason() const { return *refusal_; }  // only when refused

 private:
  explicit Made(std::optional<std::string> refusal) : refusal_(std::move(refusal)) {}
  std::optional<std::string> refusal_;
};

struct TopLevelDesc {
  Rect screenRect;  // client area in screen coordinates
  std::string titleUtf8;
  const IconImage* icon = nullptr;
  bool visible = true;
  WindowPolicy policy;
};

enum class EventKind {
  KeyDown,         // vk, modifiers, repeat
  KeyUp,           // vk, modifiers
  Text,            // text (UTF-8) from the keyboard or an input method
  MouseMove,       // x, y
  ButtonDown,      // button, x, y, clicks (2 for a double click)
  ButtonUp,        // button, x, y
  CloseRequest,    // the desktop's close button of a window
  Activated,       // the desktop gave a window the focus
  Deactivated,     // the desktop took it away
  Exposed,         // a window must be presented again
  Moved,           // x, y: where the desktop put a window's client area
  Quit,            // the desktop session asks the program to end
  Resized,         // the desktop gave a window a new client size: width, height
  OutputsChanged,  // an output came, went or moved: outputs() says what there is now
};

enum class MouseButton { Left, Right, Middle };

struct InputEvent {
  EventKind kind = EventKind::KeyDown;
  HWND window = 0;  // top-level window concerned, 0 when unknown
  WORD vk = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool repeat = false;
  MouseButton button = MouseButton::Left;
  int clicks = 1;
  int x = 0;  // pointer in screen coordinates
  int y = 0;
  int width = 0;  // Resized: the new client size
  int height = 0;
  // Text: the UTF-8 text. KeyDown: the character the key types with the
  // current modifiers, as one byte of the program's code page (ASCII for
  // most), empty when none (TranslateMessage turns it into WM_CHAR).
  std::string text;
};

// A deadline that never comes.
constexpr Milliseconds NO_DEADLINE = UINT64_MAX;

class Backend {
 public:
  virtual ~Backend() = default;

  // The primary monitor in pixels (for a backend drawing into another
  // program's window, that window).
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;

  // The desktop's outputs, the primary one first; never none. When they
  // change the backend says so with an OutputsChanged event.
  virtual std::vector<Output> outputs() const = 0;

  // Milliseconds on the layer's one monotonic clock (milliseconds.h).
  virtual Milliseconds now() = 0;

  // A top-level window as the description says, or the reason why the
  // backend cannot make it: the window system then makes no window.
  virtual Made createWindow(HWND window, const TopLevelDesc& desc) = 0;
  virtual void destroyWindow(HWND window) = 0;
  // A black cover over one output, which belongs to a full-screen window:
  // stacked with it (below it where they overlap), shown while it is shown
  // and destroyed with it; input on the cover counts as input on the
  // window. The window system asks for one on each output the window does
  // not fill, and again when the outputs change.
  virtual Made createCover(HWND window, const Output& output) = 0;
  virtual void destroyCover(HWND window, std::uint32_t outputId) = 0;
  virtual void setWindowRect(HWND window, const Rect& screenRect) = 0;
  virtual void setWindowTitle(HWND window, const std::string& titleUtf8) = 0;
  virtual void showWindow(HWND window, bool visible) = 0;
  virtual void activateWindow(HWND window) = 0;

  // The surface changed; it is shown no later than the next display frame,
  // and at most once per frame. The backend takes the surface's changed part
  // (dirtyRect, or all of it when none is marked) at this call and may keep a
  // pointer to the surface until the window is destroyed: the surface must
  // live as long as its window (resized in place, never replaced).
  virtual void present(HWND window, Surface& surface) = 0;
  // Shows what was presented at once, even a frame that waits for its turn,
  // and sends it to the display: the program is about to do work that
  // would otherwise keep it from the screen.
  virtual void flush() {}

  // Waits for the next input event until the deadline (on now()'s clock).
  // Returns nothing when the deadline passed first.
  virtual std::optional<InputEvent> waitEvent(Milliseconds deadline) = 0;

  // An input event that is already waiting, without waiting and without
  // letting time pass: the window system looks for input before it delivers
  // paints and timers.
  virtual std::optional<InputEvent> pollEvent() { return waitEvent(now()); }

  virtual Point cursorPos() = 0;
  virtual void setCursorPos(int x, int y) = 0;
  virtual void setCursorVisible(bool visible) = 0;

  virtual void setTextInput(bool enabled) = 0;

  // Plays a RIFF WAVE image asynchronously; false when there is no device.
  virtual bool playSound(const std::uint8_t* wave, std::size_t size) = 0;
  virtual void stopSound() = 0;
};

// The backend the layer runs on. The window system calls only these.
Backend& CurrentBackend();
void InstallBackend(std::unique_ptr<Backend> backend);
bool HasBackend();

}  // namespace platform
