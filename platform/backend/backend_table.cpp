#include "platform/backend/backend_table.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/backend/wayland/wayland_backend.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/core/application_name.h"
#include "platform/sdl_module/sdl_module.h"
#include "platform/sdl_module/sdl_module_sound.h"

namespace platform {

namespace {

// Whether the environment names a display for SDL (X11 or Wayland), or
// chooses SDL's video driver itself, as tests do.
bool SdlBackendUsable() {
  // A variable set to an empty value counts as not set.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

// The SDL module, or null with the reason in *error.
const SdlModule* SdlModuleOrReason(std::string* error) {
  std::string reason;
  const SdlModule* sdl = OpenSdlModule(&reason);
  if (sdl == nullptr && error != nullptr) *error = "the SDL backend cannot start: " + reason;
  return sdl;
}

std::unique_ptr<Backend> SdlFromModule(std::string* error) {
  const SdlModule* sdl = SdlModuleOrReason(error);
  return sdl != nullptr ? sdl->createBackend(error) : nullptr;
}

std::unique_ptr<Backend> SaverSdlFromModule(std::string* error) {
  const SdlModule* sdl = SdlModuleOrReason(error);
  return sdl != nullptr ? sdl->createSaverBackend(error) : nullptr;
}

// Xlib draws; its sounds play on SDL's audio, from the SDL module, which is
// loaded only when the first sound plays.
std::unique_ptr<Backend> X11WithModuleSound(std::string* error) {
  return CreateX11Backend({}, CreateSdlModuleSound(), error);
}

// The same for the saver on Wayland.
std::unique_ptr<Backend> WaylandWithModuleSound(std::string* error) {
  return CreateWaylandBackend(CreateSdlModuleSound(), error);
}

constexpr BackendEntry SDL_ENTRY = {"sdl", SdlBackendUsable, SdlFromModule};
constexpr BackendEntry SAVER_SDL_ENTRY = {"sdl", SdlBackendUsable, SaverSdlFromModule};  // one point per pixel
constexpr BackendEntry X11_ENTRY = {"x11", X11BackendUsable, X11WithModuleSound};
constexpr BackendEntry WAYLAND_ENTRY = {"wayland", WaylandBackendUsable, WaylandWithModuleSound};

constexpr BackendEntry BACKENDS[] = {SDL_ENTRY, X11_ENTRY};
constexpr BackendEntry SAVER_BACKENDS[] = {WAYLAND_ENTRY, X11_ENTRY, SAVER_SDL_ENTRY};

std::string KnownNames(std::span<const BackendEntry> table) {
  std::string names;
  for (const BackendEntry& entry : table) {
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

void Report(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
}

std::unique_ptr<Backend> CreateNamed(std::span<const BackendEntry> table, std::string_view name, std::string* error) {
  for (const BackendEntry& entry : table) {
    // A backend asked for by name is created without asking usable() first, and its failure is
    // final: no other entry is tried.
    if (entry.name == name) return entry.create(error);
  }
  Report(error, "there is no backend named \"" + std::string(name) + "\" (there are: " + KnownNames(table) + ")");
  return nullptr;
}

// A backend that starts after a preferred one failed says so, with the
// preferred one's reason: what the first would have done (the saver's guard
// on the Xlib backend) is not done, and the user is told why.
void TellInsteadOf(const BackendEntry& entry, const std::string& firstFailure) {
  std::fprintf(stderr, "%s: %s; it runs on the %s backend instead\n", ApplicationName().c_str(), firstFailure.c_str(),
               entry.name);
}

std::unique_ptr<Backend> CreateFirstUsable(std::span<const BackendEntry> table, std::string* error) {
  std::string reason = "no backend can run here: " + KnownNames(table) + " found no display (is DISPLAY set?)";
  std::string firstFailure;
  for (const BackendEntry& entry : table) {
    if (!entry.usable()) continue;
    if (std::unique_ptr<Backend> backend = entry.create(&reason)) {
      if (!firstFailure.empty()) TellInsteadOf(entry, firstFailure);
      return backend;
    }
    if (firstFailure.empty()) firstFailure = reason;
  }
  Report(error, std::move(reason));
  return nullptr;
}

}  // namespace

std::span<const BackendEntry> Backends() { return BACKENDS; }

std::span<const BackendEntry> SaverBackends() { return SAVER_BACKENDS; }

std::unique_ptr<Backend> ChooseBackend(std::span<const BackendEntry> table, std::string_view name, std::string* error) {
  return name.empty() ? CreateFirstUsable(table, error) : CreateNamed(table, name, error);
}

}  // namespace platform
