// Taking the next message: posted messages first, then WM_QUIT, then input,
// then WM_PAINT, then WM_TIMER. When nothing is ready (and before a timer
// message) the changed surfaces are presented; when nothing is ready the
// backend waits for input until the next timer is due. Work left until the
// first frame (first_frame.h) runs right after such a present.
// GetMessage and PeekMessage are built on this, and so is the test driver's
// pump.
#pragma once

#include <cstdint>

#include "platform/core/milliseconds.h"
#include "platform/user/message_queue.h"

namespace platform {

enum class WaitMode {
  None,     // take what is ready
  Until,    // wait, but not past a given time; take nothing once it has passed
  Forever,  // wait until a message comes
};

// False when no message came (at once, or by the time given).
bool RetrieveMessage(MSG* msg, const MessageFilter& filter, bool remove, WaitMode wait, Milliseconds until = 0);

}  // namespace platform
