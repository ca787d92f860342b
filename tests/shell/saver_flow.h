// A fixture that runs the saver as the program's entry does, on a headless
// session: resources, application name, help key, saver window and the
// message loop until the quit message, with the test's input scripted on
// the session beforehand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/headless_session.h"
#include "platform/win16.h"

namespace saver_testing {

class SaverFlow : public ::testing::Test {
 protected:
  // Virtual time after which a saver that never closes fails the test.
  static constexpr std::uint32_t RUN_LIMIT_MS = 60 * 1000;
  // Where the pointer rests when the saver starts.
  static constexpr int START_X = 100;
  static constexpr int START_Y = 100;

  // The session's virtual clock starts at clockStart.
  explicit SaverFlow(platform::Milliseconds clockStart = 0);
  ~SaverFlow() override;

  // Turns password protection on in the profile file and stores password
  // scrambled, or nothing when password is null; the lock takes them, as
  // the saver's start does.
  void Protect(const char* password);
  // Writes a value of the settings section of the profile file.
  void WriteSetting(const char* utf8Key, const char* value);

  // The saver-mode steps of the entry; returns the quit message's wParam.
  int RunSaver();
  // Lets a test run the saver once more in the same session, as a new process would.
  void PrepareAnotherRun();

  // The password prompt or the notice, found by the title both carry; 0 when none.
  HWND PasswordDialog() const;
  int DialogCount() const;  // top-level windows other than the saver
  bool SaverRunning() const;
  // At the given time, ends a saver that is left running: the lock off, then a key.
  void ThenEndSaver(std::uint32_t afterMs = 50);

  platform::testing::HeadlessSession session;
};

}  // namespace saver_testing
