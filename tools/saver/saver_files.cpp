/*
 * Moves parameter sets between the callers' vectors and the global parameterStore, on which the
 * program's own loader and saver work. Both run with message boxes answered automatically, and the
 * texts logged meanwhile serve as the error report. Appending reads the list, extends the copy and
 * writes it all back, so it replaces the store's contents twice.
 */
#include "tools/saver/saver_files.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "params/parameter_file.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "platform/backend/headless_backend.h"
#include "platform/core/cp932.h"
#include "platform/platform.h"
#include "platform/user/message_box_log.h"
#include "resources/resources.h"

namespace {

// The saver's name, which names the folder of its files.
constexpr char SAVER_APPLICATION_NAME[] = "quib";

// Runs operation with every message box answered at once; the texts they showed, in UTF-8.
std::vector<std::string> AnsweringMessageBoxes(const std::function<void()>& operation) {
  // The earlier setting is put back at the end, so a caller that already had answering switched on
  // keeps it.
  const bool wasAnswering = platform::MessageBoxAutoAnswer();
  platform::SetMessageBoxAutoAnswer(true);
  // The log may hold older entries; only those added from this index on belong to the operation.
  const std::size_t earlier = platform::MessageBoxLog().size();
  operation();
  std::vector<std::string> texts;
  const auto& log = platform::MessageBoxLog();
  for (std::size_t i = earlier; i < log.size(); ++i) texts.push_back(platform::Cp932ToUtf8(log[i].text));
  platform::SetMessageBoxAutoAnswer(wasAnswering);
  return texts;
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
  // The store is reset before the load, so sets left from an earlier call do not mix with the
  // file's.
  ReinitialiseParameterStore();
  SaverFiles files;
  files.problems = AnsweringMessageBoxes([] { LoadParameterFile(0); });
  files.sets.assign(parameterStore.slots, parameterStore.slots + parameterStore.count);
  files.pointsPerPattern = saverSettings.pointsPerPattern;
  return files;
}

bool WriteParameterList(const std::vector<ParameterSet>& sets, std::string* error) {
  // Checked before the copy, which would otherwise run past the slots; a refused list leaves the
  // store untouched.
  if (sets.size() > static_cast<std::size_t>(MAX_PARAMETER_SETS)) {
    *error = "a parameter list holds at most " + std::to_string(MAX_PARAMETER_SETS) + " sets";
    return false;
  }
  std::copy(sets.begin(), sets.end(), parameterStore.slots);
  parameterStore.count = static_cast<std::int16_t>(sets.size());
  const std::vector<std::string> problems = AnsweringMessageBoxes([] { SaveParameterFile(0); });
  if (problems.empty()) return true;
  *error = "cannot write quib.dat: " + problems.front();
  return false;
}

int AppendToParameterList(const std::vector<ParameterSet>& sets, std::string* error) {
  SaverFiles files = ReadSaverFiles();
  if (!files.problems.empty()) {
    *error = "quib.dat was not read whole (" + files.problems.front() + "); it is left as it is";
    return -1;
  }
  // The difference from this size is the result. With 250 sets present and room for 254, ten new
  // ones give 4; a full list gives 0.
  const std::size_t before = files.sets.size();
  for (const ParameterSet& set : sets) {
    if (files.sets.size() >= static_cast<std::size_t>(MAX_PARAMETER_SETS)) break;
    files.sets.push_back(set);
  }
  if (!WriteParameterList(files.sets, error)) return -1;
  return static_cast<int>(files.sets.size() - before);
}
