#include "platform/user/first_frame.h"

#include "platform/backend/backend.h"
#include "platform/user/user_state.h"

namespace platform {

void FirstFrameTasks::presented() {
  if (!timerTaken_ || tasks_.empty()) return;
  CurrentBackend().flush();  // the frame reaches the screen before the tasks run
  std::vector<std::function<void()>> due;
  due.swap(tasks_);  // a task may add another, which then waits for the next present
  for (std::function<void()>& task : due) task();
}

void RunAfterFirstFrame(std::function<void()> task) { User().firstFrame.add(std::move(task)); }

}  // namespace platform
