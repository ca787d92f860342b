// The private profile calls over files in the Windows directory.
//
// GetPrivateProfileInt reads the value's leading decimal number with an
// optional sign and answers it as Windows 3.1 does, as a 16-bit unsigned
// value: "-1" gives 65535, a number too large for 16 bits keeps its low 16
// bits ("70000" gives 4464), a value that does not start with a number (an
// empty one included) gives 0. A missing file, section or key gives the
// default.
//
// WritePrivateProfileString with a null key removes the section, with a null
// value removes the key. It refuses (FALSE) texts holding a line break and
// keys holding '=', which could not be read back as written. The file is
// replaced atomically and kept private (mode 0600): it holds the scrambled
// password.
//
// Null section or key when reading gives the default (no enumeration).
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/cp932.h"
#include "platform/kernel/profile_document.h"
#include "platform/kernel/whole_file.h"
#include "platform/kernel/windows_directory.h"
#include "platform/win16/kernel.h"

namespace {

constexpr mode_t PROFILE_FILE_MODE = 0600;
constexpr unsigned WORD_MODULUS = 0x10000;

std::string_view View(LPCSTR text) { return text ? std::string_view(text) : std::string_view(); }

std::optional<std::string> StoredValue(LPCSTR section, LPCSTR key, LPCSTR fileName) {
  if (!section || !key || !fileName) return std::nullopt;
  const std::optional<std::string> path = platform::WindowsDirectoryPath(fileName);
  if (!path) return std::nullopt;
  const std::optional<std::string> bytes = platform::ReadWholeFile(*path);
  if (!bytes) return std::nullopt;
  return platform::ProfileDocument(*bytes).value(section, key);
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

bool CanBeStored(LPCSTR section, LPCSTR key, LPCSTR value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  return !(key && std::strchr(key, '=') != nullptr);
}

}  // namespace

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
  const std::optional<std::string> stored = StoredValue(section, key, fileName);
  if (!stored) return static_cast<UINT>(defaultValue);
  return LeadingNumber(*stored);
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
  if (!buffer || size <= 0) return 0;
  const std::optional<std::string> stored = StoredValue(section, key, fileName);
  const std::string_view text = stored ? std::string_view(*stored) : View(defaultValue);
  const std::size_t length = platform::Cp932PrefixLength(text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  if (!section || !fileName || !CanBeStored(section, key, value)) return FALSE;
  const std::optional<std::string> path = platform::WindowsDirectoryPath(fileName);
  if (!path) return FALSE;
  const std::optional<std::string> existing = platform::ReadWholeFile(*path);
  if (!existing && errno != ENOENT) return FALSE;  // there, but unreadable: never overwrite it
  const bool removing = !key || !value;
  if (!existing && removing) return TRUE;

  platform::ProfileDocument document(existing.value_or(""));
  if (!key) {
    document.removeSection(section);
  } else if (!value) {
    document.removeKey(section, key);
  } else {
    document.setValue(section, key, value);
  }
  if (!platform::CreateWindowsDirectory()) return FALSE;
  return platform::ReplaceWholeFile(*path, document.bytes(), PROFILE_FILE_MODE) ? TRUE : FALSE;
}
