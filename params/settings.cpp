/*
 * Moves the user settings between the profile file and saverSettings. Every read goes through
 * ReadSetting, where an override comes first, then the profile, then the default. Writes go out
 * key by key inside a batch, and a batch that fails ends in the save error box. The file and
 * section names come from resourceStrings, which must be loaded first.
 */
#include "params/settings.h"

#include <string>

#include "params/resource_strings.h"
#include "platform/core/cp932.h"

SaverSettings saverSettings = DEFAULT_SETTINGS;

SettingOverrides settingOverrides;

namespace {

constexpr int SETTING_TEXT_SIZE = 40;
constexpr int MESSAGE_SIZE = 128;
constexpr UINT MESSAGE_STYLE = MB_ICONEXCLAMATION;  // 0x0030: OK and the exclamation icon

// Written here in UTF-8, handed to the profile service in CP932.
struct SettingKeys {
  std::string pointsPerPattern = platform::Utf8ToCp932("ドット数");
  std::string pointsPerTick = platform::Utf8ToCp932("サイクル");
  std::string switchSound = platform::Utf8ToCp932("サウンド");
};

// Built on the first call and kept until exit, so the pointers the key functions take from c_str()
// stay valid between calls.
const SettingKeys& Keys() {
  static const SettingKeys keys;
  return keys;
}

// The texts of the save error, as the parameter file shows its own.
struct SaveFailureTexts {
  std::string caption = platform::Utf8ToCp932("セーブエラーじゃ");
  std::string text = platform::Utf8ToCp932("書き込みエラーじゃ。(%s)");
};

const SaveFailureTexts& SaveFailure() {
  static const SaveFailureTexts texts;
  return texts;
}

UINT ReadSetting(LPCSTR key, UINT defaultValue, const std::optional<UINT>& override) {
  // The test is for presence, not value: an override of 0 also replaces the profile's value.
  if (override) return *override;
  return GetPrivateProfileInt(resourceStrings.appName, key, defaultValue, resourceStrings.profileFileName);
}

}  // namespace

LPCSTR PointsPerPatternKey() { return Keys().pointsPerPattern.c_str(); }
LPCSTR PointsPerTickKey() { return Keys().pointsPerTick.c_str(); }
LPCSTR SwitchSoundKey() { return Keys().switchSound.c_str(); }

void ReadSettings() {
  const UINT thousands =
      ReadSetting(PointsPerPatternKey(), DEFAULT_THOUSANDS_PER_PATTERN, settingOverrides.thousandsPerPattern);
  // Still in thousands here; the last statement of the function turns the default 300 into 300000
  // points.
  saverSettings.pointsPerPattern = static_cast<LONG>(static_cast<DWORD>(thousands));
  saverSettings.pointsPerTick =
      ReadSetting(PointsPerTickKey(), DEFAULT_POINTS_PER_TICK, settingOverrides.pointsPerTick);
  saverSettings.switchSound = ReadSetting(SwitchSoundKey(), DEFAULT_SWITCH_SOUND, settingOverrides.switchSound);
  saverSettings.passwordProtected =
      ReadSetting(resourceStrings.passwordFlagKey, DEFAULT_PASSWORD_PROTECTED, settingOverrides.passwordProtected);
  saverSettings.pointsPerPattern = saverSettings.pointsPerPattern * POINTS_PER_THOUSAND;
}

void WriteSetting(LPCSTR section, LPCSTR key, UINT value) {
  char text[SETTING_TEXT_SIZE];
  wsprintf(text, "%u", value);
  WritePrivateProfileString(section, key, text, resourceStrings.profileFileName);
}

void ResetSettings() {
  saverSettings = DEFAULT_SETTINGS;
  settingOverrides = {};
}

void BeginSettingsWrite() { BeginProfileBatch(resourceStrings.profileFileName); }

void EndSettingsWrite(HWND owner) {
  if (EndProfileBatch(resourceStrings.profileFileName)) return;
  ShowProfileSaveFailure(owner);
}

void ShowProfileSaveFailure(HWND owner) {
  // The text takes at most 35 bytes: 22 of its own, 12 for the file name and the zero.
  char text[MESSAGE_SIZE];
  wsprintf(text, SaveFailure().text.c_str(), static_cast<LPCSTR>(resourceStrings.profileFileName));
  MessageBox(owner, text, SaveFailure().caption.c_str(), MESSAGE_STYLE);
}
