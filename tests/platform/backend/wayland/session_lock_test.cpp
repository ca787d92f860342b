// The saver on the Wayland backend, against the test compositor: the
// session lock (lock, configure, ack, a buffer, a key brings the prompt,
// a wrong password the notice, the right one unlocks), and the layer
// shell when another program holds the lock.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "params/resource_strings.h"
#include "platform/backend/wayland/wayland_backend.h"
#include "platform/core/cp932.h"
#include "platform/gdi/font.h"
#include "platform/platform.h"
#include "platform/ttf/ttf_rasterizer.h"
#include "platform/win16.h"
#include "program/program.h"
#include "resources/resources.h"
#include "shell/help_key.h"
#include "shell/program_reset.h"
#include "shell/saver_window.h"
#include "tests/platform/backend/wayland/test_compositor.h"
#include "tests/platform/kernel/temporary_windows_directory.h"

namespace platform::testing {
namespace {

constexpr int OUTPUT_WIDTH = 800;
constexpr int OUTPUT_HEIGHT = 600;

bool HasLockBuffer(const CompositorRecord& record, const std::string& role) {
  for (const CompositorRecord::Commit& commit : record.commits) {
    if (commit.role == role && commit.width == OUTPUT_WIDTH && commit.height == OUTPUT_HEIGHT) return true;
  }
  return false;
}

bool Committed(const CompositorRecord& record, std::size_t from, int output, int width) {
  for (std::size_t i = from; i < record.commits.size(); ++i) {
    if (record.commits[i].output == output && record.commits[i].width == width) return true;
  }
  return false;
}

class WaylandSaver : public ::testing::Test {
 protected:
  // The saver as the program's entry runs it, on the Wayland backend
  // connected to the compositor; the script runs beside it and, should a
  // step not come, drops the connection, which ends the saver.
  int RunSaver(TestCompositor& compositor, bool protectedByPassword,
               const std::function<void(TestCompositor&)>& script) {
    files.write("quib.ini", Utf8ToCp932("[ScreenSaver.ケルミナの壁紙]\r\nPWProtected=" +
                                        std::string(protectedByPassword ? "1" : "0") + "\r\n"));
    ::setenv("WAYLAND_SOCKET", std::to_string(compositor.takeClientFd()).c_str(), 1);
    std::string error;
    std::unique_ptr<Backend> backend = CreateWaylandBackend(nullptr, &error);
    if (!backend) {
      ADD_FAILURE() << error;
      return -1;
    }
    StartPlatform({"quib", std::move(backend)});
    InstallGlyphRasterizer(CreateTtfRasterizer());
    RegisterProgramResources();
    LoadAppName();
    InstallHelpKey(programInstance);
    std::thread driver([&] { script(compositor); });
    int exitValue = -1;
    if (CreateSaverWindow(programInstance, 0) != 0) {
      MSG message;
      while (GetMessage(&message, 0, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
      }
      exitValue = static_cast<int>(message.wParam);
    }
    driver.join();
    RemoveHelpKey();
    StopPlatform();
    ResetProgram();
    return exitValue;
  }

  // One step of a script: waits for the condition, or fails and ends the run.
  static bool Expect(TestCompositor& compositor, const char* what,
                     const std::function<bool(const CompositorRecord&)>& condition) {
    if (compositor.waitFor(condition)) return true;
    ADD_FAILURE() << "the compositor never saw: " << what;
    compositor.dropClient();
    return false;
  }

  TemporaryWindowsDirectory files;
};

TEST_F(WaylandSaver, TheSessionStaysLockedUntilTheRightPassword) {
  TestCompositor compositor({.sessionLock = true, .refuseLock = false, .layerShell = true});
  const int exitValue = RunSaver(compositor, true, [](TestCompositor& c) {
    if (!Expect(c, "the lock surface's buffer, and the session locked",
                [](const CompositorRecord& r) { return r.locked && HasLockBuffer(r, "lock"); })) {
      return;
    }
    c.key(KEY_SPACE);
    if (!Expect(c, "the prompt", [](const CompositorRecord& r) { return r.liveSubsurfaces == 1; })) return;
    c.key(KEY_X);
    c.key(KEY_ENTER);
    if (!Expect(c, "the notice over the prompt", [](const CompositorRecord& r) { return r.liveSubsurfaces == 2; }))
      return;
    c.key(KEY_ENTER);
    if (!Expect(c, "the boxes gone", [](const CompositorRecord& r) { return r.liveSubsurfaces == 0; })) return;
    EXPECT_FALSE(c.record().unlocked) << "a wrong password unlocked the session";
    c.key(KEY_SPACE);
    if (!Expect(c, "the prompt again", [](const CompositorRecord& r) { return r.liveSubsurfaces == 1; })) return;
    c.key(KEY_ENTER);  // no password is stored: the empty one is right
    Expect(c, "the unlock", [](const CompositorRecord& r) { return r.unlocked; });
  });
  EXPECT_EQ(exitValue, 0);
  const CompositorRecord record = compositor.record();
  EXPECT_EQ(record.locksAsked, 1);
  EXPECT_EQ(record.lockSurfaces, 1);  // one output
  EXPECT_EQ(record.layerSurfaces, 0);
  EXPECT_TRUE(record.unlocked);
  EXPECT_FALSE(record.lockDestroyed);
  EXPECT_TRUE(record.faults.empty()) << record.faults.front();
}

// Each output gets a lock surface, the saver's and a black one.
TEST_F(WaylandSaver, EveryOutputIsLocked) {
  TestCompositor compositor({.sessionLock = true, .refuseLock = false, .layerShell = true});
  const int second = compositor.addOutput(OUTPUT_WIDTH, 0, OUTPUT_WIDTH, OUTPUT_HEIGHT);
  const int exitValue = RunSaver(compositor, false, [second](TestCompositor& c) {
    if (!Expect(c, "a lock surface on each output", [second](const CompositorRecord& r) {
          return Committed(r, 0, 0, OUTPUT_WIDTH) && Committed(r, 0, second, OUTPUT_WIDTH) && r.locked;
        })) {
      return;
    }
    c.key(KEY_SPACE);
    Expect(c, "the unlock", [](const CompositorRecord& r) { return r.unlocked; });
  });
  EXPECT_EQ(exitValue, 0);
  const CompositorRecord record = compositor.record();
  EXPECT_EQ(record.lockSurfaces, 2);
  EXPECT_EQ(record.layerSurfaces, 0);
  for (const CompositorRecord::Commit& commit : record.commits) {
    if (commit.output == second) {
      EXPECT_EQ(commit.topLeft, 0u) << "the other output's lock surface is not black";
    }
  }
}

// Another locker holds the session: the saver says so and covers the
// output with the layer shell; a pointer move ends it without protection.
TEST_F(WaylandSaver, ARefusedLockFallsBackOnTheLayerShell) {
  TestCompositor compositor({.sessionLock = true, .refuseLock = true, .layerShell = true});
  ::testing::internal::CaptureStderr();
  const int exitValue = RunSaver(compositor, false, [](TestCompositor& c) {
    if (!Expect(c, "the layer surface's buffer", [](const CompositorRecord& r) { return HasLockBuffer(r, "layer"); })) {
      return;
    }
    // The first movement only records where the pointer is then (the
    // saver asks for the pointer when it handles the move, so the second
    // comes once the first was handled).
    c.pointerMotion(100, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    c.pointerMotion(110, 100);
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitValue, 0);
  EXPECT_NE(said.find("another program holds the session's lock"), std::string::npos) << said;
  const CompositorRecord record = compositor.record();
  EXPECT_EQ(record.locksAsked, 1);
  EXPECT_FALSE(record.locked);
  EXPECT_GE(record.layerSurfaces, 1);
  EXPECT_TRUE(record.faults.empty()) << record.faults.front();
}

// An output that comes gets its cover; when the saver's own goes, the
// saver moves to the one left, where the pointer still reaches it.
TEST_F(WaylandSaver, OutputsThatComeAreCoveredAndTheSaverFollowsItsOutput) {
  TestCompositor compositor({.sessionLock = false, .refuseLock = false, .layerShell = true});
  constexpr int SECOND_WIDTH = 1024;
  const int exitValue = RunSaver(compositor, false, [](TestCompositor& c) {
    if (!Expect(c, "the saver", [](const CompositorRecord& r) { return Committed(r, 0, 0, OUTPUT_WIDTH); })) return;
    const int second = c.addOutput(OUTPUT_WIDTH, 0, SECOND_WIDTH, 768);
    if (!Expect(c, "the cover of the output that came",
                [&](const CompositorRecord& r) { return Committed(r, 0, second, SECOND_WIDTH); })) {
      return;
    }
    const std::size_t before = c.record().commits.size();
    c.removeOutput(0);
    if (!Expect(c, "the saver on the output left",
                [&](const CompositorRecord& r) { return Committed(r, before, second, SECOND_WIDTH); })) {
      return;
    }
    c.pointerMotion(100, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    c.pointerMotion(120, 100);
  });
  EXPECT_EQ(exitValue, 0);
  const CompositorRecord record = compositor.record();
  EXPECT_TRUE(record.faults.empty()) << record.faults.front();
}

// Nothing else to cover the screen with: the saver ends, and says why.
TEST_F(WaylandSaver, ARefusedLockWithoutALayerShellEndsTheSaver) {
  TestCompositor compositor({.sessionLock = true, .refuseLock = true, .layerShell = false});
  ::testing::internal::CaptureStderr();
  const int exitValue = RunSaver(compositor, true, [](TestCompositor&) {});
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitValue, 0);
  EXPECT_NE(said.find("no other way to cover the screen"), std::string::npos) << said;
}

// The backend is not made where the compositor offers neither.
TEST(WaylandBackend, ACompositorWithoutLockOrLayerShellIsRefused) {
  TestCompositor compositor({.sessionLock = false, .refuseLock = false, .layerShell = false});
  ::setenv("WAYLAND_SOCKET", std::to_string(compositor.takeClientFd()).c_str(), 1);
  std::string error;
  EXPECT_EQ(CreateWaylandBackend(nullptr, &error), nullptr);
  EXPECT_NE(error.find("offers no way to lock or cover"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform::testing
