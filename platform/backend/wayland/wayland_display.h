// The connection to a Wayland compositor and what it offers: the globals
// the saver uses (surfaces, shared memory, the seat, the layer shell, the
// input inhibitor, the session lock) and its outputs, which it follows as
// they come and go.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_subcompositor;
struct zwlr_layer_shell_v1;
struct zwlr_input_inhibit_manager_v1;
struct ext_session_lock_manager_v1;

namespace platform {

class WaylandDisplay;

struct WaylandOutput {
  WaylandDisplay* display = nullptr;
  wl_output* output = nullptr;
  std::uint32_t name = 0;  // the global's name: our id for it
  Rect rect;               // in the compositor's layout
  bool done = false;       // its description is complete
  int x = 0;               // as the compositor describes it, until done
  int y = 0;
  int width = 0;
  int height = 0;
  int scale = 1;
};

class WaylandDisplay {
 public:
  // Null, with the reason, when no compositor answers or it lacks what
  // every Wayland client needs (surfaces, shared memory).
  static std::unique_ptr<WaylandDisplay> Open(std::string* error);
  WaylandDisplay(const WaylandDisplay&) = delete;
  WaylandDisplay& operator=(const WaylandDisplay&) = delete;
  ~WaylandDisplay();

  wl_display* get() const { return display_; }
  wl_compositor* compositor() const { return compositor_; }
  wl_subcompositor* subcompositor() const { return subcompositor_; }
  wl_shm* shm() const { return shm_; }
  wl_seat* seat() const { return seat_; }
  zwlr_layer_shell_v1* layerShell() const { return layerShell_; }
  zwlr_input_inhibit_manager_v1* inputInhibitor() const { return inhibitor_; }
  ext_session_lock_manager_v1* sessionLock() const { return lockManager_; }

  // The outputs whose description is complete, the first announced first.
  std::vector<const WaylandOutput*> outputs() const;
  const WaylandOutput* output(std::uint32_t name) const;
  // Told when an output came, went or changed (after the change).
  std::function<void(std::uint32_t name, bool gone)> onOutputChange;
  // The seat's devices (WL_SEAT_CAPABILITY_*), as the seat said them last;
  // told again whenever they change.
  std::uint32_t seatCapabilities() const { return seatCapabilities_; }
  std::function<void(std::uint32_t capabilities)> onSeatChange;

 private:
  explicit WaylandDisplay(wl_display* display) : display_(display) {}
  void addGlobal(std::uint32_t name, const char* interface, std::uint32_t version);
  void removeGlobal(std::uint32_t name);

  static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version);
  static void OnGlobalRemove(void* data, wl_registry* registry, std::uint32_t name);
  static void OnGeometry(void* data, wl_output* output, std::int32_t x, std::int32_t y, std::int32_t physicalWidth,
                         std::int32_t physicalHeight, std::int32_t subpixel, const char* make, const char* model,
                         std::int32_t transform);
  static void OnMode(void* data, wl_output* output, std::uint32_t flags, std::int32_t width, std::int32_t height,
                     std::int32_t refresh);
  static void OnDone(void* data, wl_output* output);
  static void OnScale(void* data, wl_output* output, std::int32_t factor);
  static void OnCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities);

  wl_display* display_;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_subcompositor* subcompositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  wl_seat* seat_ = nullptr;
  zwlr_layer_shell_v1* layerShell_ = nullptr;
  zwlr_input_inhibit_manager_v1* inhibitor_ = nullptr;
  ext_session_lock_manager_v1* lockManager_ = nullptr;
  std::uint32_t seatCapabilities_ = 0;
  std::map<std::uint32_t, std::unique_ptr<WaylandOutput>> outputs_;
};

}  // namespace platform
