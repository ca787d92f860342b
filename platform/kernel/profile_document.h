// A private profile (INI) file held as its lines, so that changing one value
// keeps every other line as it was: comments, blank lines, unknown sections,
// order and line ends. Lines are "[section]" headers, "key=value" entries and
// anything else (kept, never read). Section and key names are trimmed of
// blanks and matched without regard to letter case (ASCII letters outside
// double-byte characters); values are trimmed of blanks. Reading accepts
// "\r\n" and "\n" line ends; lines added are ended with "\r\n". When a
// section or key appears twice, the first one counts. Bytes are CP932; a
// UTF-8 byte order mark at the start, left by some editors, is kept but is
// not part of the first line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A name or value as the document keeps and matches it: without the blanks
// (spaces, tabs, carriage returns) around it.
std::string_view TrimProfileText(std::string_view text);

class ProfileDocument {
 public:
  explicit ProfileDocument(std::string_view bytes);

  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // Replaces the key's value, or adds the key after the section's last line,
  // or adds the section at the end of the file.
  void setValue(std::string_view section, std::string_view key, std::string_view value);
  void removeKey(std::string_view section, std::string_view key);
  void removeSection(std::string_view section);

  std::string bytes() const;

 private:
  struct Line {
    std::string text;
    std::string end;  // "\r\n", "\n", or "" for a last line without a line end
  };

  std::size_t findSection(std::string_view section) const;
  std::size_t sectionEnd(std::size_t header) const;
  std::size_t findEntry(std::size_t header, std::string_view key) const;
  void insertLine(std::size_t position, std::string text);

  std::string byteOrderMark_;
  std::vector<Line> lines_;
};

}  // namespace platform
