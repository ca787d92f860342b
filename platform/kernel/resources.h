// The program's resources as data: dialog templates, the string table,
// icons, raw data resources (the WAVE "Sound") and help topics. resources/
// registers them at start; FindResource, LoadString, DialogBox, LoadIcon and
// WinHelp look them up here. Texts are UTF-8 and become CP932 when loaded.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/icon_image.h"
#include "platform/win16/types.h"

namespace platform {

struct DialogItemTemplate {
  std::string className;  // "BUTTON", "EDIT", "STATIC", "LISTBOX"
  int id = -1;
  std::string text;                  // UTF-8; for an SS_ICON static, "#100" names icon 100 (empty: no icon)
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;                   // WS_CHILD and WS_VISIBLE are implied
};

struct DialogTemplate {
  std::string caption;               // UTF-8
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units, relative to the owner
  DWORD style = 0;
  std::string fontFace;  // UTF-8, e.g. "ＭＳ ゴシック"
  int fontPoints = 12;
  std::vector<DialogItemTemplate> items;  // template order = tab order
};

struct HelpTopic {
  std::string title;  // UTF-8
  std::string text;   // UTF-8, \n between paragraphs
};

// A data resource FindResource found, by its type and name.
struct FoundResource {
  std::string type;
  std::string name;
  bool loaded = false;
  int locks = 0;
};

class ResourceTable {
 public:
  void addDialog(WORD id, DialogTemplate dialog);
  void addString(WORD id, std::string utf8);
  void addIcon(WORD id, IconImage icon);
  // A numbered resource (MAKEINTRESOURCE(n) in FindResource) is named "#n".
  void addData(const std::string& type, const std::string& name, std::vector<std::uint8_t> bytes);
  void addHelpTopic(const std::string& helpFile, DWORD context, HelpTopic topic);

  const DialogTemplate* dialog(WORD id) const;
  const std::string* string(WORD id) const;
  const IconImage* icon(WORD id) const;
  // Type and name compare without regard to letter case.
  const std::vector<std::uint8_t>* data(const std::string& type, const std::string& name) const;
  // The file name compares without regard to letter case; nullptr when the file or topic is missing.
  const HelpTopic* helpTopic(const std::string& helpFile, DWORD context) const;
  bool hasHelpFile(const std::string& helpFile) const;

  void clear();

 private:
  std::map<WORD, DialogTemplate> dialogs_;
  std::map<WORD, std::string> strings_;
  std::map<WORD, IconImage> icons_;
  std::map<std::string, std::vector<std::uint8_t>> data_;   // key: upper-cased "TYPE/NAME"
  std::map<std::string, std::map<DWORD, HelpTopic>> help_;  // key: upper-cased file name
};

// The one table of the running program (the program instance's resources).
ResourceTable& ProgramResources();

}  // namespace platform
