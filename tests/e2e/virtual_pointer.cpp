// Moves the pointer of a Wayland compositor that offers virtual pointers
// (zwlr_virtual_pointer_manager_v1, as sway does) to a place of its
// layout, and clicks there when asked:
//
//   virtual_pointer X Y WIDTH HEIGHT [click]
//   virtual_pointer hold
//
// WIDTH and HEIGHT are the layout's extent. The pointer is a new device of
// the seat: a pause first lets clients hear of it before it moves. `hold`
// keeps a pointer on the seat until the program is killed, for clients
// that want a seat with a pointer before they start.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <unistd.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

constexpr int DEVICE_PAUSE_MS = 300;
constexpr int USAGE = 1;
constexpr int NO_POINTER = 2;

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

std::uint32_t Millis() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

bool Number(const char* text, std::uint32_t* value) {
  char* end = nullptr;
  const unsigned long parsed = std::strtoul(text, &end, 10);
  if (end == text || *end != '\0' || parsed > 1000000) return false;
  *value = static_cast<std::uint32_t>(parsed);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t x = 0, y = 0, width = 0, height = 0;
  const bool click = argc == 6 && std::string(argv[5]) == "click";
  const bool hold = argc == 2 && std::string(argv[1]) == "hold";
  if (!hold && ((argc != 5 && !click) || !Number(argv[1], &x) || !Number(argv[2], &y) || !Number(argv[3], &width) ||
                !Number(argv[4], &height))) {
    std::fprintf(stderr, "usage: virtual_pointer X Y WIDTH HEIGHT [click] | hold\n");
    return USAGE;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "virtual_pointer: no Wayland compositor\n");
    return NO_POINTER;
  }
  Globals globals;
  static const wl_registry_listener LISTENER = {OnGlobal, OnGlobalRemove};
  wl_registry_add_listener(wl_display_get_registry(display), &LISTENER, &globals);
  wl_display_roundtrip(display);
  if (globals.manager == nullptr) {
    std::fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointers\n");
    return NO_POINTER;
  }
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
  wl_display_roundtrip(display);
  if (hold) {
    for (;;) pause();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(DEVICE_PAUSE_MS));
  zwlr_virtual_pointer_v1_motion_absolute(pointer, Millis(), x, y, width, height);
  zwlr_virtual_pointer_v1_frame(pointer);
  if (click) {
    zwlr_virtual_pointer_v1_button(pointer, Millis(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    zwlr_virtual_pointer_v1_button(pointer, Millis(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
  }
  wl_display_roundtrip(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(DEVICE_PAUSE_MS));
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
