// The process's command line. The Windows one comes first: "/s", "/c" and
// any other text go to SaverMain whole, as on Windows 3.1. On top of it the
// Linux conventions: --help and --version, and the hack mode in which
// XScreenSaver (or any settings tool) hands the program a window to draw
// into, with settings for this run only. A command line with any of these
// options is read as options throughout (one dash or two, "--name value" or
// "--name=value"), and an argument that is none of them is an error, as in
// XScreenSaver's own hacks; so is any "--word", which is never a Windows
// command line. "--" ends the options; first, it hands the words after it to
// SaverMain. --window, with the saver's command line, shows the saver in an
// ordinary window for development (inWindow).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "params/settings.h"

enum class RunMode {
  Windows,     // windowsCommandLine goes to SaverMain
  Hack,        // draw into hackWindow with the overrides
  Help,        // print the usage on stdout
  Version,     // print the version on stdout
  UsageError,  // print error and the usage on stderr
};

// The window a hack draws into.
struct HackWindow {
  bool root = true;            // the root window, or $XSCREENSAVER_WINDOW when it is set
  std::uint32_t windowId = 0;  // the given window when root is false
};

struct CommandLine {
  RunMode mode = RunMode::Windows;
  std::string windowsCommandLine;  // the arguments joined with single blanks
  HackWindow hackWindow;
  SettingOverrides overrides;
  std::string display;  // --display: the X display instead of $DISPLAY, or empty
  std::string error;    // UsageError: what was wrong, without the program's name
  // "/s --window": the saver in an ordinary window of the desktop, without
  // grabs, covers or lock, so that it can be watched and debugged.
  bool inWindow = false;
};

// arguments: those after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// A window id as X and XScreenSaver write it: decimal, or hexadecimal after
// 0x; not 0 (no window) and no larger than 32 bits. False for anything else.
bool ParseWindowId(const std::string& text, std::uint32_t& windowId);

// The usage text: modes, hack options, files and exit statuses.
std::string UsageText();
