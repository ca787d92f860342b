// How the process answers signals, one rule for every mode, set before the
// platform starts and kept to the end (SDL, told to leave signals alone,
// never takes them over):
//   SIGTERM, SIGINT  end the process at once, by that same signal, so that
//                    whoever sent it (a screen saver daemon, a shell) sees
//                    it obeyed; nothing is left half written (files are
//                    replaced whole), and the X server drops the windows
//                    and grabs with the connection.
//   SIGPIPE          ends nothing: the write fails where it was made (a lost
//                    display's socket ends the program with its own line).
//   SIGHUP           is left as it came for the dialogs and the hack (it
//                    ends them, unless started under nohup), and ends
//                    nothing in the saver: closing the terminal that
//                    started it must not uncover the screen.
#pragma once

enum class SignalRule {
  Saver,  // quib /s: holds the screen
  Other,  // the dialogs and the hack
};

void InstallProcessSignals(SignalRule rule);
