/*
 * Loads the program's texts into the fixed buffers of the global resourceStrings and compares them
 * with the expected Japanese and ASCII texts. LoadAppName fills the name and LoadResourceStrings
 * the rest, and neither may touch the other's part. The resources must be registered before either
 * is called.
 */
#include "params/resource_strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/cp932.h"
#include "resources/resources.h"

namespace {

class ResourceStringsTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterProgramResources();
    // Blanks the buffers, so a text left by an earlier test cannot pass for a loaded one.
    resourceStrings = {};
  }
  void TearDown() override { resourceStrings = {}; }
};

// Every text fits its buffer whole.
TEST_F(ResourceStringsTest, LoadsEveryTextWholeIntoItsBuffer) {
  LoadAppName();
  LoadResourceStrings();
  struct Expected {
    const char* field;
    const char* utf8;
  };
  const Expected expected[] = {
      {resourceStrings.passwordFlagKey, "PWProtected"},
      {resourceStrings.profileFileName, "quib.ini"},
      {resourceStrings.passwordSection, "スクリーン セーバー"},
      {resourceStrings.passwordKey, "パスワード"},
      {resourceStrings.passwordMismatchText,
       "新しいパスワードと再入力した新しいパスワードが一致していません。\n\n入力し直してください。"},
      {resourceStrings.passwordChangeCaption, "パスワード変更"},
      {resourceStrings.wrongOldPasswordText,
       "古いパスワードが正しくありませんでした。.\n\n正しいパスワードを入力してください。"},
      {resourceStrings.appName, "ScreenSaver.ケルミナの壁紙"},
      {resourceStrings.helpMemoryText,
       "ヘルプを起動するのに必要なメモリが足りません。."
       "\n\nいくつかのWindowsアプリケーションを終了して、やり直してください。"},
      {resourceStrings.helpFileName, "control.hlp"},
  };
  // The buffers hold CP932, so the expected text is converted first. A text cut short to fit its
  // buffer would differ here. The UTF-8 form is printed on failure.
  for (const Expected& e : expected) EXPECT_EQ(std::string(e.field), platform::Utf8ToCp932(e.utf8)) << e.utf8;
}

TEST_F(ResourceStringsTest, TheStringsAndTheAppNameLoadApart) {
  std::strcpy(resourceStrings.appName, "kept");
  LoadResourceStrings();
  EXPECT_STREQ(resourceStrings.appName, "kept");
  EXPECT_STREQ(resourceStrings.profileFileName, "quib.ini");
  const ResourceStrings first = resourceStrings;
  LoadResourceStrings();
  // Compares all bytes, including those after the terminators, so a repeated load must change
  // nothing.
  EXPECT_EQ(std::memcmp(&first, &resourceStrings, sizeof first), 0);

  resourceStrings = {};
  LoadAppName();
  EXPECT_EQ(std::string(resourceStrings.appName), platform::Utf8ToCp932("ScreenSaver.ケルミナの壁紙"));
  EXPECT_STREQ(resourceStrings.profileFileName, "");
}

}  // namespace
