/*
 * Asks the Wayland compositor, over a short connection of its own, whether one seat has both a
 * keyboard and a pointer. The registry listener binds each seat it hears of and the seat listener
 * notes the capabilities; both write into one Seats on the caller's stack, which therefore has to
 * outlive the two round trips.
 */
#include "platform/backend/sdl_wayland_seat.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Version 1 has no name event; OnName only fills its place in the listener.
constexpr std::uint32_t SEAT_VERSION = 1;  // the capabilities event
constexpr std::uint32_t KEYBOARD_AND_POINTER = WL_SEAT_CAPABILITY_KEYBOARD | WL_SEAT_CAPABILITY_POINTER;

struct Seats {
  std::vector<wl_seat*> bound;
  bool keyboardAndPointer = false;
};

void OnCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
  // Both must come from the same seat: a keyboard on one and a pointer on another do not count.
  // The flag is set and not cleared again.
  if ((capabilities & KEYBOARD_AND_POINTER) == KEYBOARD_AND_POINTER)
    static_cast<Seats*>(data)->keyboardAndPointer = true;
}

void OnName(void*, wl_seat*, const char*) {}

constexpr wl_seat_listener SEAT_LISTENER = {OnCapabilities, OnName};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) != 0) return;
  auto* seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, SEAT_VERSION));
  if (seat == nullptr) return;
  auto* seats = static_cast<Seats*>(data);
  seats->bound.push_back(seat);
  wl_seat_add_listener(seat, &SEAT_LISTENER, seats);
}

void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener REGISTRY_LISTENER = {OnGlobal, OnGlobalRemoved};

}  // namespace

bool WaylandSocketCanBeFound() {
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  // An absolute path needs no runtime directory.
  if (socket != nullptr && socket[0] == '/') return true;
  const char* runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
  return runtimeDirectory != nullptr && runtimeDirectory[0] == '/';
}

WaylandInput AskWaylandForInput() {
  if (!WaylandSocketCanBeFound()) return WaylandInput::NoCompositor;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return WaylandInput::NoCompositor;
  Seats seats;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &REGISTRY_LISTENER, &seats);
  // The first round trip brings the globals, the second the seats' capabilities.
  const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
  // The proxies belong to the connection, so they go before it is closed.
  for (wl_seat* seat : seats.bound) wl_seat_destroy(seat);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  // A compositor that fails during the round trips counts as none, whatever the seats had said by
  // then.
  if (!answered) return WaylandInput::NoCompositor;
  return seats.keyboardAndPointer ? WaylandInput::Offered : WaylandInput::Missing;
}

}  // namespace platform
