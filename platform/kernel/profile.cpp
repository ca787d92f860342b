// The private profile calls over files in the Windows directory.
//
// GetPrivateProfileInt reads the value's leading decimal number with an
// optional sign and answers it as Windows 3.1 does, as a 16-bit unsigned
// value: "-1" gives 65535, a number too large for 16 bits keeps its low 16
// bits ("70000" gives 4464), a value that does not start with a number (an
// empty one included) gives 0. A missing file, section or key gives the
// default, and so does a file that cannot be read (see profile_cache.h).
// GetPrivateProfileString copies the value up to a zero byte it may hold.
//
// WritePrivateProfileString with a null key removes the section, with a null
// value removes the key. It refuses (FALSE) what could not be read back as
// written: texts holding a line break, keys holding '=' or starting with
// ';' or '[', sections holding a ']' (other than as a trail byte) or ending,
// once trimmed, in a lead byte without its trail byte. It never overwrites a file it
// cannot read. The file is replaced atomically and kept private (mode
// 0600): it holds the scrambled password. Failures to write are reported on
// stderr. Between BeginProfileBatch and EndProfileBatch, writes gather in
// memory.
//
// Null section or key when reading gives the default (no enumeration).
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/cp932.h"
#include "platform/kernel/file_reports.h"
#include "platform/kernel/profile_batch.h"
#include "platform/kernel/profile_cache.h"
#include "platform/kernel/profile_document.h"
#include "platform/kernel/windows_directory.h"
#include "platform/win16/kernel.h"

namespace {

constexpr unsigned WORD_MODULUS = 0x10000;

std::string_view View(LPCSTR text) { return text ? std::string_view(text) : std::string_view(); }

// The value the calls for path see: in a batch's document, or the file's.
std::optional<std::string> StoredValue(LPCSTR section, LPCSTR key, LPCSTR fileName) {
  if (!section || !key || !fileName) return std::nullopt;
  const std::optional<std::string> path = platform::WindowsDirectoryPath(fileName);
  if (!path) return std::nullopt;
  if (const platform::PendingProfile* pending = platform::PendingProfileOf(*path)) {
    return pending->document ? pending->document->value(section, key) : std::nullopt;
  }
  const platform::ProfileRead read = platform::ReadProfile(*path);
  return read.document ? read.document->value(section, key) : std::nullopt;
}

UINT LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  unsigned value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = (value * 10 + static_cast<unsigned>(text[i] - '0')) % WORD_MODULUS;
  }
  return static_cast<UINT>(negative ? (WORD_MODULUS - value) % WORD_MODULUS : value);
}

bool HasLineBreak(LPCSTR text) { return text && std::strpbrk(text, "\r\n") != nullptr; }

// A section name that reads back from its "[name]" line, which holds it
// trimmed: no single-byte ']', and no lead byte left without its trail
// byte at the end.
bool IsReadableSection(std::string_view section) {
  section = platform::TrimProfileText(section);
  for (std::size_t i = 0; i < section.size(); ++i) {
    const auto byte = static_cast<unsigned char>(section[i]);
    if (byte == ']') return false;
    if (platform::IsCp932LeadByte(byte) && ++i == section.size()) return false;
  }
  return true;
}

// A key that reads back from its "key=value" line: the line must not look
// like a comment or a section header.
bool IsReadableKey(std::string_view key) {
  if (key.find('=') != std::string_view::npos) return false;
  key = platform::TrimProfileText(key);
  return key.empty() || (key[0] != ';' && key[0] != '[');
}

bool CanBeStored(LPCSTR section, LPCSTR key, LPCSTR value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  return IsReadableSection(section) && (!key || IsReadableKey(key));
}

void Apply(platform::ProfileDocument& document, LPCSTR section, LPCSTR key, LPCSTR value) {
  if (!key) {
    document.removeSection(section);
  } else if (!value) {
    document.removeKey(section, key);
  } else {
    document.setValue(section, key, value);
  }
}

}  // namespace

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
  const std::optional<std::string> stored = StoredValue(section, key, fileName);
  if (!stored) return static_cast<UINT>(defaultValue);
  return LeadingNumber(*stored);
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR fileName) {
  if (!buffer || size <= 0) return 0;
  const std::optional<std::string> stored = StoredValue(section, key, fileName);
  std::string_view text = stored ? std::string_view(*stored) : View(defaultValue);
  text = text.substr(0, text.find('\0'));
  const std::size_t length = platform::Cp932PrefixLength(text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  if (!section || !fileName) return FALSE;
  const std::optional<std::string> path = platform::WindowsDirectoryPath(fileName);
  if (!path) return FALSE;
  platform::PendingProfile* pending = platform::PendingProfileOf(*path);
  if (!CanBeStored(section, key, value)) {
    if (pending && pending->error == 0) pending->error = EINVAL;
    return FALSE;
  }
  if (pending) {
    if (!pending->document) return FALSE;
    Apply(*pending->document, section, key, value);
    return TRUE;
  }

  const platform::ProfileRead existing = platform::ReadProfile(*path);
  if (!existing.document && existing.error != ENOENT) {  // there, but unreadable: never overwrite it
    platform::ReportSaveFailure(*path, existing.error);
    return FALSE;
  }
  if (!existing.document && (!key || !value)) return TRUE;  // nothing to remove
  platform::ProfileDocument document = existing.document ? *existing.document : platform::ProfileDocument("");
  Apply(document, section, key, value);
  return platform::StoreProfile(*path, document.bytes()) ? TRUE : FALSE;
}
