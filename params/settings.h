// The saver's four user settings and the program's use of its profile file
// for them: read all at once, written back one key at a time, the keys of
// one confirmation together.
#pragma once

#include <optional>

#include "platform/win16.h"

struct SaverSettings {
  LONG pointsPerPattern;   // points iterated per pattern (the profile holds thousands)
  UINT pointsPerTick;      // points plotted per timer tick
  UINT switchSound;        // non-zero: sound the switch to the next pattern
  UINT passwordProtected;  // non-zero: ask for the password before closing
};

// Defaults, in the profile's units (pointsPerPattern in thousands).
constexpr UINT DEFAULT_THOUSANDS_PER_PATTERN = 300;
constexpr UINT DEFAULT_POINTS_PER_TICK = 80;
constexpr UINT DEFAULT_SWITCH_SOUND = 1;
constexpr UINT DEFAULT_PASSWORD_PROTECTED = 0;
constexpr LONG POINTS_PER_THOUSAND = 1000;

// The record as the program starts: the defaults, pointsPerPattern in points.
constexpr SaverSettings DEFAULT_SETTINGS = {
    static_cast<LONG>(DEFAULT_THOUSANDS_PER_PATTERN) * POINTS_PER_THOUSAND,
    DEFAULT_POINTS_PER_TICK,
    DEFAULT_SWITCH_SOUND,
    DEFAULT_PASSWORD_PROTECTED,
};

// The one record of the program; holds the defaults until read.
extern SaverSettings saverSettings;

// Values given for one run (a settings tool starting the saver in its
// window), in the profile's units; ReadSettings takes each in place of the
// profile's value, and nothing writes them to the profile.
struct SettingOverrides {
  std::optional<UINT> thousandsPerPattern;
  std::optional<UINT> pointsPerTick;
  std::optional<UINT> switchSound;
  // 0 for the saver shown in a window to be watched: the password lock too
  // takes it in place of the profile's flag.
  std::optional<UINT> passwordProtected;
};

// None until the process's entry sets them.
extern SettingOverrides settingOverrides;

// The program's own setting keys in the settings section appName, as CP932
// texts: "ドット数", "サイクル", "サウンド". The fourth key is passwordFlagKey.
LPCSTR PointsPerPatternKey();
LPCSTR PointsPerTickKey();
LPCSTR SwitchSoundKey();

// Fills saverSettings from the profile file and settingOverrides; needs
// appName, passwordFlagKey and profileFileName loaded. No value is checked:
// a stored 0 stays 0.
void ReadSettings();

// Stores value as unsigned decimal text under section and key of the profile file.
void WriteSetting(LPCSTR section, LPCSTR key, UINT value);

// The WriteSetting calls between these two are written to the profile file
// as one replacement, so the file holds all of them or none. When that
// fails, the save error message box owned by owner says so (the path and
// the reason go to stderr).
void BeginSettingsWrite();
void EndSettingsWrite(HWND owner);

// The save error message box of the profile file, owned by owner: what the
// settings and the password show when their write fails.
void ShowProfileSaveFailure(HWND owner);

// saverSettings back to DEFAULT_SETTINGS, and no overrides.
void ResetSettings();
