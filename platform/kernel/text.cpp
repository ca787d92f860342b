// The string helpers of USER and KERNEL over zero-terminated CP932 text. A
// null pointer is taken as an empty text. Comparisons order bytes as
// unsigned values and answer -1, 0 or 1.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/cp932.h"
#include "platform/win16/user.h"

namespace {

// A "pointer" below this value is a single character (the Windows form of
// AnsiUpper that upper-cases one character and returns it).
constexpr std::uintptr_t SINGLE_CHARACTER_LIMIT = 0x10000;

std::string_view View(LPCSTR text) { return text ? std::string_view(text) : std::string_view(); }

int Sign(int order) { return (order > 0) - (order < 0); }

bool StartsDoubleByte(LPCSTR text) { return IsDBCSLeadByte(static_cast<BYTE>(text[0])) && text[1] != '\0'; }

}  // namespace

int lstrlen(LPCSTR text) { return static_cast<int>(View(text).size()); }

int lstrcmp(LPCSTR a, LPCSTR b) { return Sign(View(a).compare(View(b))); }

int lstrcmpi(LPCSTR a, LPCSTR b) { return platform::Cp932CompareNoCase(View(a), View(b)); }

LPSTR lstrcpy(LPSTR destination, LPCSTR source) {
  if (!destination) return nullptr;
  const std::string_view text = View(source);
  std::memmove(destination, text.data(), text.size());
  destination[text.size()] = '\0';
  return destination;
}

LPSTR AnsiUpper(LPSTR text) {
  const auto value = reinterpret_cast<std::uintptr_t>(text);
  if (value < SINGLE_CHARACTER_LIMIT) {
    char character = static_cast<char>(value & 0xFF);
    platform::Cp932UpperInPlace({&character, 1});
    return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(static_cast<BYTE>(character)));
  }
  platform::Cp932UpperInPlace({text, std::strlen(text)});
  return text;
}

LPSTR AnsiNext(LPCSTR text) {
  if (!text || *text == '\0') return const_cast<LPSTR>(text);
  return const_cast<LPSTR>(text + (StartsDoubleByte(text) ? 2 : 1));
}

LPSTR AnsiPrev(LPCSTR start, LPCSTR text) {
  if (!start || !text || text <= start) return const_cast<LPSTR>(start);
  // Walk from the start, since a trail byte cannot be told from a lead byte
  // when read backwards.
  LPCSTR character = start;
  while (true) {
    LPCSTR next = character + (IsDBCSLeadByte(static_cast<BYTE>(*character)) ? 2 : 1);
    if (next >= text) return const_cast<LPSTR>(character);
    character = next;
  }
}

BOOL IsDBCSLeadByte(BYTE b) { return platform::IsCp932LeadByte(b) ? TRUE : FALSE; }
