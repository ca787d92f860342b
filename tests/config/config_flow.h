// A fixture for the configuration dialogs on a headless session: the
// program's resources and strings loaded, its state as at start, and
// helpers that find the dialogs and read and fill their controls. The test
// scripts its input with then() and opens a dialog, whose modal loop runs
// the script.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "params/parameter_store.h"
#include "platform/testing/headless_session.h"
#include "platform/win16.h"

namespace config_testing {

// Dialog captions, UTF-8.
inline constexpr const char* CONFIGURE_CAPTION = "壁紙の設定";
inline constexpr const char* LIST_CAPTION = "パラメータリスト操作";
inline constexpr const char* EDIT_CAPTION = "壁紙のパラメータ設定";
inline constexpr const char* TEST_DRAWING_CAPTION = "ただ今テスト描画中";
inline constexpr const char* PASSWORD_CAPTION = "パスワードの設定";
inline constexpr const char* ABOUT_CAPTION = "QUIBのバージョン情報";
inline constexpr const char* EXPLANATION_CAPTION = "パラメータの説明";

class ConfigFlow : public ::testing::Test {
 protected:
  // Virtual time after which a dialog that never closes fails the test.
  static constexpr std::uint32_t RUN_LIMIT_MS = 10 * 60 * 1000;
  static constexpr std::uint32_t STEP_MS = 20;

  ConfigFlow();
  ~ConfigFlow() override;

  // The action runs STEP_MS after the previous one, inside the open dialog.
  void Then(std::function<void()> action, std::uint32_t afterMs = STEP_MS);

  HWND Window(const char* captionUtf8) const;  // 0 when no such window is open
  HWND Control(const char* captionUtf8, int id) const;

  // A control's text (CP932; the number texts are ASCII) and its replacement.
  static std::string Text(HWND dialog, int id);
  static void SetText(HWND dialog, int id, const std::string& text);
  // Clicks a button by its id, as the user would.
  void Click(HWND dialog, int id);

  // The lines of the list box 1010 of the parameter list dialog.
  static std::vector<std::string> Lines(HWND listDialog);
  static LRESULT SelectedLine(HWND listDialog);

  // A file of the Windows directory; empty when missing.
  bool FileExists(const char* name) const;
  std::string FileBytes(const char* name) const;
  // A value of the settings section of quib.ini ("" when missing), key in UTF-8.
  std::string Setting(const char* utf8Key) const;

  // The store's list as a vector of its counted slots.
  static std::vector<ParameterSet> StoredList();
  static void StoreList(const std::vector<ParameterSet>& sets);

  platform::testing::HeadlessSession session;
};

// Compares parameter sets value by value, within a tolerance.
testing::AssertionResult SameSet(const ParameterSet& actual, const ParameterSet& expected, double tolerance = 1e-9);

}  // namespace config_testing
