/*
 * Holds one program-wide list of message box calls and the automatic-answer switch; clearing the
 * list leaves the switch as it was.
 */
#include "platform/user/message_box_log.h"

namespace platform {

namespace {

struct Log {
  std::vector<RecordedMessageBox> calls;
  bool autoAnswer = false;
};

// The local static is built on first use, so no caller depends on initialisation order.
Log& TheLog() {
  static Log log;
  return log;
}

}  // namespace

const std::vector<RecordedMessageBox>& MessageBoxLog() { return TheLog().calls; }
void ClearMessageBoxLog() { TheLog().calls.clear(); }
void SetMessageBoxAutoAnswer(bool on) { TheLog().autoAnswer = on; }
bool MessageBoxAutoAnswer() { return TheLog().autoAnswer; }
void RecordMessageBox(const RecordedMessageBox& call) { TheLog().calls.push_back(call); }

}  // namespace platform
