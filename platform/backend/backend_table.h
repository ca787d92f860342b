// The backends the platform can run on, in order of preference, the way SDL
// keeps its video drivers: each entry names a backend, says whether it could
// run here, and makes it. The program's entry picks one by name (from its
// command line or environment), or else takes the first usable one that
// starts. The headless backend is not listed: it has no display, and tests
// and tools make it themselves.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/backend/backend.h"

namespace platform {

struct BackendEntry {
  const char* name;
  // Cheap, and without side effects: whether what the backend needs is
  // offered here (say, a display named in the environment).
  bool (*usable)();
  // Null, with the reason in *error, when it cannot start after all.
  std::unique_ptr<Backend> (*create)(std::string* error);
};

// Every backend, most preferred first: for dialogs, SDL (any desktop) before
// Xlib; for the saver, Wayland (a compositor that offers the session lock
// or the layer shell), then Xlib (X11 without Wayland: global grabs,
// windows no window manager handles, the cheapest drawing), then SDL.
std::span<const BackendEntry> Backends();
std::span<const BackendEntry> SaverBackends();

// With a name, the backend of that name, whether it looks usable or not, so
// that its own failure tells why it cannot run; without one (empty), the
// first usable entry of the table whose create succeeds, which says on
// stderr why the first usable one failed, when one did. Null, with the
// reason in *error, when there is none.
std::unique_ptr<Backend> ChooseBackend(std::span<const BackendEntry> table, std::string_view name, std::string* error);

}  // namespace platform
