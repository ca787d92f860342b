#include "app/process_signals.h"

#include <csignal>

namespace {

// The disposition is back to the default on entry (SA_RESETHAND), and the
// signal raised again waits, blocked, until the handler returns: then it
// ends the process as if no handler had been there. A handler of our own
// rather than the default itself, because SDL takes over a signal left at
// the default whenever it is not told otherwise.
void EndBySignal(int signal) { std::raise(signal); }

// The flags are unsigned as the SA_ constants are (SA_RESETHAND is the top
// bit); sa_flags holds them as an int.
void Handle(int signal, void (*handler)(int), unsigned flags) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = static_cast<int>(flags);
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallProcessSignals(SignalRule rule) {
  // Also when the starting shell left them ignored, as it does for SIGINT
  // of a program run in the background.
  Handle(SIGTERM, EndBySignal, SA_RESETHAND);
  Handle(SIGINT, EndBySignal, SA_RESETHAND);
  Handle(SIGPIPE, SIG_IGN, 0u);
  if (rule == SignalRule::Saver) Handle(SIGHUP, SIG_IGN, 0u);
}
