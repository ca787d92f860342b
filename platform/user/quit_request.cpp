/*
 * Carries a quit request from a signal handler to a flag that one poll reads and clears.
 */
#include "platform/user/quit_request.h"

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t quitRequested = 0;

}  // namespace

void RequestQuit() { quitRequested = 1; }

bool TakeQuitRequest() {
  if (quitRequested == 0) return false;
  quitRequested = 0;
  return true;
}

}  // namespace platform
