/*
 * Reads the saver's settings and parameter sets through its own loading code, and writes the
 * parameter file back. The loaders fill the globals parameterStore and saverSettings, from which
 * ReadSaverFiles copies its result; the message boxes logged during the load become the list of
 * problems. Writing goes to a temporary file that is renamed over the target, so a failed write
 * leaves the old list in place. Appending joins the two: read, add, write everything anew.
 */
#include "wallpaper/saver_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "params/parameter_file.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "platform/core/cp932.h"
#include "platform/kernel/windows_directory.h"
#include "platform/user/message_box_log.h"
#include "resources/resources.h"

namespace {

constexpr char PARAMETER_FILE_NAME[] = "quib.dat";
constexpr int DOUBLE_SIZE = 8;

// Low byte first: 0x0102 with size 2 is stored as 02 01. Bytes of value beyond size are dropped.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i, value >>= 8) bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The file's layout: a 16-bit count, then four doubles per set, little-endian.
std::vector<std::uint8_t> EncodeList(const std::vector<ParameterSet>& sets) {
  // The result is 2 + 32 bytes per set, so three sets take 98 bytes.
  std::vector<std::uint8_t> bytes;
  PutLittleEndian(bytes, sets.size(), 2);
  for (const ParameterSet& set : sets) {
    for (const double value : {set.scale, set.A, set.B, set.C})
      PutLittleEndian(bytes, std::bit_cast<std::uint64_t>(value), DOUBLE_SIZE);
  }
  return bytes;
}

// Builds the message before unlink, which may itself change errno. An empty temporary means there
// is no file to remove.
bool Fail(std::string* error, const std::string& path, const std::string& temporary) {
  *error = "cannot write " + path + ": " + std::strerror(errno);
  if (!temporary.empty()) unlink(temporary.c_str());
  return false;
}

}  // namespace

SaverFiles ReadSaverFiles() {
  RegisterProgramResources();
  LoadAppName();
  LoadResourceStrings();
  ReadSettings();
  ReinitialiseParameterStore();
  platform::SetMessageBoxAutoAnswer(true);
  // Cleared just before the load, so that messages logged earlier are not reported as problems of
  // the parameter file.
  platform::ClearMessageBoxLog();
  LoadParameterFile(0);
  SaverFiles files;
  files.sets.assign(parameterStore.slots, parameterStore.slots + parameterStore.count);
  files.pointsPerPattern = saverSettings.pointsPerPattern;
  for (const platform::RecordedMessageBox& box : platform::MessageBoxLog())
    files.problems.push_back(platform::Cp932ToUtf8(box.text));
  return files;
}

bool WriteParameterList(const std::vector<ParameterSet>& sets, std::string* error) {
  if (sets.size() > static_cast<std::size_t>(MAX_PARAMETER_SETS)) {
    *error = "a parameter list holds at most " + std::to_string(MAX_PARAMETER_SETS) + " sets";
    return false;
  }
  const std::optional<std::string> path = platform::WindowsDirectoryPath(PARAMETER_FILE_NAME);
  if (!path || !platform::CreateWindowsDirectory()) {
    *error = "no directory for " + std::string(PARAMETER_FILE_NAME) + " (set HOME or XDG_CONFIG_HOME)";
    return false;
  }
  // Being in the target's directory, the temporary file is on the same file system, which rename
  // needs.
  std::string temporary = *path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return Fail(error, *path, {});
  const std::vector<std::uint8_t> bytes = EncodeList(sets);
  // A short write counts as failure, and fsync gets the data to disk before the rename makes it
  // the current list.
  const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
  const int savedErrno = errno;
  if (close(fd) != 0 || !written) {
    // close may have overwritten errno, so the write's error is put back; if only close failed,
    // its own error is reported.
    if (!written) errno = savedErrno;
    return Fail(error, *path, temporary);
  }
  if (rename(temporary.c_str(), path->c_str()) != 0) return Fail(error, *path, temporary);
  return true;
}

int AppendToParameterList(const std::vector<ParameterSet>& sets, std::string* error) {
  SaverFiles files = ReadSaverFiles();
  // Writing back a partly read list would lose the sets that were not read.
  if (!files.problems.empty()) {
    *error = "quib.dat was not read whole (" + files.problems.front() + "); it is left as it is";
    return -1;
  }
  const std::size_t before = files.sets.size();
  for (const ParameterSet& set : sets) {
    // Sets that no longer fit are dropped without an error; the return value tells how many went
    // in, so 3 sets with room for 2 give 2, and a full list gives 0.
    if (files.sets.size() >= static_cast<std::size_t>(MAX_PARAMETER_SETS)) break;
    files.sets.push_back(set);
  }
  if (!WriteParameterList(files.sets, error)) return -1;
  return static_cast<int>(files.sets.size() - before);
}
