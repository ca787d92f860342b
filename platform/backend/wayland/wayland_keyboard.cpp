/*
 * Turns the key codes and modifier masks of a Wayland seat into input events by way of one xkb
 * keymap and its state. takeKeymap has to succeed first, because the other methods do nothing
 * without a state. setModifiers then keeps that state in step with the compositor, and keyEvent
 * reads it for the symbol, the modifiers and the text of a key.
 */
#include "platform/backend/wayland/wayland_keyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstring>

#include "platform/core/cp932.h"
#include "platform/keys/keysym_keys.h"

namespace platform {

namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE_CHARACTER = 0x7F;
constexpr std::uint32_t EVDEV_TO_XKB = 8;  // xkb's key codes are evdev's plus 8
constexpr int KEY_TEXT_SIZE = 32;

// The byte has to be unsigned: the lead byte of é, 0xC3, would be negative as a signed char and
// pass for a control character.
bool IsControlCharacter(unsigned char c) { return c < FIRST_PRINTABLE || c == DELETE_CHARACTER; }

}  // namespace

WaylandKeyboard::WaylandKeyboard() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {}

WaylandKeyboard::~WaylandKeyboard() {
  if (state_) xkb_state_unref(state_);
  if (keymap_) xkb_keymap_unref(keymap_);
  if (context_) xkb_context_unref(context_);
}

// The descriptor is closed on every path. The old keymap and state are replaced only once both new
// ones exist, so after a failure keys are still read with the previous layout. A new state has no
// modifiers held until setModifiers is called.
bool WaylandKeyboard::takeKeymap(std::uint32_t format, int fd, std::uint32_t size) {
  if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || context_ == nullptr || size == 0) {
    close(fd);
    return false;
  }
  void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (text == MAP_FAILED) return false;
  // The text ends with its terminating zero, within size.
  xkb_keymap* keymap = xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text),
                                                  strnlen(static_cast<const char*>(text), size),
                                                  XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  if (keymap == nullptr) return false;
  xkb_state* state = xkb_state_new(keymap);
  if (state == nullptr) {
    xkb_keymap_unref(keymap);
    return false;
  }
  if (state_) xkb_state_unref(state_);
  if (keymap_) xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  state_ = state;
  return true;
}

// The compositor sends one effective layout group, so it is passed as the locked layout and the
// other two stay 0.
void WaylandKeyboard::setModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                                   std::uint32_t group) {
  if (state_) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

// NAMES follows the order of the Modifier enum, which indexes it. xkb answers -1 for a modifier
// the keymap does not have, and the comparison turns that into false.
bool WaylandKeyboard::active(Modifier modifier) const {
  if (state_ == nullptr) return false;
  static constexpr const char* NAMES[] = {XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CTRL, XKB_MOD_NAME_ALT, XKB_MOD_NAME_LOGO};
  return xkb_state_mod_name_is_active(state_, NAMES[modifier], XKB_STATE_MODS_EFFECTIVE) > 0;
}

// On false neither output is touched. Otherwise *event is reset first, so fields the caller wants
// to add must be set afterwards.
bool WaylandKeyboard::keyEvent(std::uint32_t key, bool down, InputEvent* event, std::string* typed) const {
  if (state_ == nullptr) return false;
  const xkb_keycode_t code = key + EVDEV_TO_XKB;
  const xkb_keysym_t looked = xkb_state_key_get_one_sym(state_, code);
  xkb_keysym_t base = looked;
  const xkb_keysym_t* syms = nullptr;
  const xkb_layout_index_t layout = xkb_state_key_get_layout(state_, code);
  // The base symbol is the key's first level, without Shift: Shift+1 on a US layout looks up the
  // exclamation mark but has 1 as base. Where that level does not hold exactly one symbol, the
  // looked-up one serves for both.
  if (xkb_keymap_key_get_syms_by_level(keymap_, code, layout, 0, &syms) == 1) base = syms[0];
  char text[KEY_TEXT_SIZE] = {};
  xkb_state_key_get_utf8(state_, code, text, sizeof text);
  const std::string utf8 = text;

  *event = InputEvent{};
  event->kind = down ? EventKind::KeyDown : EventKind::KeyUp;
  event->vk = VirtualKeyOfKey(base, looked);
  event->shift = shift();
  event->control = control();
  event->alt = alt();
  if (down) event->text = KeyCharacterOf(utf8, control(), alt(), active(SUPER));
  if (typed != nullptr) {
    // Enter gives the control character 0x0D and so types no text here, though event->text still
    // carries it.
    const bool plain = down && !control() && !alt() && !active(SUPER) && !utf8.empty();
    *typed = plain && !IsControlCharacter(static_cast<unsigned char>(utf8[0])) ? utf8 : std::string();
  }
  return true;
}

std::string KeyCharacterOf(const std::string& utf8, bool control, bool alt, bool super) {
  if (alt || super || utf8.empty()) return {};
  if (utf8.size() == 1) {
    // Control codes pass as the layout made them (Ctrl+A is 0x01); Delete,
    // and Ctrl with a key that makes no control code, type nothing.
    const auto c = static_cast<unsigned char>(utf8[0]);
    // Ctrl+A arrives as 0x01 and passes; Ctrl+1 arrives as a plain 1 and is dropped.
    return c == DELETE_CHARACTER || (control && !IsControlCharacter(c)) ? std::string() : utf8;
  }
  // Characters the code page has no byte for (é) type nothing rather than
  // its stand-in, the question mark.
  std::string cp932 = Utf8ToCp932(utf8);
  return cp932.size() == 1 && cp932 != "?" ? cp932 : std::string();
}

}  // namespace platform
