// Every MessageBox call is recorded here for tests to read. With the
// automatic answer on, MessageBox records the call and returns IDOK at once
// without showing anything: for tests, and for programs whose boxes nobody
// could answer (the tools, a saver drawing into a window handed over).
#pragma once

#include <string>
#include <vector>

#include "platform/win16/types.h"

namespace platform {

struct RecordedMessageBox {
  HWND owner = 0;
  std::string text;     // CP932
  std::string caption;  // CP932, as shown (a null caption shows "Error")
  UINT style = 0;
};

const std::vector<RecordedMessageBox>& MessageBoxLog();
void ClearMessageBoxLog();
void SetMessageBoxAutoAnswer(bool on);
bool MessageBoxAutoAnswer();

// Called by MessageBox.
void RecordMessageBox(const RecordedMessageBox& call);

}  // namespace platform
