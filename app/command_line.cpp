/*
 * Turns the words of the command line into one CommandLine, which says what to run and with which
 * settings. ParseCommandLine first takes --window out of a copy of the words, then ParseArguments
 * decides whether the rest is text for Windows or options, and a Parser reads the options.
 * Recognise and the OPTIONS table serve both that decision and the reading, so a new option needs
 * a row there, an OptionId and a case in Parser::apply. Errors are not thrown or printed: they
 * come back as RunMode::UsageError with a text.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/entry.h"

namespace {

enum class OptionId {
  Help,
  Version,
  Root,
  WindowId,
  PointsPerPattern,
  PointsPerTick,
  Sound,
  NoSound,
  Display,
  Ignored
};

struct Option {
  std::string_view name;  // without its dashes
  OptionId id;
  bool takesValue;
};

// Order matters only to Suggestion, where the earlier of two equally near names wins. Names must
// be unique, because Recognise stops at the first match.
constexpr Option OPTIONS[] = {
    {"help", OptionId::Help, false},
    {"h", OptionId::Help, false},
    {"version", OptionId::Version, false},
    {"root", OptionId::Root, false},
    {"window-id", OptionId::WindowId, true},
    {"points-per-pattern", OptionId::PointsPerPattern, true},
    {"points-per-tick", OptionId::PointsPerTick, true},
    {"sound", OptionId::Sound, false},
    {"no-sound", OptionId::NoSound, false},
    // The options every XScreenSaver hack takes through the collection's
    // common code, so that a programs: line written for another hack runs:
    // the display is honoured, the rest mean nothing here.
    {"display", OptionId::Display, true},
    {"fps", OptionId::Ignored, false},
    {"no-fps", OptionId::Ignored, false},
    {"mono", OptionId::Ignored, false},
    {"install", OptionId::Ignored, false},
    {"noinstall", OptionId::Ignored, false},
    {"visual", OptionId::Ignored, true},
};

// Ends the options; a first "--" hands the words after it to SaverMain.
constexpr std::string_view END_OF_OPTIONS = "--";

// The settings dialog keeps both numbers as unsigned 16-bit values and takes
// 0 for "no number".
constexpr unsigned long SETTING_MIN = 1;
// The messages in Parser::apply and the usage text spell this range out, so they have to change
// with it.
constexpr unsigned long SETTING_MAX = 65535;

// One argument cut into the option's name and, after "=", its value.
struct Word {
  // Points into OPTIONS, so it stays valid for the whole run; null when the word is no known
  // option.
  const Option* option = nullptr;
  // Unset without "=", but set and empty for "--display=", so the two cases can be told apart.
  std::optional<std::string> inlineValue;
};

// Matches whole names only, without abbreviations: "--window-id=0x1a" gives the window-id row and
// the value "0x1a", and "-root" the same row as "--root". A bare "--" leaves an empty name, which
// matches no row.
Word Recognise(const std::string& argument) {
  std::string_view text = argument;
  if (text.size() < 2 || text[0] != '-') return {};
  text.remove_prefix(text[1] == '-' ? 2 : 1);
  std::optional<std::string> inlineValue;
  // Cut at the first "=", so that a value may itself contain one.
  if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
    inlineValue = std::string(text.substr(equals + 1));
    text = text.substr(0, equals);
  }
  for (const Option& option : OPTIONS) {
    if (option.name == text) return {&option, inlineValue};
  }
  return {};
}

// A long option's form: two dashes and a name. Such a word is never taken as
// a Windows command line (those are "/x" or "-x" words), so that a mistyped
// option is reported instead of opening the settings dialog.
bool LooksLikeLongOption(std::string_view argument) {
  return argument.size() > END_OF_OPTIONS.size() && argument.substr(0, 2) == END_OF_OPTIONS;
}

// Whether the words before the first "--" are read as options.
bool AnyOption(const std::vector<std::string>& arguments) {
  // Without a "--" the search gives the end of the list, and then every word is looked at.
  const auto end = std::find(arguments.begin(), arguments.end(), END_OF_OPTIONS);
  return std::any_of(arguments.begin(), end, [](const std::string& argument) {
    return Recognise(argument).option != nullptr || LooksLikeLongOption(argument);
  });
}

// The edit distance of two short words (insertions, deletions, changes).
std::size_t Distance(std::string_view a, std::string_view b) {
  // Only one row of the usual table is kept: before step i, row[j] is the distance from the first
  // i - 1 letters of a to the first j of b. For "rot" and "root" the result is 1, one insertion.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The old row[j] is saved before it is overwritten, because the next column needs it as its
      // diagonal.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// " (did you mean --NAME?)" for the option nearest a mistyped one (within
// two edits, one for a name of three letters or fewer); empty when none is
// that near or the word is no option at all.
std::string Suggestion(std::string_view argument) {
  if (argument.empty() || argument[0] != '-') return "";
  // A word of dashes alone has no other character to find; the min then cuts at its end and leaves
  // an empty name instead of letting substr throw.
  std::string_view name = argument.substr(std::min(argument.find_first_not_of('-'), argument.size()));
  name = name.substr(0, name.find('='));
  const Option* nearest = nullptr;
  // One more than the edits allowed, since the test below is strict. "hlp" has three letters and
  // so may be one edit off, which is enough to find "help".
  std::size_t best = name.size() > 3 ? 3 : 2;
  for (const Option& option : OPTIONS) {
    const std::size_t distance = Distance(name, option.name);
    // One-letter names are passed over, as nearly every short typo would be close to them.
    if (option.name.size() > 1 && distance < best) {
      best = distance;
      nearest = &option;
    }
  }
  return nearest == nullptr ? "" : " (did you mean --" + std::string(nearest->name) + "?)";
}

// Blanks inside an argument are not quoted, so the borders between arguments cannot be recovered
// from the result.
std::string Joined(const std::vector<std::string>& arguments) {
  std::string line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line += ' ';
    line += arguments[i];
  }
  return line;
}

// Decimal digits only, or hexadecimal digits after 0x when hex is allowed.
std::optional<unsigned long> ParseUnsigned(std::string_view text, bool hexAllowed, unsigned long max) {
  int base = 10;
  // "0x" alone is too short for this test; it is read as decimal and refused at the "x".
  if (hexAllowed && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  unsigned long value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Tests before multiplying, so value can neither pass max nor overflow. With max 65535 and
    // value 6553, a digit 5 gives 65530 / 10 = 6553 and passes, while a 6 gives 65529 / 10 = 6552
    // and is refused. max must be at least the largest digit, or the subtraction wraps.
    if (value > (max - static_cast<unsigned long>(digit)) / static_cast<unsigned long>(base)) return std::nullopt;
    value = value * static_cast<unsigned long>(base) + static_cast<unsigned long>(digit);
  }
  return value;
}

// Empty for 0 as well as for text that is no number; the cast loses nothing, because SETTING_MAX
// bounds the value.
std::optional<UINT> ParseSetting(const std::string& text) {
  const std::optional<unsigned long> value = ParseUnsigned(text, false, SETTING_MAX);
  if (!value || *value < SETTING_MIN) return std::nullopt;
  return static_cast<UINT>(*value);
}

// Reads one list of arguments once: parse walks the words, take pairs an option with its value,
// and apply stores it in result_. It keeps a reference to the list, which must outlive it.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  CommandLine parse() {
    while (next_ < arguments_.size() && result_.error.empty()) {
      // next_ moves on before take runs, so that take finds a separate value at next_ and can step
      // over it.
      const std::string& argument = arguments_[next_++];
      if (argument == END_OF_OPTIONS) break;
      take(argument);
    }
    // Without an error, words can be left only when "--" ended the loop.
    if (result_.error.empty() && next_ < arguments_.size())
      fail("no arguments are taken after the options: " + arguments_[next_]);
    // The order sets the precedence: an error beats --help, --help beats --version, and both do
    // without a window to draw into.
    if (!result_.error.empty()) {
      result_.mode = RunMode::UsageError;
    } else if (help_) {
      result_.mode = RunMode::Help;
    } else if (version_) {
      result_.mode = RunMode::Version;
    } else if (!targetGiven_) {
      fail("a window to draw into is needed: --root or --window-id ID");
      result_.mode = RunMode::UsageError;
    } else {
      result_.mode = RunMode::Hack;
    }
    return result_;
  }

 private:
  void fail(const std::string& error) {
    if (result_.error.empty()) result_.error = error;
  }

  void take(const std::string& argument) {
    const Word word = Recognise(argument);
    if (word.option == nullptr) return fail("unknown option: " + argument + Suggestion(argument));
    const Option& option = *word.option;
    std::string value;
    if (option.takesValue) {
      // A value after "=" wins, even an empty one. Otherwise the next word is used up whatever it
      // looks like, so "--window-id --root" fails with "--root" as a bad window id.
      if (word.inlineValue) {
        value = *word.inlineValue;
      } else if (next_ < arguments_.size()) {
        value = arguments_[next_++];
      } else {
        return fail(argument + " needs a value");
      }
    } else if (word.inlineValue) {
      return fail(argument + ": --" + std::string(option.name) + " takes no value");
    }
    apply(option, argument, value);
  }

  void apply(const Option& option, const std::string& argument, const std::string& value) {
    switch (option.id) {
      case OptionId::Help:
        help_ = true;
        break;
      case OptionId::Version:
        version_ = true;
        break;
      case OptionId::Root:
        // hackWindow.root is not touched: it starts out true and only --window-id clears it, so
        // the order of the two options makes no difference.
        targetGiven_ = true;
        break;
      case OptionId::WindowId:
        // A given window wins over --root, as in XScreenSaver's hacks.
        if (!ParseWindowId(value, result_.hackWindow.windowId)) return fail(argument + ": not a window id: " + value);
        result_.hackWindow.root = false;
        targetGiven_ = true;
        break;
      case OptionId::PointsPerPattern:
        // Stored in thousands as typed, not multiplied. A repeated option replaces the earlier
        // number.
        result_.overrides.thousandsPerPattern = ParseSetting(value);
        if (!result_.overrides.thousandsPerPattern) return fail(argument + ": not a number from 1 to 65535: " + value);
        break;
      case OptionId::PointsPerTick:
        result_.overrides.pointsPerTick = ParseSetting(value);
        if (!result_.overrides.pointsPerTick) return fail(argument + ": not a number from 1 to 65535: " + value);
        break;
      case OptionId::Sound:
        result_.overrides.switchSound = 1;
        break;
      case OptionId::NoSound:
        result_.overrides.switchSound = 0;
        break;
      case OptionId::Display:
        // An empty display in the result means that the option was not given, so an empty name
        // cannot be passed on.
        if (value.empty()) return fail(argument + " needs a display name");
        result_.display = value;
        break;
      // take has already used up the value of --visual, so it is not mistaken for an option of its
      // own.
      case OptionId::Ignored:
        break;
    }
  }

  const std::vector<std::string>& arguments_;
  // Index of the first unread word, moved on by both parse and take.
  std::size_t next_ = 0;
  CommandLine result_;
  bool help_ = false;
  bool version_ = false;
  bool targetGiven_ = false;
};

// A raw string, printed as it stands: a closing parenthesis directly before a double quote would
// end it early.
constexpr char USAGE[] = R"(Usage: quib [/s | /c]
       quib -- TEXT
       quib --root | --window-id ID [--points-per-pattern N] [--points-per-tick N]
            [--sound | --no-sound] [--display NAME]
       quib /s --window
       quib --help | --version

QUIB (ケルミナの壁紙) draws, point by point, the orbit of
x' = y - sgn(x)·sqrt|B·x - C|, y' = A - x, one parameter set after another.

Modes:
  /s, -s, s           the screen saver: covers the screen until a key, a mouse
                      button or a movement of the mouse (and the password, when
                      one is set) ends it
  /c, -c, c           the settings dialog (owned by the active window of the
                      program's own, of which there is none at start)
  anything else       the settings dialog
  --root              draw into the root window, or into $XSCREENSAVER_WINDOW
                      when it is set, as XScreenSaver runs its hacks
  --window-id ID      draw into the window ID (decimal, or hexadecimal after 0x)
  /s --window         the screen saver in an ordinary window, for watching and
                      debugging it: no grab, no cover of other monitors, no
                      password; input ends it as it ends the saver

Options for --root and --window-id, for this run only (quib.ini is not written):
  --points-per-pattern N  points per pattern, in thousands (1 to 65535)
  --points-per-tick N     points drawn per timer tick (1 to 65535)
  --sound, --no-sound     sound the switch to the next pattern, or not
  --display NAME          the X display to draw on, instead of $DISPLAY
  --fps, --no-fps, --mono, --install, --noinstall, --visual V
                          taken as every XScreenSaver hack takes them; they
                          change nothing here
Options take one dash or two, and a value as the next argument or after "=";
"--" ends them, and "quib -- TEXT" hands TEXT to the Windows command line.
When drawing into a given window QUIB reads no input and asks for no
password: the screen saver daemon owns input and locking.

Signals: SIGTERM and SIGINT end every mode at once, by that signal. SIGHUP
(the terminal closed) and SIGPIPE do not end the saver.

Files, in ${XDG_CONFIG_HOME:-~/.config}/quib/:
  quib.ini  the settings and the scrambled password (Shift-JIS)
  quib.dat  the list of parameter sets

Exit status:
  0  normal end, also after the settings dialog (OK or Cancel)
  1  an unknown option or a bad value, said on standard error
  2  no display, no Japanese font, or no window to draw into; also when the
     display goes away while it runs
)";

CommandLine ParseArguments(const std::vector<std::string>& arguments) {
  // Has to come before AnyOption, which would see no words ahead of this "--" and let it through
  // as part of the text. Here it is dropped: "-- --root" gives the Windows command line "--root".
  if (!arguments.empty() && arguments.front() == END_OF_OPTIONS) {
    CommandLine windows;
    windows.windowsCommandLine = Joined({arguments.begin() + 1, arguments.end()});
    return windows;
  }
  if (!AnyOption(arguments)) {
    CommandLine windows;
    windows.windowsCommandLine = Joined(arguments);
    return windows;
  }
  return Parser(arguments).parse();
}

// --window (or -window) anywhere, taken out before the rest is read.
bool TakeWindowOption(std::vector<std::string>& arguments) {
  const std::size_t before = arguments.size();
  std::erase_if(arguments, [](const std::string& argument) { return argument == "--window" || argument == "-window"; });
  return arguments.size() != before;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  std::vector<std::string> rest = arguments;
  // Must happen before parsing: left in, "--window" has the form of a long option and would turn
  // "/s --window" into an unknown option error.
  const bool inWindow = TakeWindowOption(rest);
  CommandLine commandLine = ParseArguments(rest);
  if (!inWindow || commandLine.mode == RunMode::Help || commandLine.mode == RunMode::Version ||
      commandLine.mode == RunMode::UsageError) {
    return commandLine;
  }
  // Refuses --window beside --root or --window-id, which give Hack mode, and beside any Windows
  // text that does not start the saver.
  if (commandLine.mode != RunMode::Windows || !IsSaverCommandLine(commandLine.windowsCommandLine.c_str())) {
    commandLine.mode = RunMode::UsageError;
    commandLine.error = "--window shows the screen saver in a window: quib /s --window";
    return commandLine;
  }
  commandLine.inWindow = true;
  return commandLine;
}

// windowId is written only on success, so a caller's earlier value survives a bad text.
bool ParseWindowId(const std::string& text, std::uint32_t& windowId) {
  const std::optional<unsigned long> value = ParseUnsigned(text, true, 0xFFFFFFFFul);
  if (!value || *value == 0) return false;
  windowId = static_cast<std::uint32_t>(*value);
  return true;
}

std::string UsageText() { return USAGE; }
