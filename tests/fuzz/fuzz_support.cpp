/*
 * Gives the fuzz targets one headless platform per process and splits inputs into texts. The first
 * WindowsDirectory call makes a temporary folder, points XDG_CONFIG_HOME at it, starts the
 * platform and registers the folder's removal at exit; later calls return the same path.
 */
#include "tests/fuzz/fuzz_support.h"

#include <stdlib.h>

#include <memory>

#include "platform/backend/headless_backend.h"
#include "platform/platform.h"
#include "platform/user/message_box_log.h"

namespace fuzz {

namespace {

std::filesystem::path TemporaryBase() {
  const std::filesystem::path memory = "/dev/shm";
  std::error_code error;
  return std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
}

std::filesystem::path StartPlatform() {
  std::string pattern = (TemporaryBase() / "quib-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern names the real folder from here on.
  if (!::mkdtemp(pattern.data())) std::abort();
  ::setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
  platform::StartPlatform({"quib", std::make_unique<platform::HeadlessBackend>()});
  platform::SetMessageBoxAutoAnswer(true);
  const std::filesystem::path directory = std::filesystem::path(pattern) / "quib";
  std::filesystem::create_directories(directory);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(std::getenv("XDG_CONFIG_HOME")), ignored);
  });
  return directory;
}

}  // namespace

const std::filesystem::path& WindowsDirectory() {
  static const std::filesystem::path directory = StartPlatform();
  return directory;
}

std::string Pieces::next() {
  const std::size_t zero = rest_.find('\0');
  std::string piece(rest_.substr(0, zero));
  // "a", zero, "b" gives "a", then "b"; once the input is used up, each further call gives an
  // empty text.
  rest_.remove_prefix(zero == std::string_view::npos ? rest_.size() : zero + 1);
  return piece;
}

}  // namespace fuzz
