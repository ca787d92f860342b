#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// Text that the program took as a Windows command line reaches SaverMain
// exactly as the arguments joined with blanks; that includes any unknown
// word with one dash, which opens the settings dialog as it did on Windows.
TEST(CommandLineTest, WindowsCommandLinesGoToTheEntryWhole) {
  const Arguments cases[] = {{},           {"/s"}, {"-S"},    {"c"},    {"/c"},       {"/s", "extra"},       {"-x"},
                             {"-verison"}, {"-"},  {"/root"}, {"root"}, {"/s", "--"}, {"/x", "--", "--root"}};
  for (const Arguments& arguments : cases) {
    const CommandLine line = ParseCommandLine(arguments);
    std::string joined;
    for (const std::string& argument : arguments) joined += (joined.empty() ? "" : " ") + argument;
    EXPECT_EQ(line.mode, RunMode::Windows) << joined;
    EXPECT_EQ(line.windowsCommandLine, joined);
  }
}

// --window goes with the saver's command line alone, in any place.
TEST(CommandLineTest, TheSaverInAWindow) {
  for (const Arguments& arguments :
       {Arguments{"/s", "--window"}, Arguments{"--window", "-S"}, Arguments{"s", "-window"}}) {
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_EQ(line.mode, RunMode::Windows) << arguments[0] << " " << arguments[1];
    EXPECT_TRUE(line.inWindow);
    EXPECT_EQ(line.windowsCommandLine, arguments[0] == "--window" ? arguments[1] : arguments[0]);
  }
  EXPECT_FALSE(ParseCommandLine({"/s"}).inWindow);
  for (const Arguments& arguments :
       {Arguments{"--window"}, Arguments{"/c", "--window"}, Arguments{"/s", "x", "--window"},
        Arguments{"--root", "--window"}, Arguments{"--window", "--bad"}}) {
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_EQ(line.mode, RunMode::UsageError) << arguments[0];
    EXPECT_FALSE(line.error.empty());
  }
  EXPECT_EQ(ParseCommandLine({"--window", "--help"}).mode, RunMode::Help);
}

// A first "--" ends the options: the words after it are the Windows
// command line, whatever they look like.
TEST(CommandLineTest, AFirstDoubleDashHandsTheRestToTheEntry) {
  const struct {
    Arguments arguments;
    const char* windows;
  } cases[] = {{{"--"}, ""}, {{"--", "/s"}, "/s"}, {{"--", "--root"}, "--root"}, {{"--", "/s", "x"}, "/s x"}};
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.mode, RunMode::Windows) << c.windows;
    EXPECT_EQ(line.windowsCommandLine, c.windows);
  }
}

// A mistyped long option is an error with a hint, not the settings dialog.
TEST(CommandLineTest, AnUnknownLongOptionIsAnErrorWithAHint) {
  const struct {
    Arguments arguments;
    const char* hint;  // empty: no option is near enough to suggest
  } cases[] = {{{"--verison"}, "--version"},       {{"--hlep"}, "--help"}, {{"--roto"}, "--root"},
               {{"--window-di=5"}, "--window-id"}, {{"--frobnicate"}, ""}, {{"/s", "--bogus"}, ""}};
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.mode, RunMode::UsageError) << c.arguments[0];
    const bool hinted = line.error.find("did you mean") != std::string::npos;
    EXPECT_EQ(hinted, c.hint[0] != '\0') << line.error;
    if (hinted) {
      EXPECT_NE(line.error.find(std::string(c.hint) + "?"), std::string::npos) << line.error;
    }
  }
}

// The options XScreenSaver's hacks all take: a programs: line written for
// another hack runs; the display is honoured, the others are accepted.
TEST(CommandLineTest, TheCommonHackOptionsAreTaken) {
  const CommandLine line = ParseCommandLine({"-root", "-display", ":3", "-fps", "--no-fps", "-mono", "-install",
                                             "--noinstall", "-visual", "default", "--visual=TrueColor"});
  ASSERT_EQ(line.mode, RunMode::Hack) << line.error;
  EXPECT_EQ(line.display, ":3");
  EXPECT_EQ(ParseCommandLine({"--display=:1.0", "--root"}).display, ":1.0");
  EXPECT_EQ(ParseCommandLine({"--root"}).display, "");
}

TEST(CommandLineTest, HelpAndVersionInEitherSpelling) {
  for (const char* help : {"--help", "-help", "-h", "--h"}) {
    EXPECT_EQ(ParseCommandLine({help}).mode, RunMode::Help) << help;
  }
  for (const char* version : {"--version", "-version"}) {
    EXPECT_EQ(ParseCommandLine({version}).mode, RunMode::Version) << version;
  }
  // Help wins over everything else that is valid, even an incomplete hack.
  EXPECT_EQ(ParseCommandLine({"--no-sound", "--help"}).mode, RunMode::Help);
  // Help comes second here and still wins, so the parser must not settle on the first mode word it
  // meets.
  EXPECT_EQ(ParseCommandLine({"--version", "--help"}).mode, RunMode::Help);
}

TEST(CommandLineTest, RootDrawsIntoTheRootOrXScreenSaversWindow) {
  for (const char* root : {"-root", "--root"}) {
    const CommandLine line = ParseCommandLine({root});
    EXPECT_EQ(line.mode, RunMode::Hack) << root;
    EXPECT_TRUE(line.hackWindow.root);
    // This asks whether an override is present, not what it holds: one holding 0 would fail here
    // as well. Options that were not given must stay empty so that the stored settings keep their
    // effect.
    EXPECT_FALSE(line.overrides.thousandsPerPattern || line.overrides.pointsPerTick || line.overrides.switchSound);
  }
}

TEST(CommandLineTest, AGivenWindowInDecimalOrHexWinsOverRoot) {
  const Arguments cases[] = {{"-window-id", "4194311"},
                             {"--window-id", "0x400007"},
                             {"--window-id=0X400007"},
                             {"--root", "--window-id", "0x400007"},
                             {"--window-id", "0x400007", "-root"}};
  for (const Arguments& arguments : cases) {
    const CommandLine line = ParseCommandLine(arguments);
    ASSERT_EQ(line.mode, RunMode::Hack) << arguments[0] << " " << line.error;
    EXPECT_FALSE(line.hackWindow.root);
    EXPECT_EQ(line.hackWindow.windowId, 0x400007u);
  }
}

TEST(CommandLineTest, HackOptionsOverrideTheSettingsForTheRun) {
  const CommandLine line =
      ParseCommandLine({"--root", "--points-per-pattern", "50", "-points-per-tick=65535", "--sound", "--no-sound"});
  ASSERT_EQ(line.mode, RunMode::Hack) << line.error;
  EXPECT_EQ(line.overrides.thousandsPerPattern, std::optional<UINT>(50));
  EXPECT_EQ(line.overrides.pointsPerTick, std::optional<UINT>(65535));
  EXPECT_EQ(line.overrides.switchSound, std::optional<UINT>(0));  // the last one given counts
  EXPECT_EQ(ParseCommandLine({"--root", "--sound"}).overrides.switchSound, std::optional<UINT>(1));
}

TEST(CommandLineTest, BadHackCommandLinesAreUsageErrors) {
  const Arguments cases[] = {
      {"--root", "--bogus"},                     // unknown option beside a hack option
      {"--root", "/s"},                          // a Windows word among options
      {"--help", "extra"},                       // the same after --help
      {"--window-id"},                           // value missing
      {"--window-id", "0"},                      // no window
      {"--window-id", "0x"},                     // no digits
      {"--window-id", "12ab"},                   // not decimal
      {"--window-id", "-5"},                     // sign
      {"--window-id", " 5"},                     // blank
      {"--window-id", "0x100000000"},            // more than 32 bits
      {"--window-id", "99999999999999999999"},   // overflow
      {"--root", "--points-per-pattern", "0"},   // below the range
      {"--root", "--points-per-tick", "65536"},  // above it
      {"--root", "--points-per-tick", "1e3"},
      {"--root", "--points-per-tick", ""},
      {"--root", "--points-per-tick"},
      {"--root=yes"},               // a value for a switch
      {"--points-per-tick", "10"},  // no window to draw into
      {"--no-sound"},
      {"--display", ":1"},
      {"--root", "--display"},   // value missing
      {"--root", "--display="},  // empty display
      {"--root", "--", "/s"},    // an argument after the options
  };
  for (const Arguments& arguments : cases) {
    const CommandLine line = ParseCommandLine(arguments);
    std::string joined;
    for (const std::string& argument : arguments) joined += argument + " ";
    EXPECT_EQ(line.mode, RunMode::UsageError) << joined;
    EXPECT_FALSE(line.error.empty()) << joined;
  }
}

TEST(CommandLineTest, TheErrorNamesTheOffendingArgument) {
  EXPECT_NE(ParseCommandLine({"--root", "--bogus"}).error.find("--bogus"), std::string::npos);
  EXPECT_NE(ParseCommandLine({"--root", "--points-per-tick", "0"}).error.find("--points-per-tick"), std::string::npos);
}

TEST(CommandLineTest, WindowIdsAsXWritesThem) {
  std::uint32_t id = 0;
  // The largest 32-bit id passes in both notations, and 4294967296, one more, is refused below.
  // Hex digits may be lower case: 0x1a is 16 + 10 = 26.
  ASSERT_TRUE(ParseWindowId("0xFFFFFFFF", id));
  EXPECT_EQ(id, 0xFFFFFFFFu);
  ASSERT_TRUE(ParseWindowId("4294967295", id));
  EXPECT_EQ(id, 0xFFFFFFFFu);
  ASSERT_TRUE(ParseWindowId("0x1a", id));
  EXPECT_EQ(id, 26u);
  // For refused texts only the return value is checked; nothing is promised about what id holds
  // afterwards.
  EXPECT_FALSE(ParseWindowId("4294967296", id));
  EXPECT_FALSE(ParseWindowId("", id));
  EXPECT_FALSE(ParseWindowId("0x0", id));
}

TEST(CommandLineTest, TheUsageCoversModesOptionsFilesAndStatuses) {
  const std::string usage = UsageText();
  for (const char* part :
       {"/s", "/c", "--root", "--window-id", "--points-per-pattern", "--points-per-tick", "--no-sound", "--help",
        "--version", "--display", "--fps", "--visual", "\"--\"", "quib.ini", "quib.dat", "Exit status"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
}

}  // namespace
