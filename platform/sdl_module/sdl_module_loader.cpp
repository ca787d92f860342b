// The door of the quib program: the module is loaded from a fixed place
// beside the running executable, never searched for (it is code we run):
// in the build tree it sits beside the program, installed it is in
// QUIB_SDL_MODULE_DIR (relative to the program's folder), LIBDIR/quib.
// It stays loaded until the process ends.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sdl_module/sdl_module.h"

namespace platform {

namespace {

constexpr char ENTRY_POINT[] = "quib_sdl_module";

struct LoadResult {
  const SdlModule* module = nullptr;
  std::string error;
};

// The running program's file, its links resolved by the kernel; empty when
// it cannot be read.
std::filesystem::path ProgramFile() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

// Where the module may be, in that order: beside the program, then where
// the installation puts it.
std::vector<std::filesystem::path> ModulePlaces(const std::filesystem::path& program) {
  const std::filesystem::path folder = program.parent_path();
  return {folder / QUIB_SDL_MODULE_FILE, (folder / QUIB_SDL_MODULE_DIR / QUIB_SDL_MODULE_FILE).lexically_normal()};
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string DlError() {
  const char* error = ::dlerror();
  return error != nullptr ? error : "unknown error";
}

// The module's file: the first of its places that holds a file; empty,
// with the reason in *error, when none does.
std::filesystem::path ModuleFile(std::string* error) {
  const std::filesystem::path program = ProgramFile();
  if (program.empty()) {
    *error = "the program's own file, beside which the SDL module is, is unknown";
    return {};
  }
  std::string tried;
  for (const std::filesystem::path& place : ModulePlaces(program)) {
    if (IsFile(place)) return place;
    tried += (tried.empty() ? "" : " or ") + place.string();
  }
  *error = "there is no SDL module (" + tried + ")";
  return {};
}

LoadResult Load() {
  std::string error;
  const std::filesystem::path place = ModuleFile(&error);
  if (place.empty()) return {nullptr, error};
  const std::string path = place.string();
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {nullptr, "cannot load the SDL module: " + DlError()};
  auto entry = reinterpret_cast<const SdlModule* (*)()>(::dlsym(handle, ENTRY_POINT));
  if (entry == nullptr) return {nullptr, path + " is not the program's SDL module: " + DlError()};
  const SdlModule* module = entry();
  if (module == nullptr || module->build == nullptr) return {nullptr, path + " gives no SDL module"};
  if (std::string(module->build) != QUIB_BUILD_ID) {
    return {nullptr, "the SDL module " + path + " is of build " + module->build + ", the program of " QUIB_BUILD_ID};
  }
  return {module, ""};
}

}  // namespace

const SdlModule* OpenSdlModule(std::string* error) {
  static const LoadResult LOADED = Load();
  if (LOADED.module == nullptr && error != nullptr) *error = LOADED.error;
  return LOADED.module;
}

bool SdlModulePresent(std::string* error) {
  std::string reason;
  if (!ModuleFile(&reason).empty()) return true;
  if (error != nullptr) *error = reason;
  return false;
}

}  // namespace platform
