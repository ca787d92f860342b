#include "params/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "params/resource_strings.h"
#include "platform/core/cp932.h"
#include "platform/testing/headless_session.h"
#include "resources/resources.h"

namespace {

constexpr SaverSettings GARBAGE = {-7, 7, 7, 7};

// A fresh Windows directory, the program's strings loaded and the settings
// scribbled over, so that every test sees what ReadSettings sets.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterProgramResources();
    LoadAppName();
    LoadResourceStrings();
    saverSettings = GARBAGE;
  }
  void TearDown() override {
    saverSettings = {300000, 80, 1, 0};
    settingOverrides = {};
  }

  // Writes the profile file by hand, in CP932 as the program reads it.
  void WriteProfile(const std::string& utf8) {
    std::ofstream(session_.windowsDirectory() / "quib.ini", std::ios::binary) << platform::Utf8ToCp932(utf8);
  }

  std::string StoredText(LPCSTR key) {
    char text[40];
    GetPrivateProfileString(resourceStrings.appName, key, "(none)", text, sizeof text, resourceStrings.profileFileName);
    return text;
  }

  platform::testing::HeadlessSession session_;
};

void ExpectSettings(const SaverSettings& expected) {
  EXPECT_EQ(saverSettings.pointsPerPattern, expected.pointsPerPattern);
  EXPECT_EQ(saverSettings.pointsPerTick, expected.pointsPerTick);
  EXPECT_EQ(saverSettings.switchSound, expected.switchSound);
  EXPECT_EQ(saverSettings.passwordProtected, expected.passwordProtected);
}

TEST_F(SettingsTest, WithoutAProfileFileTheDefaultsHold) {
  ReadSettings();
  ExpectSettings({300000, 80, 1, 0});
}

TEST_F(SettingsTest, ReadsStoredValuesWithoutFallbacks) {
  struct Case {
    const char* profile;
    SaverSettings expected;
  };
  const Case cases[] = {
      {"[ScreenSaver.ケルミナの壁紙]\nドット数=0\nサイクル=0\nサウンド=0\nPWProtected=1\n", {0, 0, 0, 1}},
      {"[ScreenSaver.ケルミナの壁紙]\nドット数=65535\nサイクル=65535\n", {65535000, 65535, 1, 0}},
      {"[ScreenSaver.ケルミナの壁紙]\nサウンド=1\n[スクリーン セーバー]\nドット数=5\n", {300000, 80, 1, 0}},
  };
  for (const Case& c : cases) {
    WriteProfile(c.profile);
    saverSettings = GARBAGE;
    ReadSettings();
    ExpectSettings(c.expected);
  }
}

TEST_F(SettingsTest, WritesUnsignedDecimalTextUnderTheKey) {
  WriteSetting(resourceStrings.appName, PointsPerPatternKey(), 0);
  WriteSetting(resourceStrings.appName, PointsPerTickKey(), 65535);
  WriteSetting(resourceStrings.appName, SwitchSoundKey(), 1);
  WriteSetting(resourceStrings.appName, resourceStrings.passwordFlagKey, 1);
  EXPECT_EQ(StoredText(PointsPerPatternKey()), "0");
  EXPECT_EQ(StoredText(PointsPerTickKey()), "65535");
  ReadSettings();
  ExpectSettings({0, 65535, 1, 1});
}

// The profile keeps thousands; memory holds the points.
TEST_F(SettingsTest, ThePatternLengthIsStoredInThousands) {
  WriteSetting(resourceStrings.appName, PointsPerPatternKey(), 300);
  EXPECT_EQ(StoredText(PointsPerPatternKey()), "300");
  ReadSettings();
  EXPECT_EQ(saverSettings.pointsPerPattern, 300000);
}

// A settings tool's values count for the run, in the profile's units, and
// leave the file as it was; the password flag has no override.
TEST_F(SettingsTest, OverridesTakeThePlaceOfTheProfileWithoutWritingIt) {
  WriteProfile("[ScreenSaver.ケルミナの壁紙]\nドット数=500\nサイクル=20\nサウンド=1\nPWProtected=1\n");
  settingOverrides = {7, 65535, 0};
  ReadSettings();
  ExpectSettings({7000, 65535, 0, 1});
  EXPECT_EQ(StoredText(PointsPerPatternKey()), "500");
  settingOverrides = {std::nullopt, 3, std::nullopt};
  ReadSettings();
  ExpectSettings({500000, 3, 1, 1});
}

TEST_F(SettingsTest, TheKeysAreTheProgramsOwnJapaneseNamesInCp932) {
  EXPECT_EQ(std::string(PointsPerPatternKey()), "\x83\x68\x83\x62\x83\x67\x90\x94");  // ドット数
  EXPECT_EQ(std::string(PointsPerTickKey()), "\x83\x54\x83\x43\x83\x4e\x83\x8b");     // サイクル
  EXPECT_EQ(std::string(SwitchSoundKey()), "\x83\x54\x83\x45\x83\x93\x83\x68");       // サウンド
}

}  // namespace
