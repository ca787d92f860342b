#include "tools/saver/saver_files.h"

#include <bit>
#include <memory>
#include <cerrno>
#include <cstring>
#include <optional>

#include "params/parameter_file.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "platform/backend/headless_backend.h"
#include "platform/core/cp932.h"
#include "platform/kernel/whole_file.h"
#include "platform/kernel/windows_directory.h"
#include "platform/platform.h"
#include "platform/user/message_box_log.h"
#include "resources/resources.h"

namespace {

// The saver's name, which names the folder of its files.
constexpr char SAVER_APPLICATION_NAME[] = "quib";
constexpr char PARAMETER_FILE_NAME[] = "quib.dat";
constexpr mode_t PARAMETER_FILE_MODE = 0600;  // as the program creates it
constexpr int COUNT_SIZE = 2;
constexpr int DOUBLE_SIZE = 8;

void PutLittleEndian(std::string& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i, value >>= 8) bytes.push_back(static_cast<char>(value & 0xFF));
}

// The file's layout: a 16-bit count, then four doubles per set, little-endian.
std::string EncodeList(const std::vector<ParameterSet>& sets) {
  std::string bytes;
  PutLittleEndian(bytes, sets.size(), COUNT_SIZE);
  for (const ParameterSet& set : sets) {
    for (const double value : {set.scale, set.A, set.B, set.C})
      PutLittleEndian(bytes, std::bit_cast<std::uint64_t>(value), DOUBLE_SIZE);
  }
  return bytes;
}

}  // namespace

void StartToolPlatform() {
  platform::StartPlatform({SAVER_APPLICATION_NAME, std::make_unique<platform::HeadlessBackend>()});
}

SaverFiles ReadSaverFiles() {
  RegisterProgramResources();
  LoadAppName();
  LoadResourceStrings();
  ReadSettings();
  ReinitialiseParameterStore();
  const bool wasAnswering = platform::MessageBoxAutoAnswer();
  platform::SetMessageBoxAutoAnswer(true);
  const std::size_t earlier = platform::MessageBoxLog().size();
  LoadParameterFile(0);
  SaverFiles files;
  files.sets.assign(parameterStore.slots, parameterStore.slots + parameterStore.count);
  files.pointsPerPattern = saverSettings.pointsPerPattern;
  const auto& log = platform::MessageBoxLog();
  for (std::size_t i = earlier; i < log.size(); ++i) files.problems.push_back(platform::Cp932ToUtf8(log[i].text));
  platform::SetMessageBoxAutoAnswer(wasAnswering);
  return files;
}

bool WriteParameterList(const std::vector<ParameterSet>& sets, std::string* error) {
  if (sets.size() > static_cast<std::size_t>(MAX_PARAMETER_SETS)) {
    *error = "a parameter list holds at most " + std::to_string(MAX_PARAMETER_SETS) + " sets";
    return false;
  }
  const std::optional<std::string> path = platform::WindowsDirectoryPath(PARAMETER_FILE_NAME);
  if (!path || !platform::CreateWindowsDirectory()) {
    *error = std::string("no directory for ") + PARAMETER_FILE_NAME + " (set HOME or XDG_CONFIG_HOME)";
    return false;
  }
  if (!platform::ReplaceWholeFile(*path, EncodeList(sets), PARAMETER_FILE_MODE)) {
    *error = "cannot write " + *path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

int AppendToParameterList(const std::vector<ParameterSet>& sets, std::string* error) {
  SaverFiles files = ReadSaverFiles();
  if (!files.problems.empty()) {
    *error = "quib.dat was not read whole (" + files.problems.front() + "); it is left as it is";
    return -1;
  }
  const std::size_t before = files.sets.size();
  for (const ParameterSet& set : sets) {
    if (files.sets.size() >= static_cast<std::size_t>(MAX_PARAMETER_SETS)) break;
    files.sets.push_back(set);
  }
  if (!WriteParameterList(files.sets, error)) return -1;
  return static_cast<int>(files.sets.size() - before);
}
