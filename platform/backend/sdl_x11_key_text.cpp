/*
 * Turns the raw X key presses that SDL passes on into text in code page 932. ReceiveX11Events has
 * to run once SDL's video is up; X11KeyText then picks the key presses out of the messages, and
 * TypedText looks them up and applies the rules for modifiers.
 */
#include "platform/backend/sdl_x11_key_text.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/core/cp932.h"

namespace platform {

namespace {

constexpr int LOOKUP_BUFFER_SIZE = 8;
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE_CHARACTER = 0x7F;
constexpr unsigned int SUPER_MASK = Mod4Mask;

// XLookupString's text is Latin-1.
std::string Latin1ToUtf8(unsigned char c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  // Two bytes cover 0x80 to 0xFF: 0xE9 becomes 0xC3 0xA9.
  return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

std::string TypedText(XKeyEvent& key) {
  char buffer[LOOKUP_BUFFER_SIZE] = {};
  KeySym keysym = 0;
  const int length = XLookupString(&key, buffer, sizeof buffer, &keysym, nullptr);
  if (length != 1 || (key.state & (Mod1Mask | SUPER_MASK)) != 0) return {};
  const auto c = static_cast<unsigned char>(buffer[0]);
  if (c == DELETE_CHARACTER) return {};
  // Control codes pass as the desktop made them (Ctrl+A is 0x01); Ctrl with
  // a key that makes none types nothing, as on Windows.
  if ((key.state & ControlMask) != 0) return c < FIRST_PRINTABLE ? std::string(1, buffer[0]) : std::string();
  const std::string typed = Utf8ToCp932(Latin1ToUtf8(c));
  // A question mark that was not typed as one marks a character the conversion could not map;
  // results longer than one byte are dropped too.
  return typed.size() == 1 && (typed != "?" || c == '?') ? typed : std::string();
}

}  // namespace

void ReceiveX11Events() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && SDL_strcmp(driver, "x11") == 0) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<std::string> X11KeyText(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  // A copy, since XLookupString wants an event it may write to.
  XEvent event = message.msg.x11.event;
  if (event.type != KeyPress) return std::nullopt;
  return TypedText(event.xkey);
}

}  // namespace platform
