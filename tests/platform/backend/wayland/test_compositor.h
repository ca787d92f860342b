// A small Wayland compositor for tests, on libwayland-server in a thread
// of its own: surfaces, shared memory, subsurfaces, outputs (one 800x600
// to start with), a
// seat whose keyboard (a US keymap) and pointer the test drives, the
// session lock (which it grants, or refuses as when another program holds
// it) and the layer shell, each offered or not. It keeps a record of what
// the client did: the lock's requests, the configures acknowledged and the
// buffers committed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct wl_display;
struct wl_resource;

namespace platform::testing {

struct CompositorOffers {
  bool sessionLock = true;
  bool refuseLock = false;  // answer the lock with `finished`
  bool layerShell = true;
  // Each committed buffer's pixels read, the last one's kept whole, and the
  // buffer held until the next is committed, as a compositor that shows it
  // does (otherwise released at once).
  bool keepPixels = false;
};

// What the client did, as the compositor saw it.
struct CompositorRecord {
  struct Commit {
    std::string role;  // "lock", "layer", "subsurface" or "" (none yet)
    int width = 0;     // of the buffer attached, 0 for none
    int height = 0;
    std::uint32_t topLeft = 0;               // its first pixel, 0x00RRGGBB
    std::vector<std::array<int, 4>> damage;  // x, y, width, height of each rectangle named
    int output = -1;                         // of a lock or layer surface: the number addOutput gave
  };
  std::vector<Commit> commits;
  std::vector<std::uint32_t> lastPixels;  // the last buffer committed, row by row, 0x00RRGGBB (keepPixels)
  int locksAsked = 0;
  bool locked = false;         // `locked` sent
  bool unlocked = false;       // unlock_and_destroy
  bool lockDestroyed = false;  // destroy without unlocking
  int lockSurfaces = 0;
  int layerSurfaces = 0;
  int liveSubsurfaces = 0;          // with a buffer, not destroyed
  std::vector<std::string> faults;  // protocol faults seen (a buffer before the configure's ack)
};

class TestCompositor {
 public:
  explicit TestCompositor(CompositorOffers offers);
  TestCompositor(const TestCompositor&) = delete;
  TestCompositor& operator=(const TestCompositor&) = delete;
  ~TestCompositor();

  // The client's end of the connection, for WAYLAND_SOCKET; taken once.
  int takeClientFd();

  // Input, sent to the client's keyboard (evdev key codes) and pointer.
  void key(std::uint32_t code);  // pressed and released
  void pointerMotion(int x, int y);
  // The connection closed, as when the compositor goes.
  void dropClient();
  // Outputs that come and go while the client runs; the first, 800x600 at
  // 0, 0, is number 0. The new one's number.
  int addOutput(int x, int y, int width, int height);
  void removeOutput(int number);

  // Waits until the record satisfies the condition, at most timeoutMs;
  // false when it did not.
  bool waitFor(const std::function<bool(const CompositorRecord&)>& condition, int timeoutMs = 10000);
  CompositorRecord record();

  // For the protocol handlers.
  struct State;

 private:
  void run();

  std::unique_ptr<State> state_;
  std::thread thread_;
};

}  // namespace platform::testing
