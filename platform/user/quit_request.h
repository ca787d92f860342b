// A request to end the program from outside its message loop, such as work
// left until after the first frame: RequestQuit only sets a flag (a signal
// handler may call it too), and the window system posts the quit message
// (exit code 0) the next time it looks for messages, as for the desktop's
// own request to quit. A program whose loop waits on a timer ends within
// one period.
#pragma once

namespace platform {

void RequestQuit();

// True once after each RequestQuit: the window system's side.
bool TakeQuitRequest();

}  // namespace platform
