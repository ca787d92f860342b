#include "params/settings.h"

#include <string>

#include "params/resource_strings.h"
#include "platform/core/cp932.h"

SaverSettings saverSettings = DEFAULT_SETTINGS;

SettingOverrides settingOverrides;

namespace {

constexpr int SETTING_TEXT_SIZE = 40;

// Written here in UTF-8, handed to the profile service in CP932.
struct SettingKeys {
  std::string pointsPerPattern = platform::Utf8ToCp932("ドット数");
  std::string pointsPerTick = platform::Utf8ToCp932("サイクル");
  std::string switchSound = platform::Utf8ToCp932("サウンド");
};

const SettingKeys& Keys() {
  static const SettingKeys keys;
  return keys;
}

UINT ReadSetting(LPCSTR key, UINT defaultValue, const std::optional<UINT>& override) {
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
  saverSettings.pointsPerPattern = static_cast<LONG>(static_cast<DWORD>(thousands));
  saverSettings.pointsPerTick = ReadSetting(PointsPerTickKey(), DEFAULT_POINTS_PER_TICK, settingOverrides.pointsPerTick);
  saverSettings.switchSound = ReadSetting(SwitchSoundKey(), DEFAULT_SWITCH_SOUND, settingOverrides.switchSound);
  saverSettings.passwordProtected =
      ReadSetting(resourceStrings.passwordFlagKey, DEFAULT_PASSWORD_PROTECTED, std::nullopt);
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
