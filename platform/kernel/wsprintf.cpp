// wsprintf as Windows 3.1 has it, for the formats the program uses:
// %d %i %u %x %X, each with the flags '-' and '0', a width and the size 'l';
// %s, %c and %%. Any other character after '%' is copied as it stands.
//
// Argument sizes: without 'l' an integer conversion reads an int (what a
// 16-bit int or UINT argument is promoted to) and prints its low 16 bits, as
// the 16-bit int of Windows 3.1: "%x" of -1 gives "ffff". With 'l' it reads a
// 32-bit LONG (%ld) or DWORD (%lu %lx %lX): pass LONG or DWORD, never a
// 64-bit long. "%04lx" of HFILE_ERROR widened to LONG gives "ffffffff".
//
// The output holds at most 1024 bytes with the terminating zero, cut so that
// no double-byte character is split; the result is its length.
#include <cstdarg>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/core/cp932.h"
#include "platform/win16/user.h"

namespace {

constexpr std::size_t MAX_OUTPUT_BYTES = 1024;  // the terminating zero included
constexpr int MAX_WIDTH = static_cast<int>(MAX_OUTPUT_BYTES);

static_assert(std::is_same_v<LONG, int> && std::is_same_v<DWORD, unsigned int>,
              "the 'l' size reads LONG and DWORD arguments as int and unsigned int");

struct Conversion {
  bool leftAlign = false;
  bool zeroPad = false;
  int width = 0;
  bool longSize = false;
  char type = '\0';
};

// Reads the flags, width, size and type after a '%'; format points past them.
Conversion ParseConversion(const char*& format) {
  Conversion conversion;
  for (;; ++format) {
    if (*format == '-') {
      conversion.leftAlign = true;
    } else if (*format == '0') {
      conversion.zeroPad = true;
    } else {
      break;
    }
  }
  while (*format >= '0' && *format <= '9') {
    if (conversion.width < MAX_WIDTH) conversion.width = conversion.width * 10 + (*format - '0');
    ++format;
  }
  if (*format == 'l') {
    conversion.longSize = true;
    ++format;
  }
  conversion.type = *format;
  if (*format != '\0') ++format;
  return conversion;
}

std::string Digits(unsigned long value, unsigned base, bool upperCase) {
  const char* digitSet = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), digitSet[value % base]);
    value /= base;
  } while (value != 0);
  return digits;
}

// Pads to the width: blanks on the left (or right with '-'), or zeros after
// the sign with '0'.
std::string Pad(const Conversion& conversion, std::string sign, std::string body, bool numeric) {
  const int length = static_cast<int>(sign.size() + body.size());
  if (length >= conversion.width) return sign + body;
  const auto fill = static_cast<std::size_t>(conversion.width - length);
  if (conversion.leftAlign) return sign + body + std::string(fill, ' ');
  if (conversion.zeroPad && numeric) return sign + std::string(fill, '0') + body;
  return std::string(fill, ' ') + sign + body;
}

std::string FormatSigned(const Conversion& conversion, va_list& arguments) {
  const long value = conversion.longSize ? static_cast<long>(va_arg(arguments, LONG))
                                         : static_cast<long>(static_cast<std::int16_t>(va_arg(arguments, int)));
  const unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  return Pad(conversion, value < 0 ? "-" : "", Digits(magnitude, 10, false), true);
}

std::string FormatUnsigned(const Conversion& conversion, va_list& arguments, unsigned base, bool upperCase) {
  const unsigned long value = conversion.longSize
                                  ? static_cast<unsigned long>(va_arg(arguments, DWORD))
                                  : static_cast<unsigned long>(static_cast<WORD>(va_arg(arguments, int)));
  return Pad(conversion, "", Digits(value, base, upperCase), true);
}

std::string FormatConversion(const Conversion& conversion, va_list& arguments) {
  switch (conversion.type) {
    case 'd':
    case 'i':
      return FormatSigned(conversion, arguments);
    case 'u':
      return FormatUnsigned(conversion, arguments, 10, false);
    case 'x':
      return FormatUnsigned(conversion, arguments, 16, false);
    case 'X':
      return FormatUnsigned(conversion, arguments, 16, true);
    case 's': {
      const char* text = va_arg(arguments, const char*);
      return Pad(conversion, "", text ? text : "", false);
    }
    case 'c':
      return Pad(conversion, "", std::string(1, static_cast<char>(va_arg(arguments, int))), false);
    case '\0':
      return "";
    default:
      return std::string(1, conversion.type);
  }
}

}  // namespace

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
  if (!buffer) return 0;
  std::string output;
  va_list arguments;
  va_start(arguments, format);
  for (const char* p = format ? format : ""; *p != '\0' && output.size() < MAX_OUTPUT_BYTES;) {
    if (*p != '%') {
      output += *p++;
      continue;
    }
    ++p;
    output += FormatConversion(ParseConversion(p), arguments);
  }
  va_end(arguments);
  const std::size_t length = platform::Cp932PrefixLength(output, MAX_OUTPUT_BYTES - 1);
  std::memcpy(buffer, output.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
