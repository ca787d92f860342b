/*
 * Scripts and inspects the configuration dialogs for the tests built on ConfigFlow. Windows are
 * looked up by caption again on each call and no handle is kept, so a helper sees what is open at
 * that moment of the script. Files and settings are read back from the session's Windows
 * directory, and the list helpers work on the global parameterStore directly, past the dialogs.
 */
#include "tests/config/config_flow.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "params/resource_strings.h"
#include "platform/core/cp932.h"
#include "platform/kernel/procedure_instances.h"
#include "platform/user/message_box_log.h"
#include "program/resource_ids.h"
#include "resources/resources.h"
#include "shell/program_reset.h"

namespace config_testing {

namespace {

constexpr int LINE_BUFFER = 256;

// The program as at start, and the platform's test switches off.
void ResetProgramState() {
  ResetProgram();
  platform::SetProcInstanceFailureForTests(false);
  platform::SetMessageBoxAutoAnswer(false);
  platform::ClearMessageBoxLog();
}

}  // namespace

ConfigFlow::ConfigFlow() {
  ResetProgramState();
  // The limit is a point on the session's clock, not a duration, hence the current time plus
  // 600000 ms.
  session.backend().setMaxVirtualTime(session.now() + RUN_LIMIT_MS);
  RegisterProgramResources();
  LoadAppName();
  LoadResourceStrings();
}

// The reset is repeated here so that a switch set by a test that ended early on a failed assertion
// does not reach the next one. The session member is destroyed after this body, so it still exists
// during the reset.
ConfigFlow::~ConfigFlow() { ResetProgramState(); }

void ConfigFlow::Then(std::function<void()> action, std::uint32_t afterMs) { session.then(std::move(action), afterMs); }

HWND ConfigFlow::Window(const char* captionUtf8) const { return session.findTopLevel(captionUtf8); }

HWND ConfigFlow::Control(const char* captionUtf8, int id) const { return GetDlgItem(Window(captionUtf8), id); }

std::string ConfigFlow::Text(HWND dialog, int id) {
  char text[LINE_BUFFER];
  GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

void ConfigFlow::SetText(HWND dialog, int id, const std::string& text) { SetDlgItemText(dialog, id, text.c_str()); }

void ConfigFlow::Click(HWND dialog, int id) { session.clickControl(GetDlgItem(dialog, id)); }

std::vector<std::string> ConfigFlow::Lines(HWND listDialog) {
  const HWND list = GetDlgItem(listDialog, IDC_LIST);
  std::vector<std::string> lines;
  const LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
  // The count is signed: if the list box answers LB_ERR, which is -1, the loop does not run and
  // the result is empty.
  for (LRESULT i = 0; i < count; ++i) {
    // LB_GETTEXT is not told the buffer's size, so a line must fit into 256 bytes with its
    // terminator.
    char line[LINE_BUFFER] = "";
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
    lines.emplace_back(line);
  }
  return lines;
}

LRESULT ConfigFlow::SelectedLine(HWND listDialog) {
  // The index counts from 0; LB_ERR means that no line is selected.
  return SendMessage(GetDlgItem(listDialog, IDC_LIST), LB_GETCURSEL, 0, 0);
}

bool ConfigFlow::FileExists(const char* name) const {
  return std::filesystem::exists(session.windowsDirectory() / name);
}

std::string ConfigFlow::FileBytes(const char* name) const {
  std::ifstream in(session.windowsDirectory() / name, std::ios::binary);
  // A missing file leaves the stream failed, so the iterator equals the end at once and the string
  // is empty. Only FileExists tells this from a file without content.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ConfigFlow::Setting(const char* utf8Key) const {
  char value[LINE_BUFFER];
  // The profile is searched in CP932, so the UTF-8 key of the test source has to be converted
  // first.
  GetPrivateProfileString(resourceStrings.appName, platform::Utf8ToCp932(utf8Key).c_str(), "", value, sizeof value,
                          resourceStrings.profileFileName);
  return value;
}

std::vector<ParameterSet> ConfigFlow::StoredList() {
  return std::vector<ParameterSet>(parameterStore.slots, parameterStore.slots + parameterStore.count);
}

void ConfigFlow::StoreList(const std::vector<ParameterSet>& sets) {
  ResetParameterList(0);
  for (const ParameterSet& set : sets) AppendParameterSet(set.scale, set.A, set.B, set.C);
}

testing::AssertionResult SameSet(const ParameterSet& actual, const ParameterSet& expected, double tolerance) {
  const double a[] = {actual.scale, actual.A, actual.B, actual.C};
  const double e[] = {expected.scale, expected.A, expected.B, expected.C};
  for (int i = 0; i < 4; ++i) {
    // The test is negated on purpose of NaN: a NaN difference is not <= tolerance and so counts as
    // a mismatch, while a plain > would let it pass.
    if (!(std::fabs(a[i] - e[i]) <= tolerance)) {
      return testing::AssertionFailure() << "(" << actual.scale << ", " << actual.A << ", " << actual.B << ", "
                                         << actual.C << ") is not (" << expected.scale << ", " << expected.A << ", "
                                         << expected.B << ", " << expected.C << ")";
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace config_testing
