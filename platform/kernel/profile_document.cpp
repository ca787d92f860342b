#include "platform/kernel/profile_document.h"

#include <algorithm>

#include "platform/core/cp932.h"

namespace platform {

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view BLANKS = " \t\r";
constexpr std::size_t NONE = std::string_view::npos;

}  // namespace

std::string_view TrimProfileText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(BLANKS);
  // A text of blanks alone must leave here, since substr with NONE as its start would throw.
  if (first == NONE) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

namespace {

std::string_view Trim(std::string_view text) { return TrimProfileText(text); }

bool SameName(std::string_view a, std::string_view b) { return Cp932CompareNoCase(Trim(a), Trim(b)) == 0; }

// The name of a "[name]" line, up to the first ']' that is not the trail
// byte of a double-byte character (or to the line's end without one).
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text[0] != '[') return std::nullopt;
  std::size_t i = 1;
  while (i < text.size() && text[i] != ']')
    i += IsCp932LeadByte(static_cast<unsigned char>(text[i])) ? std::size_t{2} : std::size_t{1};
  return Trim(text.substr(1, std::min(i, text.size()) - 1));
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

// A "key=value" line; comments (';') and headers are not entries. '=' never
// occurs as a trail byte, so the first one found ends the key.
std::optional<Entry> EntryOf(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text[0] == ';' || text[0] == '[') return std::nullopt;
  // "a=b=c" gives the key "a" and the value "b=c".
  const std::size_t equals = text.find('=');
  if (equals == NONE) return std::nullopt;
  return Entry{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

}  // namespace

ProfileDocument::ProfileDocument(std::string_view bytes) {
  if (bytes.starts_with(UTF8_BYTE_ORDER_MARK)) {
    byteOrderMark_ = UTF8_BYTE_ORDER_MARK;
    bytes.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
  }
  while (!bytes.empty()) {
    // "a=1\r\nb" has its newline at 4 with '\r' before it, so the first line is the 3 bytes "a=1"
    // ended by "\r\n". The rest, "b", has no newline and is kept with an empty end.
    const std::size_t newline = bytes.find('\n');
    if (newline == NONE) {
      lines_.push_back({std::string(bytes), ""});
      break;
    }
    const bool crlf = newline > 0 && bytes[newline - 1] == '\r';
    const std::size_t textLength = crlf ? newline - 1 : newline;
    lines_.push_back({std::string(bytes.substr(0, textLength)), crlf ? "\r\n" : "\n"});
    bytes.remove_prefix(newline + 1);
  }
}

std::optional<std::string> ProfileDocument::value(std::string_view section, std::string_view key) const {
  const std::size_t header = findSection(section);
  if (header == NONE) return std::nullopt;
  const std::size_t entry = findEntry(header, key);
  if (entry == NONE) return std::nullopt;
  return std::string(EntryOf(lines_[entry].text)->value);
}

void ProfileDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string newEntry = std::string(Trim(key)) + "=" + std::string(Trim(value));
  const std::size_t header = findSection(section);
  if (header == NONE) {
    // A blank line sets the new section off from the text before it, unless the file is empty or
    // already ends with one.
    if (!lines_.empty() && !IsBlank(lines_.back().text)) insertLine(lines_.size(), "");
    std::string headerLine = "[";
    headerLine.append(Trim(section)).push_back(']');
    insertLine(lines_.size(), headerLine);
    insertLine(lines_.size(), newEntry);
    return;
  }
  const std::size_t entry = findEntry(header, key);
  // The new text is built in full before it is assigned, because the key's view points into the
  // line being replaced. The line's own end stays.
  if (entry != NONE) {
    // The file's own spelling of the key stays.
    lines_[entry].text = std::string(EntryOf(lines_[entry].text)->key) + "=" + std::string(Trim(value));
    return;
  }
  // Blank lines closing the section stay below the new entry. With the header at 0, an entry at 1,
  // a blank at 2 and the next header at 3, last goes from 2 to 1 and the entry is inserted at 2.
  std::size_t last = sectionEnd(header) - 1;
  while (last > header && IsBlank(lines_[last].text)) --last;
  insertLine(last + 1, newEntry);
}

void ProfileDocument::removeKey(std::string_view section, std::string_view key) {
  const std::size_t header = findSection(section);
  if (header == NONE) return;
  // Duplicates in the section go as well, or the next one would take the removed key's place when
  // read. The search starts over each time because erasing shifts the lines.
  for (std::size_t entry = findEntry(header, key); entry != NONE; entry = findEntry(header, key)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(entry));
  }
}

void ProfileDocument::removeSection(std::string_view section) {
  // Repeated sections of the same name are removed too, each with its comments and blank lines up
  // to the next header.
  for (std::size_t header = findSection(section); header != NONE; header = findSection(section)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(header)));
  }
}

std::string ProfileDocument::bytes() const {
  std::string bytes = byteOrderMark_;
  for (const Line& line : lines_) bytes += line.text + line.end;
  return bytes;
}

std::size_t ProfileDocument::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::optional<std::string_view> name = SectionName(lines_[i].text);
    if (name && SameName(*name, section)) return i;
  }
  return NONE;
}

// The result is at least header + 1, so for a section without lines the step back in setValue
// lands on the header itself.
std::size_t ProfileDocument::sectionEnd(std::size_t header) const {
  std::size_t end = header + 1;
  while (end < lines_.size() && !SectionName(lines_[end].text)) ++end;
  return end;
}

std::size_t ProfileDocument::findEntry(std::size_t header, std::string_view key) const {
  const std::size_t end = sectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const std::optional<Entry> entry = EntryOf(lines_[i].text);
    if (entry && SameName(entry->key, key)) return i;
  }
  return NONE;
}

// Inserts a line ended with "\r\n"; the line before it gets a line end if it
// was the file's last line without one.
void ProfileDocument::insertLine(std::size_t position, std::string text) {
  // Without this, bytes() would run two lines together: "a=1" followed by "b=2" would read back as
  // the one entry "a=1b=2".
  if (position > 0 && lines_[position - 1].end.empty()) lines_[position - 1].end = LINE_END;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), Line{std::move(text), std::string(LINE_END)});
}

}  // namespace platform
