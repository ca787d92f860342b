// The process entry: starts the platform on the desktop, registers the
// program's resources and hands the command line to SaverMain, whose exit
// value becomes the process's exit status.
//
//   quib /s   the saver
//   quib /c   the configure dialog, owned by the active window
//   quib      the configure dialog
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/backend/sdl_backend.h"
#include "platform/gdi/font.h"
#include "platform/kernel/windows_directory.h"
#include "platform/platform.h"
#include "platform/ttf/ttf_rasterizer.h"
#include "program/program.h"
#include "resources/resources.h"
#include "shell/entry.h"

namespace {

constexpr int START_FAILED = 2;
// Held locked for the process's life: while another copy holds it, this
// copy is not the first one running on this Windows directory.
constexpr char INSTANCE_LOCK_FILE[] = "quib.lock";

// The text after the program's name, as one string: the arguments joined
// with single blanks.
std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

// The instance of a copy of the program that already runs, or none. As on
// Windows 3.1 any running copy counts, whichever mode it is in. Without a
// Windows directory no copy can be told apart, and none is assumed.
HINSTANCE PreviousInstance() {
  if (!platform::CreateWindowsDirectory()) return 0;
  const std::optional<std::string> path = platform::WindowsDirectoryPath(INSTANCE_LOCK_FILE);
  if (!path) return 0;
  const int lock = ::open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) return 0;
  if (::flock(lock, LOCK_EX | LOCK_NB) == 0) return 0;  // kept open: the lock lasts until exit
  const bool heldByAnother = errno == EWOULDBLOCK;
  ::close(lock);
  return heldByAnother ? programInstance : 0;
}

bool StartOnDesktop() {
  std::string error;
  std::unique_ptr<platform::Backend> backend = platform::CreateSdlBackend(&error);
  if (!backend) {
    std::fprintf(stderr, "quib: %s\n", error.c_str());
    return false;
  }
  platform::StartPlatform(std::move(backend));
  platform::InstallGlyphRasterizer(platform::CreateTtfRasterizer());
  if (!platform::LoadDialogFont(&error)) {
    std::fprintf(stderr, "quib: %s\n", error.c_str());
    platform::StopPlatform();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string commandLine = CommandLine(argc, argv);
  if (!StartOnDesktop()) return START_FAILED;
  RegisterProgramResources();
  const HINSTANCE previousInstance = PreviousInstance();
  const WORD exitValue = SaverMain(programInstance, previousInstance, commandLine.c_str(), SW_SHOWNORMAL);
  platform::StopPlatform();
  return exitValue;
}
