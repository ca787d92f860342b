// Work a program leaves until its first frame is on the screen: a saver
// shows its first points before it opens what only a later dialog needs.
// The first frame is what was drawn by the time the first timer message was
// taken; the work runs once, right after that frame is presented and sent to
// the display, before the next message is handed out.
#pragma once

#include <functional>
#include <vector>

namespace platform {

class FirstFrameTasks {
 public:
  void add(std::function<void()> task) { tasks_.push_back(std::move(task)); }
  // The message loop's side: a timer message was taken (and removed).
  void timerTaken() { timerTaken_ = true; }
  // The message loop's side: the changed surfaces were just presented.
  void presented();

 private:
  std::vector<std::function<void()>> tasks_;
  bool timerTaken_ = false;
};

// Runs task once, after the first frame is presented (see above).
void RunAfterFirstFrame(std::function<void()> task);

}  // namespace platform
