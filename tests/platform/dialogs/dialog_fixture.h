// Flow tests of the dialog manager: a headless session, a few small
// templates of the tests' own and a dialog procedure that records what it
// is told and lets each test answer messages its own way.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/testing/headless_session.h"

namespace dialog_testing {

// Templates registered by the fixture.
constexpr WORD FORM_DIALOG = 9101;    // edits, a check box and three push buttons
constexpr WORD SMALL_DIALOG = 9102;   // one edit, OK and Cancel
constexpr WORD LIST_DIALOG = 9103;    // a list box, a default button that is not OK, OK and Cancel
constexpr WORD NOTICE_DIALOG = 9104;  // a text and OK, no Cancel button
constexpr WORD MISSING_DIALOG = 9199;

// Controls of the form.
constexpr int NAME_EDIT = 101;
constexpr int CHECK_BOX = 102;
constexpr int DISABLED_EDIT = 103;
constexpr int OTHER_BUTTON = 104;
constexpr int SMALL_EDIT = 201;
constexpr int LIST_BOX = 301;
constexpr int TEST_BUTTON = 302;

struct Command {
  int id;
  HWND control;
  WORD notification;
};

// What the recording procedure saw, and how a test answers messages: a
// handler that returns a value answers for the procedure; without one,
// WM_INITDIALOG answers TRUE and IDOK or IDCANCEL end the dialog with their id.
struct DialogRecorder {
  std::vector<Command> commands;
  // The commands with BN_CLICKED (the edits' notifications left out).
  std::vector<Command> clicks() const;
  std::function<std::optional<BOOL>(HWND, UINT, WPARAM, LPARAM)> handler;
  HWND dialog = 0;
};

DialogRecorder& Recorder();
// WM_TIMER messages that the plain windows of the tests received.
int& PlainWindowTicks();
BOOL RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

class DialogFlow : public ::testing::Test {
 protected:
  DialogFlow();
  ~DialogFlow() override;

  int RunDialog(WORD templateId, HWND owner = 0);
  HWND Item(int id) const;
  int FocusId() const;
  bool IsDefaultStyle(int id) const;
  // A plain top-level window of the tests' own class.
  HWND CreatePlainWindow();

  void ThenPress(WORD vk, platform::testing::Modifiers mods = {}, std::uint32_t afterMs = 10);
  void ThenType(const std::string& text, std::uint32_t afterMs = 10);
  void Then(std::function<void()> action, std::uint32_t afterMs = 10);

  platform::testing::HeadlessSession session;
  DialogRecorder& recorder = Recorder();
};

}  // namespace dialog_testing
