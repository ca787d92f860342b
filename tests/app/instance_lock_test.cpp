#include "app/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/testing/headless_session.h"

namespace {

struct Display {
  const char* machine;
  const char* x;
  const char* wayland;
};

std::string NameOf(const Display& d) { return InstanceLockName(d.machine, d.x, d.wayland); }

// Names of one display are the same, whatever the screen or the spelling of
// the local server; other servers, machines or Wayland displays differ.
TEST(InstanceLockName, IsOnePerDisplay) {
  const Display same[][2] = {
      {{"box", ":0", ""}, {"box", ":0.1", ""}},
      {{"box", ":0", ""}, {"box", "unix:0.0", ""}},
      {{"box", "far:10.0", ""}, {"box", "far:10", ""}},
      {{"box", ":0", "wayland-1"}, {"box", ":0", ""}},  // the X display is the saver's
      {{"box", "", ""}, {"box", "", "wayland-0"}},
  };
  for (const auto& pair : same) EXPECT_EQ(NameOf(pair[0]), NameOf(pair[1])) << NameOf(pair[0]);
  const Display differ[][2] = {
      {{"box", ":0", ""}, {"box", ":1", ""}},        {{"box", ":0", ""}, {"box", "far:0", ""}},
      {{"box", ":0", ""}, {"other", ":0", ""}},      {{"box", "", "wayland-0"}, {"box", "", "wayland-1"}},
      {{"box", ":0", ""}, {"box", "", "wayland-0"}},
  };
  for (const auto& pair : differ) EXPECT_NE(NameOf(pair[0]), NameOf(pair[1])) << NameOf(pair[0]);
  // A socket's path gives a bare file name.
  EXPECT_EQ(NameOf({"box", "", "/run/user/1000/wayland-2"}).find('/'), std::string::npos);
}

// The lock in a child process, which keeps it until it ends: a second saver
// of the same display, a grandchild, is refused and says why on stderr;
// one of another display takes its own. Exit status: one bit per failure.
TEST(InstanceLock, IsHeldOncePerDisplay) {
  platform::testing::HeadlessSession session;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("DISPLAY", ":97", 1);
    int failures = TakeInstanceLock() ? 0 : 1;
    const auto tryInGrandchild = [](const char* display) {
      const pid_t grandchild = ::fork();
      if (grandchild == 0) {
        ::setenv("DISPLAY", display, 1);
        ::_exit(TakeInstanceLock() ? 0 : 1);
      }
      int status = 0;
      ::waitpid(grandchild, &status, 0);
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    if (tryInGrandchild(":97.0")) failures |= 2;
    if (!tryInGrandchild(":98")) failures |= 4;
    ::_exit(failures);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not taken, 2: taken twice, 4: another display refused";
}

}  // namespace
