/*
 * Connects to the compositor, binds the globals it announces and keeps a record of each output.
 * Open drives the start: its round trips run the static listeners, which hand over to addGlobal
 * and fill in the outputs. An output's events only collect raw values until OnDone turns them into
 * a rectangle and makes the output visible to callers. The same listeners serve later events,
 * reporting through onOutputChange and onSeatChange if those are set.
 */
#include "platform/backend/wayland/wayland_display.h"

#include <algorithm>
#include <cstring>

#include "platform/backend/wayland/wayland_protocols.h"

namespace platform {

namespace {

// These are the highest versions asked for. Version 4 is the first with wl_surface_damage_buffer,
// which the canvas calls.
constexpr std::uint32_t COMPOSITOR_VERSION = 4;
// Staying at 2 also keeps away the name and description events of version 4, for which the output
// listener has no handlers.
constexpr std::uint32_t OUTPUT_VERSION = 2;  // done and scale
constexpr std::uint32_t SEAT_VERSION = 5;
constexpr std::uint32_t LAYER_SHELL_VERSION = 3;

// Binding above the offered version is a protocol error, and binding above the wanted one could
// bring events the listeners lack. An offer of 6 with 4 wanted binds 4; an offer of 3 binds 3. The
// cast is unchecked, so T has to match the interface passed.
template <typename T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface, std::uint32_t offered,
        std::uint32_t wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

bool Is(const char* interface, const wl_interface& known) { return std::strcmp(interface, known.name) == 0; }

}  // namespace

// The error pointer may be null. Once the display object exists, each failing return destroys it,
// which also closes the connection.
std::unique_ptr<WaylandDisplay> WaylandDisplay::Open(std::string* error) {
  wl_display* connection = wl_display_connect(nullptr);
  if (connection == nullptr) {
    if (error) *error = "no Wayland compositor answers (is WAYLAND_DISPLAY set?)";
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<WaylandDisplay> display(new WaylandDisplay(connection));
  static const wl_registry_listener REGISTRY_LISTENER = {&WaylandDisplay::OnGlobal, &WaylandDisplay::OnGlobalRemove};
  display->registry_ = wl_display_get_registry(connection);
  // The listener has to be in place before the first round trip, which delivers the globals.
  // Binding them there makes the outputs and the seat send their own events, and those arrive with
  // the second; after one alone no output would be sure to be done.
  wl_registry_add_listener(display->registry_, &REGISTRY_LISTENER, display.get());
  // The globals, then what the outputs say of themselves.
  if (wl_display_roundtrip(connection) < 0 || wl_display_roundtrip(connection) < 0) {
    if (error) *error = "the Wayland compositor broke the connection";
    return nullptr;
  }
  // Only these two and an output are required. The other globals may be absent, and their
  // accessors then return null.
  if (display->compositor_ == nullptr || display->shm_ == nullptr) {
    if (error) *error = "the Wayland compositor offers no surfaces or no shared memory";
    return nullptr;
  }
  if (display->outputs().empty()) {
    if (error) *error = "the Wayland compositor shows no output";
    return nullptr;
  }
  return display;
}

// The proxies belong to the connection, so they go before it is closed. Their destroy requests are
// only queued until the flush sends them. Anything callers made from these globals should be gone
// by now.
WaylandDisplay::~WaylandDisplay() {
  for (auto& [name, output] : outputs_) wl_output_destroy(output->output);
  outputs_.clear();
  if (lockManager_) ext_session_lock_manager_v1_destroy(lockManager_);
  if (inhibitor_) zwlr_input_inhibit_manager_v1_destroy(inhibitor_);
  if (layerShell_) zwlr_layer_shell_v1_destroy(layerShell_);
  if (seat_) wl_seat_destroy(seat_);
  if (shm_) wl_shm_destroy(shm_);
  if (subcompositor_) wl_subcompositor_destroy(subcompositor_);
  if (compositor_) wl_compositor_destroy(compositor_);
  if (registry_) wl_registry_destroy(registry_);
  wl_display_flush(display_);
  wl_display_disconnect(display_);
}

// The order is that of the map's keys, the globals' names. A pointer stays valid while other
// outputs come and go, as each output has its own allocation, but ends when its own output is
// removed.
std::vector<const WaylandOutput*> WaylandDisplay::outputs() const {
  std::vector<const WaylandOutput*> found;
  for (const auto& [name, output] : outputs_) {
    if (output->done) found.push_back(output.get());
  }
  return found;
}

// An output that is still being described counts as unknown and gives null.
const WaylandOutput* WaylandDisplay::output(std::uint32_t name) const {
  auto it = outputs_.find(name);
  return it == outputs_.end() || !it->second->done ? nullptr : it->second.get();
}

// Runs for globals present at the start and for those announced later, such as a monitor plugged
// in. Interfaces that match no branch are ignored, and so is a second seat, since the first one is
// kept.
void WaylandDisplay::addGlobal(std::uint32_t name, const char* interface, std::uint32_t version) {
  if (Is(interface, wl_compositor_interface)) {
    compositor_ = Bind<wl_compositor>(registry_, name, &wl_compositor_interface, version, COMPOSITOR_VERSION);
  } else if (Is(interface, wl_subcompositor_interface)) {
    subcompositor_ = Bind<wl_subcompositor>(registry_, name, &wl_subcompositor_interface, version, 1);
  } else if (Is(interface, wl_shm_interface)) {
    shm_ = Bind<wl_shm>(registry_, name, &wl_shm_interface, version, 1);
  } else if (Is(interface, wl_seat_interface) && seat_ == nullptr) {
    seat_ = Bind<wl_seat>(registry_, name, &wl_seat_interface, version, SEAT_VERSION);
    // The seat's name is of no use here, but its event still needs a handler, because libwayland
    // cannot dispatch an event to an empty slot.
    static const wl_seat_listener SEAT_LISTENER = {&WaylandDisplay::OnCapabilities,
                                                   [](void*, wl_seat*, const char*) {}};
    wl_seat_add_listener(seat_, &SEAT_LISTENER, this);
  } else if (Is(interface, zwlr_layer_shell_v1_interface)) {
    layerShell_ =
        Bind<zwlr_layer_shell_v1>(registry_, name, &zwlr_layer_shell_v1_interface, version, LAYER_SHELL_VERSION);
  } else if (Is(interface, zwlr_input_inhibit_manager_v1_interface)) {
    inhibitor_ =
        Bind<zwlr_input_inhibit_manager_v1>(registry_, name, &zwlr_input_inhibit_manager_v1_interface, version, 1);
  } else if (Is(interface, ext_session_lock_manager_v1_interface)) {
    lockManager_ =
        Bind<ext_session_lock_manager_v1>(registry_, name, &ext_session_lock_manager_v1_interface, version, 1);
  } else if (Is(interface, wl_output_interface)) {
    static const wl_output_listener OUTPUT_LISTENER = {&WaylandDisplay::OnGeometry, &WaylandDisplay::OnMode,
                                                       &WaylandDisplay::OnDone, &WaylandDisplay::OnScale};
    auto output = std::make_unique<WaylandOutput>();
    output->display = this;
    output->name = name;
    output->output = Bind<wl_output>(registry_, name, &wl_output_interface, version, OUTPUT_VERSION);
    // The listener keeps the address of the WaylandOutput itself, which does not change when the
    // unique_ptr moves into the map.
    wl_output_add_listener(output->output, &OUTPUT_LISTENER, output.get());
    outputs_[name] = std::move(output);
  }
}

// Only outputs are followed when they go; the removal of another global changes nothing here. An
// output that was never done was never reported, so its end is not reported either. The callback
// runs after the erase, so outputs() no longer lists it by then.
void WaylandDisplay::removeGlobal(std::uint32_t name) {
  auto it = outputs_.find(name);
  if (it == outputs_.end()) return;
  const bool wasShown = it->second->done;
  wl_output_destroy(it->second->output);
  outputs_.erase(it);
  if (wasShown && onOutputChange) onOutputChange(name, true);
}

void WaylandDisplay::OnGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
                              std::uint32_t version) {
  static_cast<WaylandDisplay*>(data)->addGlobal(name, interface, version);
}

void WaylandDisplay::OnGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
  static_cast<WaylandDisplay*>(data)->removeGlobal(name);
}

void WaylandDisplay::OnGeometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                std::int32_t, const char*, const char*, std::int32_t) {
  auto* output = static_cast<WaylandOutput*>(data);
  output->x = x;
  output->y = y;
}

void WaylandDisplay::OnMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                            std::int32_t) {
  // A compositor may list modes that are not in use, and those must not overwrite the size.
  if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
  auto* output = static_cast<WaylandOutput*>(data);
  output->width = width;
  output->height = height;
}

void WaylandDisplay::OnCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
  auto* display = static_cast<WaylandDisplay*>(data);
  // Stored before the callback, so that seatCapabilities() already agrees inside it. During Open
  // no callback can be set yet, so the first value has to be read from there.
  display->seatCapabilities_ = capabilities;
  if (display->onSeatChange) display->onSeatChange(capabilities);
}

// OnDone divides by the scale, so it must never be below 1.
void WaylandDisplay::OnScale(void* data, wl_output*, std::int32_t factor) {
  static_cast<WaylandOutput*>(data)->scale = std::max(1, factor);
}

// The size in the layout is the mode's divided by the output's scale.
void WaylandDisplay::OnDone(void* data, wl_output*) {
  auto* output = static_cast<WaylandOutput*>(data);
  WaylandDisplay* display = output->display;
  // A mode of 3840x2160 at scale 2, placed at x 1920 and y 0, gives the rectangle from 1920,0 to
  // 3840,1080.
  const Rect rect{output->x, output->y, output->x + output->width / output->scale,
                  output->y + output->height / output->scale};
  // Compared before rect and done are overwritten. The first completion is reported whatever the
  // rectangle; later ones only if it differs, so a new refresh rate alone stays silent.
  const bool changed = !output->done || rect != output->rect;
  output->rect = rect;
  output->done = true;
  if (changed && display && display->onOutputChange) display->onOutputChange(output->name, false);
}

}  // namespace platform
