// The texts the program takes from its own string table (strings 1000-1009),
// each in a fixed CP932 buffer sized for it, counting the terminating zero.
#pragma once

#include "platform/win16.h"
#include "program/resource_ids.h"

struct ResourceStrings {
  char passwordFlagKey[22];        // 1000 "PWProtected"
  char profileFileName[13];        // 1001 "quib.ini"
  char passwordSection[22];        // 1002 "スクリーン セーバー"
  char passwordKey[16];            // 1003 "パスワード"
  char passwordMismatchText[255];  // 1004
  char passwordChangeCaption[30];  // 1005 "パスワード変更"
  char wrongOldPasswordText[255];  // 1006
  char appName[40];                // 1007 "ScreenSaver.ケルミナの壁紙": settings section, help message name
  char helpMemoryText[255];        // 1008
  char helpFileName[13];           // 1009 "control.hlp"
};

// The one set of strings of the program; empty until loaded.
extern ResourceStrings resourceStrings;

// Loads appName (string 1007); the entry calls it once at start.
void LoadAppName();
// Loads the nine other strings; appName is left alone.
void LoadResourceStrings();
// Empties every string again, appName included.
void ResetResourceStrings();
