// The texts the program takes from its own string table (strings 1000-1009),
// each in a fixed CP932 buffer sized for it, counting the terminating zero.
#pragma once

#include "platform/win16.h"

struct ResourceStrings {
  char passwordFlagKey[22];         // 1000 "PWProtected"
  char profileFileName[13];         // 1001 "quib.ini"
  char passwordSection[22];         // 1002 "スクリーン セーバー"
  char passwordKey[16];             // 1003 "パスワード"
  char passwordMismatchText[255];   // 1004
  char passwordChangeCaption[30];   // 1005 "パスワード変更"
  char wrongOldPasswordText[255];   // 1006
  char appName[40];                 // 1007 "ScreenSaver.ケルミナの壁紙": settings section, help message name
  char helpMemoryText[255];         // 1008
  char helpFileName[13];            // 1009 "control.hlp"
};

// String table identifiers.
constexpr UINT IDS_PASSWORD_FLAG_KEY = 1000;
constexpr UINT IDS_PROFILE_FILE_NAME = 1001;
constexpr UINT IDS_PASSWORD_SECTION = 1002;
constexpr UINT IDS_PASSWORD_KEY = 1003;
constexpr UINT IDS_PASSWORD_MISMATCH_TEXT = 1004;
constexpr UINT IDS_PASSWORD_CHANGE_CAPTION = 1005;
constexpr UINT IDS_WRONG_OLD_PASSWORD_TEXT = 1006;
constexpr UINT IDS_APP_NAME = 1007;
constexpr UINT IDS_HELP_MEMORY_TEXT = 1008;
constexpr UINT IDS_HELP_FILE_NAME = 1009;

// The one set of strings of the program; empty until loaded.
extern ResourceStrings resourceStrings;

// Loads appName (string 1007); the entry calls it once at start.
void LoadAppName();
// Loads the nine other strings; appName is left alone.
void LoadResourceStrings();
