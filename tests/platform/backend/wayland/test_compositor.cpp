/*
 * Runs a small Wayland server inside the test process, on its own thread, and notes what its one
 * client asks for and draws in a CompositorRecord that tests can wait on. The client is joined to
 * it by a socket pair, with no named socket. Requests reach the static handler tables from run(),
 * which dispatches with the State mutex held, so the handlers change State without locking. The
 * test's own calls, such as key() or addOutput(), take the same mutex before they touch State or
 * send events. Resources carry raw pointers to State, SurfaceRecord or OutputRecord, so those
 * records are kept until the clients are destroyed.
 */
#include "tests/platform/backend/wayland/test_compositor.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wayland-server.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstring>

#include "ext-session-lock-v1-server-protocol.h"
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define namespace layer_namespace  // the layer shell names a parameter so
#include "wlr-layer-shell-unstable-v1-server-protocol.h"
#undef namespace
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace platform::testing {

namespace {

constexpr int OUTPUT_WIDTH = 800;
constexpr int OUTPUT_HEIGHT = 600;
// In millihertz, as wl_output's mode event takes it, so 60000 means 60 Hz. Every output reports
// it, whatever its size.
constexpr int OUTPUT_REFRESH = 60000;
// Bounds the server thread's wait between turns, and so how late it sees stop, and also spaces the
// checks in waitFor.
constexpr int POLL_MS = 5;

struct OutputRecord {
  int number = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Null once the output is removed. The rest of the record stays readable, since bound wl_output
  // resources and surfaces still point at it.
  wl_global* global = nullptr;
};

struct SurfaceRecord;

// The buffer a surface shows, held until the next commit; forgotten when
// the client destroys it first.
struct ShownBuffer {
  wl_listener gone{};  // first: the listener's address is this one's
  wl_resource* buffer = nullptr;
};

// Runs when the client destroys a held buffer. Clearing the pointer keeps the next commit from
// sending a release to a dead resource or unlinking the listener a second time.
void ForgetShown(wl_listener* listener, void*) {
  auto* shown = reinterpret_cast<ShownBuffer*>(listener);
  wl_list_remove(&shown->gone.link);
  shown->buffer = nullptr;
}

struct SurfaceRecord {
  TestCompositor::State* state = nullptr;
  const OutputRecord* output = nullptr;  // of a lock or layer surface
  // Null once the client has destroyed the surface; the record itself stays in State, and focus()
  // passes over it.
  wl_resource* resource = nullptr;
  std::string role;
  wl_resource* pending = nullptr;  // the buffer attached since the last commit
  // Tells a commit without an attach from one that attached a null buffer: pending is null in both
  // cases, but only the second is recorded.
  bool attached = false;
  bool configureSent = false;
  std::uint32_t configureSerial = 0;
  // Set when the client acknowledges the serial in configureSerial, and not cleared by later
  // commits.
  bool acked = false;
  // Mirrors whether this surface is counted in liveSubsurfaces, so that each of the paths that end
  // a subsurface subtracts it once at most.
  bool live = false;  // a subsurface with a buffer
  std::vector<wl_resource*> frames;
  std::vector<std::array<int, 4>> damage;  // since the last commit
  ShownBuffer shown;                       // with keepPixels
};

}  // namespace

// Shared by the server thread and the test thread, under mutex once the thread has started.
struct TestCompositor::State {
  CompositorOffers offers;
  std::mutex mutex;
  bool stop = false;
  wl_display* display = nullptr;
  wl_client* client = nullptr;
  // Embedded here so that its callback can get back to State from the listener's address.
  wl_listener clientGone{};
  int clientFd = -1;
  CompositorRecord record;
  // Entries are not erased when a surface goes. Resources and buffer listeners hold raw pointers
  // to the records, and the unique_ptr keeps each address steady while the vector grows.
  std::vector<std::unique_ptr<SurfaceRecord>> surfaces;
  std::vector<std::unique_ptr<OutputRecord>> outputs;  // gone ones stay, without a global
  std::vector<wl_resource*> keyboards;
  std::vector<wl_resource*> pointers;
  wl_resource* lock = nullptr;
  // Set once an enter event could be sent; after that key() sends the key events alone.
  // pointerEntered does the same for pointerMotion().
  bool keyboardEntered = false;
  bool pointerEntered = false;
  std::string keymap;

  std::uint32_t serial() { return wl_display_next_serial(display); }
  // The surface input goes to: the last lock or layer surface.
  SurfaceRecord* focus() {
    // Searches from the newest surface back, so a lock surface made after a layer surface takes
    // the input, and the older one gets it again if the newer is destroyed.
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it) {
      if ((*it)->resource && ((*it)->role == "lock" || (*it)->role == "layer")) return it->get();
    }
    return nullptr;
  }
};

namespace {

using State = TestCompositor::State;

// Event times are 32-bit milliseconds with no fixed starting point, so cutting the steady clock
// down is fine: the value wraps about every 49.7 days.
std::uint32_t Millis() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Serves as the destroy request in many of the tables below. Any cleanup sits in the resource's
// destroy handler, which also runs when the whole client goes away.
void DestroyResource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
SurfaceRecord* SurfaceOf(wl_resource* resource) {
  return static_cast<SurfaceRecord*>(wl_resource_get_user_data(resource));
}

// Surfaces.

void SurfaceAttach(wl_client*, wl_resource* resource, wl_resource* buffer, std::int32_t, std::int32_t) {
  // Nothing is read yet: the buffer counts only at the commit, and a second attach before it
  // replaces the first.
  SurfaceRecord* surface = SurfaceOf(resource);
  surface->pending = buffer;
  surface->attached = true;
}
void SurfaceDamage(wl_client*, wl_resource* resource, std::int32_t x, std::int32_t y, std::int32_t width,
                   std::int32_t height) {
  SurfaceOf(resource)->damage.push_back({x, y, width, height});
}
void SurfaceFrame(wl_client* client, wl_resource* resource, std::uint32_t id) {
  // The callback waits in frames until the next commit. It needs no request table because
  // wl_callback has no requests.
  wl_resource* callback = wl_resource_create(client, &wl_callback_interface, 1, id);
  wl_resource_set_implementation(callback, nullptr, nullptr, nullptr);
  SurfaceOf(resource)->frames.push_back(callback);
}
void SurfaceRegion(wl_client*, wl_resource*, wl_resource*) {}
void SurfaceInt(wl_client*, wl_resource*, std::int32_t) {}

void SendLayerConfigure(SurfaceRecord& surface, wl_resource* layer);

// Called from SurfaceCommit only when a buffer, possibly null, was attached. It copies what the
// test may ask about, settles who holds the buffer, then updates the subsurface count and the
// lock.
void RecordCommit(SurfaceRecord& surface) {
  State& state = *surface.state;
  CompositorRecord::Commit commit;
  commit.role = surface.role;
  commit.damage = surface.damage;
  // -1 stands for a surface without an output of its own: one that is neither lock nor layer, or a
  // layer surface whose client named no output.
  commit.output = surface.output ? surface.output->number : -1;
  if (surface.pending != nullptr) {
    if (wl_shm_buffer* shm = wl_shm_buffer_get(surface.pending)) {
      commit.width = wl_shm_buffer_get_width(shm);
      commit.height = wl_shm_buffer_get_height(shm);
      // The pixels lie in memory the client shares and could shrink. Between begin and end,
      // libwayland handles the bus error such a read would raise, so keep every pixel read inside
      // the pair.
      wl_shm_buffer_begin_access(shm);
      const auto* pixels = static_cast<const std::uint32_t*>(wl_shm_buffer_get_data(shm));
      // Drops the top byte, which is alpha or unused in the two formats wl_display_init_shm offers
      // by default: 0xFF102030 is recorded as 0x102030.
      commit.topLeft = pixels[0] & 0xFFFFFFu;
      if (state.offers.keepPixels) {
        // Turns the stride from bytes into pixels, as rows may be padded. With a width of 3 and a
        // stride of 16 bytes, row 1 starts at word 4 of the buffer, but at index 3 of lastPixels,
        // which is packed without gaps.
        const auto stride = static_cast<std::size_t>(wl_shm_buffer_get_stride(shm)) / sizeof(std::uint32_t);
        // There is one lastPixels for the whole compositor, so it shows the latest shared-memory
        // buffer committed on whichever surface.
        state.record.lastPixels.clear();
        for (std::size_t y = 0; y < static_cast<std::size_t>(commit.height); ++y) {
          const std::uint32_t* row = pixels + y * stride;
          for (int x = 0; x < commit.width; ++x) state.record.lastPixels.push_back(row[x] & 0xFFFFFFu);
        }
      }
      wl_shm_buffer_end_access(shm);
    }
    if (!state.offers.keepPixels) {
      wl_buffer_send_release(surface.pending);  // read at once: the client may draw again
    } else if (surface.shown.buffer != surface.pending) {
      if (surface.shown.buffer != nullptr) {
        // A listener can sit in one list at a time, so it must leave the old buffer's list before
        // it joins the new one's below. Committing the same buffer again skips all this and keeps
        // it held without a release.
        wl_list_remove(&surface.shown.gone.link);
        wl_buffer_send_release(surface.shown.buffer);
      }
      surface.shown.buffer = surface.pending;
      surface.shown.gone.notify = ForgetShown;
      wl_resource_add_destroy_listener(surface.pending, &surface.shown.gone);
    }
  }
  // A null buffer is no fault, as it shows nothing; only a buffer with a width is held against the
  // client.
  if ((surface.role == "lock" || surface.role == "layer") && commit.width > 0 && !surface.acked) {
    state.record.faults.push_back("a " + surface.role + " surface's buffer before its configure was acknowledged");
  }
  if (surface.role == "subsurface") {
    const bool live = commit.width > 0;
    // Only a change moves the count. Commits of a buffer, another buffer and then null add 1, 0
    // and -1.
    if (live != surface.live) state.record.liveSubsurfaces += live ? 1 : -1;
    surface.live = live;
  }
  state.record.commits.push_back(commit);
  // The first lock surface that shows a buffer is enough, even with several outputs. A refused
  // lock never gets here, because Lock() leaves state.lock null for it.
  if (surface.role == "lock" && commit.width > 0 && state.lock != nullptr && !state.record.locked) {
    ext_session_lock_v1_send_locked(state.lock);
    state.record.locked = true;
  }
}

void SurfaceCommit(wl_client*, wl_resource* resource) {
  SurfaceRecord& surface = *SurfaceOf(resource);
  // A commit with no attach leaves no record, yet it still drops the gathered damage and answers
  // the frame callbacks.
  if (surface.attached) RecordCommit(surface);
  // RecordCommit has copied the damage by now. Clearing it with attached and pending makes the
  // next commit start empty.
  surface.damage.clear();
  surface.attached = false;
  surface.pending = nullptr;
  for (wl_resource* callback : surface.frames) {
    // Frames are done at once, with no wait for a refresh, so a client that draws on each callback
    // runs as fast as the loop turns. The done event ends a callback's life, hence the destroy
    // after it.
    wl_callback_send_done(callback, Millis());
    wl_resource_destroy(callback);
  }
  surface.frames.clear();
}

// The entries follow the protocol's request order and end with damage_buffer, which came in
// version 4, the version the constructor offers; raising that needs more entries. Both damage
// requests land in one list, with no conversion between surface and buffer coordinates.
const struct wl_surface_interface SURFACE_IMPLEMENTATION = {DestroyResource, SurfaceAttach, SurfaceDamage, SurfaceFrame,
                                                            SurfaceRegion,   SurfaceRegion, SurfaceCommit, SurfaceInt,
                                                            SurfaceInt,      SurfaceDamage};

void SurfaceGone(wl_resource* resource) {
  SurfaceRecord* surface = SurfaceOf(resource);
  // A surface and its wl_subsurface can be destroyed in either order. Whichever goes first takes
  // the count down and clears live, so the other leaves it alone.
  if (surface->live) surface->state->record.liveSubsurfaces -= 1;
  surface->live = false;
  surface->resource = nullptr;
}

const struct wl_region_interface REGION_IMPLEMENTATION = {
    DestroyResource, [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {},
    [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}};

void CreateSurface(wl_client* client, wl_resource* resource, std::uint32_t id) {
  State* state = static_cast<State*>(wl_resource_get_user_data(resource));
  auto surface = std::make_unique<SurfaceRecord>();
  surface->state = state;
  surface->resource = wl_resource_create(client, &wl_surface_interface, wl_resource_get_version(resource), id);
  // The resource gets the bare pointer while State takes ownership below. Moving the unique_ptr
  // does not move the record.
  wl_resource_set_implementation(surface->resource, &SURFACE_IMPLEMENTATION, surface.get(), SurfaceGone);
  state->surfaces.push_back(std::move(surface));
}

void CreateRegion(wl_client* client, wl_resource* resource, std::uint32_t id) {
  wl_resource* region = wl_resource_create(client, &wl_region_interface, wl_resource_get_version(resource), id);
  wl_resource_set_implementation(region, &REGION_IMPLEMENTATION, nullptr, nullptr);
}

const struct wl_compositor_interface COMPOSITOR_IMPLEMENTATION = {CreateSurface, CreateRegion};

// State comes in as the global's data and goes on as the resource's user data, which is where
// CreateSurface finds it. The other binders pass their data on in the same way.
void BindCompositor(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
  wl_resource* resource = wl_resource_create(client, &wl_compositor_interface, static_cast<int>(version), id);
  wl_resource_set_implementation(resource, &COMPOSITOR_IMPLEMENTATION, data, nullptr);
}

// Subsurfaces.

const struct wl_subsurface_interface SUBSURFACE_IMPLEMENTATION = {
    DestroyResource,
    [](wl_client*, wl_resource*, std::int32_t, std::int32_t) {},
    [](wl_client*, wl_resource*, wl_resource*) {},
    [](wl_client*, wl_resource*, wl_resource*) {},
    [](wl_client*, wl_resource*) {},
    [](wl_client*, wl_resource*) {}};

void GetSubsurface(wl_client* client, wl_resource* resource, std::uint32_t id, wl_resource* surface, wl_resource*) {
  // The role is set before the first buffer, so that buffer's commit is counted as a live
  // subsurface. The parent is ignored.
  SurfaceOf(surface)->role = "subsurface";
  wl_resource* sub = wl_resource_create(client, &wl_subsurface_interface, 1, id);
  // Destroying the subsurface unmaps its surface.
  wl_resource_set_implementation(sub, &SUBSURFACE_IMPLEMENTATION, SurfaceOf(surface), [](wl_resource* gone) {
    // The record can still be read if the wl_surface was destroyed first, because State keeps it.
    auto* record = static_cast<SurfaceRecord*>(wl_resource_get_user_data(gone));
    if (record->live) record->state->record.liveSubsurfaces -= 1;
    record->live = false;
  });
  (void)resource;
}

const struct wl_subcompositor_interface SUBCOMPOSITOR_IMPLEMENTATION = {DestroyResource, GetSubsurface};

void BindSubcompositor(wl_client* client, void* data, std::uint32_t, std::uint32_t id) {
  wl_resource* resource = wl_resource_create(client, &wl_subcompositor_interface, 1, id);
  wl_resource_set_implementation(resource, &SUBCOMPOSITOR_IMPLEMENTATION, data, nullptr);
}

// The output.

const struct wl_output_interface OUTPUT_IMPLEMENTATION = {DestroyResource};

// The user data here is the OutputRecord, not State: GetLockSurface and GetLayerSurface read it
// back to learn which output the client meant.
void BindOutput(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
  const auto* output = static_cast<const OutputRecord*>(data);
  wl_resource* resource = wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
  wl_resource_set_implementation(resource, &OUTPUT_IMPLEMENTATION, data, nullptr);
  wl_output_send_geometry(resource, output->x, output->y, 0, 0, WL_OUTPUT_SUBPIXEL_UNKNOWN, "test", "test",
                          WL_OUTPUT_TRANSFORM_NORMAL);
  wl_output_send_mode(resource, WL_OUTPUT_MODE_CURRENT, output->width, output->height, OUTPUT_REFRESH);
  // scale and done exist from version 2 on. done goes last because it tells the client that the
  // set of properties is complete.
  if (version >= 2) {
    wl_output_send_scale(resource, 1);
    wl_output_send_done(resource);
  }
}

// The seat.

void SendKeymap(State& state, wl_resource* keyboard) {
  const int fd = memfd_create("test-keymap", MFD_CLOEXEC);
  // One more than the text, for the closing null byte that the keymap format expects to be
  // counted.
  const std::size_t size = state.keymap.size() + 1;
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) return;
  // After a short write no keymap is sent, so the client never maps a cut-off text.
  if (write(fd, state.keymap.c_str(), size) == static_cast<ssize_t>(size)) {
    wl_keyboard_send_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<std::uint32_t>(size));
  }
  // Sending the event duplicated the descriptor, so this one can be closed at once.
  close(fd);
}

const struct wl_keyboard_interface KEYBOARD_IMPLEMENTATION = {DestroyResource};
const struct wl_pointer_interface POINTER_IMPLEMENTATION = {
    [](wl_client*, wl_resource*, std::uint32_t, wl_resource*, std::int32_t, std::int32_t) {}, DestroyResource};

void GetKeyboard(wl_client* client, wl_resource* seat, std::uint32_t id) {
  State& state = *static_cast<State*>(wl_resource_get_user_data(seat));
  wl_resource* keyboard = wl_resource_create(client, &wl_keyboard_interface, wl_resource_get_version(seat), id);
  wl_resource_set_implementation(keyboard, &KEYBOARD_IMPLEMENTATION, &state, [](wl_resource* gone) {
    auto& owner = *static_cast<State*>(wl_resource_get_user_data(gone));
    // Without this, key() would send to a freed resource. It also runs while the clients are
    // destroyed, so State has to outlive them.
    std::erase(owner.keyboards, gone);
  });
  SendKeymap(state, keyboard);
  state.keyboards.push_back(keyboard);
}

void GetPointer(wl_client* client, wl_resource* seat, std::uint32_t id) {
  State& state = *static_cast<State*>(wl_resource_get_user_data(seat));
  wl_resource* pointer = wl_resource_create(client, &wl_pointer_interface, wl_resource_get_version(seat), id);
  wl_resource_set_implementation(pointer, &POINTER_IMPLEMENTATION, &state, [](wl_resource* gone) {
    auto& owner = *static_cast<State*>(wl_resource_get_user_data(gone));
    std::erase(owner.pointers, gone);
  });
  state.pointers.push_back(pointer);
}

const struct wl_seat_interface SEAT_IMPLEMENTATION = {GetPointer, GetKeyboard,
                                                      [](wl_client*, wl_resource*, std::uint32_t) {}, DestroyResource};

void BindSeat(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
  wl_resource* resource = wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
  wl_resource_set_implementation(resource, &SEAT_IMPLEMENTATION, data, nullptr);
  wl_seat_send_capabilities(resource, WL_SEAT_CAPABILITY_KEYBOARD | WL_SEAT_CAPABILITY_POINTER);
  if (version >= 2) wl_seat_send_name(resource, "seat0");
}

// The session lock.

const struct ext_session_lock_surface_v1_interface LOCK_SURFACE_IMPLEMENTATION = {
    DestroyResource, [](wl_client*, wl_resource* resource, std::uint32_t serial) {
      SurfaceRecord* surface = static_cast<SurfaceRecord*>(wl_resource_get_user_data(resource));
      // Only the latest serial counts. After any other one the surface stays unacknowledged, and
      // its next buffer is recorded as a fault.
      if (serial == surface->configureSerial) surface->acked = true;
    }};

void GetLockSurface(wl_client* client, wl_resource* lock, std::uint32_t id, wl_resource* surface, wl_resource* output) {
  SurfaceRecord* record = SurfaceOf(surface);
  State& state = *record->state;
  record->role = "lock";
  // The output decides the configured size below and the number noted with each commit.
  record->output = static_cast<const OutputRecord*>(wl_resource_get_user_data(output));
  state.record.lockSurfaces += 1;
  wl_resource* role = wl_resource_create(client, &ext_session_lock_surface_v1_interface, 1, id);
  wl_resource_set_implementation(role, &LOCK_SURFACE_IMPLEMENTATION, record, nullptr);
  // The serial is kept before it is sent, as the acknowledgement is checked against it.
  record->configureSerial = state.serial();
  record->configureSent = true;
  ext_session_lock_surface_v1_send_configure(role, record->configureSerial,
                                             static_cast<std::uint32_t>(record->output->width),
                                             static_cast<std::uint32_t>(record->output->height));
  (void)lock;
}

const struct ext_session_lock_v1_interface LOCK_IMPLEMENTATION = {
    [](wl_client*, wl_resource* resource) {
      State& state = *static_cast<State*>(wl_resource_get_user_data(resource));
      // Marks a lock given up without unlock_and_destroy, including a refused one. A client that
      // merely disconnects does not set it, since only the request comes through here.
      if (!state.record.unlocked) state.record.lockDestroyed = true;
      wl_resource_destroy(resource);
    },
    GetLockSurface,
    [](wl_client*, wl_resource* resource) {
      static_cast<State*>(wl_resource_get_user_data(resource))->record.unlocked = true;
      wl_resource_destroy(resource);
    }};

void Lock(wl_client* client, wl_resource* manager, std::uint32_t id) {
  State& state = *static_cast<State*>(wl_resource_get_user_data(manager));
  wl_resource* lock = wl_resource_create(client, &ext_session_lock_v1_interface, 1, id);
  wl_resource_set_implementation(lock, &LOCK_IMPLEMENTATION, &state, [](wl_resource* gone) {
    auto& owner = *static_cast<State*>(wl_resource_get_user_data(gone));
    // A refused lock, or one already replaced, must not clear the lock now in force.
    if (owner.lock == gone) owner.lock = nullptr;
  });
  // Counts refused requests too.
  state.record.locksAsked += 1;
  if (state.offers.refuseLock) {
    ext_session_lock_v1_send_finished(lock);
  } else {
    state.lock = lock;
  }
}

const struct ext_session_lock_manager_v1_interface LOCK_MANAGER_IMPLEMENTATION = {DestroyResource, Lock};

void BindLockManager(wl_client* client, void* data, std::uint32_t, std::uint32_t id) {
  wl_resource* resource = wl_resource_create(client, &ext_session_lock_manager_v1_interface, 1, id);
  wl_resource_set_implementation(resource, &LOCK_MANAGER_IMPLEMENTATION, data, nullptr);
}

// The layer shell: a layer surface is configured to the output's size at
// its first commit.

void SendLayerConfigure(SurfaceRecord& surface, wl_resource* layer) {
  // Reached from GetLayerSurface, so the configure goes out as soon as the surface has its role.
  surface.configureSerial = surface.state->serial();
  surface.configureSent = true;
  // With no output named, the first one gives the size. It is there even after removeOutput(0),
  // because removed outputs keep their records. surface.output stays null, so commits still report
  // -1.
  const OutputRecord* output = surface.output ? surface.output : surface.state->outputs.front().get();
  zwlr_layer_surface_v1_send_configure(layer, surface.configureSerial, static_cast<std::uint32_t>(output->width),
                                       static_cast<std::uint32_t>(output->height));
}

// Size, anchor, margins and the rest are accepted and dropped, so the client is told the full
// output size whatever it asked for. Only the acknowledgement and destroy do anything.
const struct zwlr_layer_surface_v1_interface LAYER_SURFACE_IMPLEMENTATION = {
    [](wl_client*, wl_resource*, std::uint32_t, std::uint32_t) {},
    [](wl_client*, wl_resource*, std::uint32_t) {},
    [](wl_client*, wl_resource*, std::int32_t) {},
    [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {},
    [](wl_client*, wl_resource*, std::uint32_t) {},
    [](wl_client*, wl_resource*, wl_resource*) {},
    [](wl_client*, wl_resource* resource, std::uint32_t serial) {
      SurfaceRecord* surface = static_cast<SurfaceRecord*>(wl_resource_get_user_data(resource));
      if (serial == surface->configureSerial) surface->acked = true;
    },
    DestroyResource,
    [](wl_client*, wl_resource*, std::uint32_t) {}};

void GetLayerSurface(wl_client* client, wl_resource*, std::uint32_t id, wl_resource* surface, wl_resource* output,
                     std::uint32_t, const char*) {
  SurfaceRecord* record = SurfaceOf(surface);
  record->role = "layer";
  if (output != nullptr) record->output = static_cast<const OutputRecord*>(wl_resource_get_user_data(output));
  record->state->record.layerSurfaces += 1;
  wl_resource* layer = wl_resource_create(client, &zwlr_layer_surface_v1_interface, 3, id);
  wl_resource_set_implementation(layer, &LAYER_SURFACE_IMPLEMENTATION, record, nullptr);
  // Its first commit comes next; the configure answers it.
  SendLayerConfigure(*record, layer);
}

const struct zwlr_layer_shell_v1_interface LAYER_SHELL_IMPLEMENTATION = {GetLayerSurface, DestroyResource};

void BindLayerShell(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
  wl_resource* resource = wl_resource_create(client, &zwlr_layer_shell_v1_interface, static_cast<int>(version), id);
  wl_resource_set_implementation(resource, &LAYER_SHELL_IMPLEMENTATION, data, nullptr);
}

// Compiles the US layout and returns it as text for SendKeymap, or an empty string if it can't be
// compiled.
std::string UsKeymap() {
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  std::string text;
  if (keymap != nullptr) {
    char* string = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (string) text = string;
    // xkbcommon hands over a malloc'd string that the caller must free; free accepts null.
    free(string);
    xkb_keymap_unref(keymap);
  }
  xkb_context_unref(context);
  return text;
}

}  // namespace

TestCompositor::TestCompositor(CompositorOffers offers) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.offers = offers;
  state.keymap = UsKeymap();
  state.display = wl_display_create();
  wl_display_init_shm(state.display);
  wl_global_create(state.display, &wl_compositor_interface, 4, &state, BindCompositor);
  wl_global_create(state.display, &wl_subcompositor_interface, 1, &state, BindSubcompositor);
  wl_global_create(state.display, &wl_seat_interface, 5, &state, BindSeat);
  // When the test doesn't offer it, the global is not made at all, so the client sees a compositor
  // without session locking. The layer shell works alike.
  if (offers.sessionLock) {
    wl_global_create(state.display, &ext_session_lock_manager_v1_interface, 1, &state, BindLockManager);
  }
  if (offers.layerShell) wl_global_create(state.display, &zwlr_layer_shell_v1_interface, 3, &state, BindLayerShell);
  // Becomes output 0. addOutput takes the mutex itself, and the mutex is not recursive, so it must
  // not be called with the mutex held.
  addOutput(0, 0, OUTPUT_WIDTH, OUTPUT_HEIGHT);
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0) {
    // The server's end now belongs to the wl_client. The other end stays with this object until
    // takeClientFd hands it out.
    state.client = wl_client_create(state.display, fds[0]);
    state.clientFd = fds[1];
    state.clientGone.notify = [](wl_listener* listener, void*) {
      State* owner = wl_container_of(listener, owner, clientGone);
      // Also runs when the client hangs up by itself, so dropClient never destroys a client that
      // is already gone.
      owner->client = nullptr;
    };
    if (state.client) wl_client_add_destroy_listener(state.client, &state.clientGone);
  }
  // Comes last: run() uses the display straight away, and the setup above mostly works without the
  // mutex.
  thread_ = std::thread([this] { run(); });
}

TestCompositor::~TestCompositor() {
  {
    // The inner block lets go of the mutex before the join. Held any longer, it would leave run()
    // waiting for it and the join would never return.
    std::lock_guard<std::mutex> hold(state_->mutex);
    state_->stop = true;
  }
  thread_.join();
  // The thread has ended, so no lock is needed. Clients go before the display, and both before
  // State, because the resources' destroy handlers still write to it.
  wl_display_destroy_clients(state_->display);
  wl_display_destroy(state_->display);
  if (state_->clientFd >= 0) close(state_->clientFd);
}

// The first call passes ownership to the caller, who must close the descriptor; later calls return
// -1.
int TestCompositor::takeClientFd() {
  std::lock_guard<std::mutex> hold(state_->mutex);
  const int fd = state_->clientFd;
  state_->clientFd = -1;
  return fd;
}

void TestCompositor::run() {
  wl_event_loop* loop = wl_display_get_event_loop(state_->display);
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(state_->mutex);
      if (state_->stop) return;
      // A timeout of 0 handles only what is ready, so the mutex is never held through a wait.
      wl_event_loop_dispatch(loop, 0);
      wl_display_flush_clients(state_->display);
    }
    pollfd ready{wl_event_loop_get_fd(loop), POLLIN, 0};
    // The waiting happens here, outside the lock, which gives the test thread its chance to get
    // in. A request from the client ends it early.
    poll(&ready, 1, POLL_MS);
  }
}

void TestCompositor::key(std::uint32_t code) {
  std::lock_guard<std::mutex> hold(state_->mutex);
  State& state = *state_;
  SurfaceRecord* focus = state.focus();
  for (wl_resource* keyboard : state.keyboards) {
    // The flag is raised only after the loop, so every keyboard known at the first focused call
    // gets its enter event. Without a focus the key events go out with no enter before them.
    if (!state.keyboardEntered && focus != nullptr) {
      wl_array keys;
      // An empty array says that no keys were down when the focus came.
      wl_array_init(&keys);
      wl_keyboard_send_enter(keyboard, state.serial(), focus->resource, &keys);
      wl_array_release(&keys);
      wl_keyboard_send_modifiers(keyboard, state.serial(), 0, 0, 0, 0);
    }
    wl_keyboard_send_key(keyboard, state.serial(), Millis(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
    wl_keyboard_send_key(keyboard, state.serial(), Millis(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
  }
  state.keyboardEntered = state.keyboardEntered || focus != nullptr;
  // Sends the events now instead of on the server thread's next turn.
  wl_display_flush_clients(state.display);
}

void TestCompositor::pointerMotion(int x, int y) {
  std::lock_guard<std::mutex> hold(state_->mutex);
  State& state = *state_;
  SurfaceRecord* focus = state.focus();
  for (wl_resource* pointer : state.pointers) {
    if (!state.pointerEntered && focus != nullptr) {
      // The enter event carries the position, so it takes the place of the first motion:
      // pointerMotion(10, 20) called twice sends an enter, then a motion. Coordinates are 24.8
      // fixed point, so 10 travels as 2560.
      wl_pointer_send_enter(pointer, state.serial(), focus->resource, wl_fixed_from_int(x), wl_fixed_from_int(y));
    } else {
      wl_pointer_send_motion(pointer, Millis(), wl_fixed_from_int(x), wl_fixed_from_int(y));
    }
    // The client may have bound the seat at a version older than the frame event.
    if (wl_resource_get_version(pointer) >= WL_POINTER_FRAME_SINCE_VERSION) wl_pointer_send_frame(pointer);
  }
  state.pointerEntered = state.pointerEntered || focus != nullptr;
  wl_display_flush_clients(state.display);
}

int TestCompositor::addOutput(int x, int y, int width, int height) {
  std::lock_guard<std::mutex> hold(state_->mutex);
  auto output = std::make_unique<OutputRecord>();
  // The number is the index in outputs. Removed outputs keep their place, so numbers aren't
  // reused: with 0 and 1 made and 1 removed, the next is 2.
  output->number = static_cast<int>(state_->outputs.size());
  output->x = x;
  output->y = y;
  output->width = width;
  output->height = height;
  output->global = wl_global_create(state_->display, &wl_output_interface, 2, output.get(), BindOutput);
  state_->outputs.push_back(std::move(output));
  wl_display_flush_clients(state_->display);
  return state_->outputs.back()->number;
}

void TestCompositor::removeOutput(int number) {
  std::lock_guard<std::mutex> hold(state_->mutex);
  // A number that was never given out makes at() throw std::out_of_range.
  OutputRecord& output = *state_->outputs.at(static_cast<std::size_t>(number));
  // The client sees the global withdrawn. Removing the same output again does nothing.
  if (output.global != nullptr) wl_global_destroy(output.global);
  output.global = nullptr;
  wl_display_flush_clients(state_->display);
}

void TestCompositor::dropClient() {
  std::lock_guard<std::mutex> hold(state_->mutex);
  // Closes the connection and runs the destroy handlers of all the client's resources, under the
  // mutex held here.
  if (state_->client != nullptr) wl_client_destroy(state_->client);
  state_->client = nullptr;
}

// Returns true as soon as the condition holds and false once the time is up. The condition is
// tried at least once, even with a timeout of 0.
bool TestCompositor::waitFor(const std::function<bool(const CompositorRecord&)>& condition, int timeoutMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(state_->mutex);
      // The condition runs with the mutex held, so it must look only at the record it is given;
      // calling back into the compositor would lock the mutex twice.
      if (condition(state_->record)) return true;
    }
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
  }
}

CompositorRecord TestCompositor::record() {
  std::lock_guard<std::mutex> hold(state_->mutex);
  // The copy is made under the lock, so the caller can read it at leisure while the server goes on
  // recording.
  return state_->record;
}

}  // namespace platform::testing
