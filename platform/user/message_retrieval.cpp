/*
 * RetrieveMessage repeats one attempt, TakeReady, until a message is found, the mode forbids
 * waiting or the time is up. The Take helpers share one contract: they fill msg and answer true,
 * or answer false so that the next source is tried. Backend events never become messages directly;
 * RouteInput turns them into queue entries, so the queues are looked at again after each one.
 */
#include "platform/user/message_retrieval.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/input_router.h"
#include "platform/user/painting.h"
#include "platform/user/quit_request.h"
#include "platform/user/user_state.h"
#include "platform/win16.h"

namespace platform {

namespace {

bool TakeInput(MSG* msg, const MessageFilter& filter, bool remove) {
  UserState& user = User();
  const InputEntry* entry = user.input.peek(filter);
  if (entry == nullptr) return false;
  *msg = entry->msg;
  if (remove) {
    // The keyboard state follows what the program has retrieved, not what has arrived. This comes
    // before removeFirst, since entry points at what that call removes.
    user.keyboard.retrieved(*entry);
    user.input.removeFirst(filter);
  }
  return true;
}

// There is no remove flag: the update area stays as it is here, so the same paint is found again
// until the area is dealt with elsewhere.
bool TakePaint(MSG* msg, const MessageFilter& filter) {
  const HWND window = WindowNeedingPaint(filter);
  if (window == 0) return false;
  *msg = MSG{};
  msg->hwnd = window;
  msg->message = WM_PAINT;
  msg->time = GetTickCount();
  return true;
}

// What was drawn is presented before each timer message too, so that a
// program whose timer work outlasts the period is still seen drawing.
bool TakeTimer(MSG* msg, const MessageFilter& filter, bool remove) {
  UserState& user = User();
  if (!user.timers.take(msg, filter, remove, CurrentBackend().now())) return false;
  PresentChangedSurfaces();
  user.firstFrame.presented();
  if (remove) user.firstFrame.timerTaken();
  return true;
}

bool TakeQueued(MSG* msg, const MessageFilter& filter, bool remove) {
  UserState& user = User();
  return user.queue.take(msg, filter, remove) || user.queue.takeQuit(msg, filter, remove) ||
         TakeInput(msg, filter, remove);
}

// Input that already waits in the backend is turned into messages before
// paints and timers are looked at.
bool TakeReady(MSG* msg, const MessageFilter& filter, bool remove) {
  if (TakeQuitRequest()) User().queue.postQuit(0);
  for (;;) {
    if (TakeQueued(msg, filter, remove)) return true;
    std::optional<InputEvent> event = CurrentBackend().pollEvent();
    if (!event) break;
    RouteInput(*event);
  }
  if (TakePaint(msg, filter)) return true;
  return TakeTimer(msg, filter, remove);
}

// With a timer due at 500 and until at 300, Until gives 300 and Forever gives 500. Timers the
// filter leaves out do not shorten the wait.
Milliseconds Deadline(const MessageFilter& filter, WaitMode wait, Milliseconds until) {
  const std::optional<Milliseconds> timer = User().timers.nextDue(filter);
  Milliseconds deadline = timer ? *timer : NO_DEADLINE;
  if (wait == WaitMode::Until) deadline = std::min(deadline, until);
  return deadline;
}

}  // namespace

bool RetrieveMessage(MSG* msg, const MessageFilter& filter, bool remove, WaitMode wait, Milliseconds until) {
  for (;;) {
    // Only a time past until ends the call here; at exactly until, one last attempt is made before
    // the >= test below gives up.
    if (wait == WaitMode::Until && CurrentBackend().now() > until) return false;
    if (TakeReady(msg, filter, remove)) {
      User().messageTime = msg->time;
      return true;
    }
    if (wait == WaitMode::None) return false;
    if (wait == WaitMode::Until && CurrentBackend().now() >= until) return false;
    PresentChangedSurfaces();
    User().firstFrame.presented();
    // The wait can end without an event, as when a timer falls due; the next round then takes it.
    std::optional<InputEvent> event = CurrentBackend().waitEvent(Deadline(filter, wait, until));
    if (event) RouteInput(*event);
  }
}

}  // namespace platform
