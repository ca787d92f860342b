// WinHelp: the topics of the program's help files, shown in the layer's
// help window.
#include "platform/backend/backend.h"
#include "platform/core/cp932.h"
#include "platform/help/help_window.h"
#include "platform/kernel/resources.h"
#include "platform/win16.h"

using namespace platform;

namespace {

BOOL ShowContext(LPCSTR helpFile, DWORD context) {
  // Checked before the conversion below, which needs a real string.
  if (helpFile == nullptr || !HasBackend()) return FALSE;
  // Topics are found by file name in UTF-8 and context number. An unknown one returns FALSE and
  // leaves an open help window as it is.
  const HelpTopic* topic = ProgramResources().helpTopic(Cp932ToUtf8(helpFile), context);
  if (topic == nullptr) return FALSE;
  return ShowHelpTopic(*topic) ? TRUE : FALSE;
}

}  // namespace

BOOL WinHelp(HWND, LPCSTR helpFile, UINT command, DWORD data) {
  switch (command) {
    case HELP_CONTEXT:
      return ShowContext(helpFile, data);
    // Succeeds even when no help window is open.
    case HELP_QUIT:
      CloseHelpWindow();
      return TRUE;
    default:
      return FALSE;
  }
}
