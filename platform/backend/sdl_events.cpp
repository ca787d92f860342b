/*
 * Turns one SDL event into at most one InputEvent. TranslateSdlEvent answers a quit itself; for
 * the rest it reads the SDL window id out of the event, asks the caller's lookup which window that
 * is, and passes both to a builder chosen by the event's type. The builders keep nothing between
 * calls: modifiers come from the event and positions are based on the origin the lookup gave. An
 * event type has to be listed in both WindowIdOf and WindowInputEvent to get through.
 */
#include "platform/backend/sdl_events.h"

#include "platform/backend/sdl_keys.h"

namespace platform {

namespace {

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& key, EventKind kind, const EventWindow& target) {
  // The state is needed first: its Num Lock decides which virtual key a keypad key gives, and the
  // same state then picks the character.
  KeyState state = KeyStateFromSdl(key.keysym.mod);
  WORD vk = VirtualKeyFromSdl(key.keysym, state);
  InputEvent event;
  event.kind = kind;
  event.window = target.window;
  event.vk = vk;
  event.shift = state.shift;
  event.control = state.control;
  event.alt = state.alt;
  event.repeat = key.repeat != 0;
  // Only a press is given a character; a release types nothing.
  if (kind == EventKind::KeyDown) event.text = KeyCharacter(vk, state);
  return event;
}

std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// SDL gives the position within the window, so the client area's origin is added: (7, 3) in a
// window at (100, 50) becomes (107, 53).
InputEvent PointerEvent(EventKind kind, const EventWindow& target, int x, int y) {
  InputEvent event;
  event.kind = kind;
  event.window = target.window;
  event.x = target.origin.x + x;
  event.y = target.origin.y + y;
  return event;
}

std::optional<InputEvent> ButtonEvent(const SDL_MouseButtonEvent& button, EventKind kind, const EventWindow& target) {
  std::optional<MouseButton> which = ButtonOf(button.button);
  // A button with no MouseButton, such as a side button, drops the whole event, its press and its
  // release alike.
  if (!which) return std::nullopt;
  InputEvent event = PointerEvent(kind, target, button.x, button.y);
  event.button = *which;
  if (kind == EventKind::ButtonDown) event.clicks = WindowsClickCount(button.clicks);
  return event;
}

std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& change, const EventWindow& target) {
  InputEvent event;
  event.window = target.window;
  switch (change.event) {
    case SDL_WINDOWEVENT_CLOSE:
      event.kind = EventKind::CloseRequest;
      return event;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      event.kind = EventKind::Activated;
      return event;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      event.kind = EventKind::Deactivated;
      return event;
    case SDL_WINDOWEVENT_EXPOSED:
      event.kind = EventKind::Exposed;
      return event;
    case SDL_WINDOWEVENT_MOVED:
      // Where the window is now, not where this event says: a move the
      // program asked for since then may already be known.
      event.kind = EventKind::Moved;
      event.x = target.origin.x;
      event.y = target.origin.y;
      return event;
    default:
      return std::nullopt;
  }
}

// SDL_Event is a union, so the type decides which member may be read for the id. A type not listed
// here is dropped before the lookup is called.
std::optional<Uint32> WindowIdOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID;
    case SDL_TEXTINPUT:
      return event.text.windowID;
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> WindowInputEvent(const SDL_Event& event, const EventWindow& target) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return KeyEvent(event.key, EventKind::KeyDown, target);
    case SDL_KEYUP:
      return KeyEvent(event.key, EventKind::KeyUp, target);
    case SDL_TEXTINPUT: {
      InputEvent text;
      text.kind = EventKind::Text;
      text.window = target.window;
      text.text = event.text.text;
      return text;
    }
    case SDL_MOUSEMOTION:
      return PointerEvent(EventKind::MouseMove, target, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
      return ButtonEvent(event.button, EventKind::ButtonDown, target);
    case SDL_MOUSEBUTTONUP:
      return ButtonEvent(event.button, EventKind::ButtonUp, target);
    case SDL_WINDOWEVENT:
      return WindowEvent(event.window, target);
    default:
      return std::nullopt;
  }
}

}  // namespace

// SDL's count runs on through a series: 1, 2, 3, 4 become 1, 2, 1, 2. Anything below 2 gives 1.
int WindowsClickCount(int sdlClicks) { return sdlClicks >= 2 && sdlClicks % 2 == 0 ? 2 : 1; }

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const EventWindowLookup& lookup) {
  // A quit belongs to no window, so it must be answered before the id is asked for, which would
  // drop it.
  if (event.type == SDL_QUIT) {
    InputEvent quit;
    quit.kind = EventKind::Quit;
    return quit;
  }
  std::optional<Uint32> id = WindowIdOf(event);
  if (!id) return std::nullopt;
  std::optional<EventWindow> target = lookup(*id);
  if (!target) return std::nullopt;
  return WindowInputEvent(event, *target);
}

}  // namespace platform
