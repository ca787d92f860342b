/*
 * Keeps the recorded calls and the automatic-answer switch in the shared user state; clearing the
 * calls leaves the switch as it was.
 */
#include "platform/user/message_box_log.h"

#include "platform/user/user_state.h"

namespace platform {

const std::vector<RecordedMessageBox>& MessageBoxLog() { return User().messageBoxes; }

void ClearMessageBoxLog() { User().messageBoxes.clear(); }

void SetMessageBoxAutoAnswer(bool on) { User().messageBoxAutoAnswer = on; }

bool MessageBoxAutoAnswer() { return User().messageBoxAutoAnswer; }

void RecordMessageBox(const RecordedMessageBox& call) { User().messageBoxes.push_back(call); }

}  // namespace platform
