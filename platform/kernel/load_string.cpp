// LoadString: a text of the program's string table, converted to CP932 and
// cut to the buffer without splitting a double-byte character.
#include <cstring>
#include <string>

#include "platform/core/cp932.h"
#include "platform/kernel/resources.h"
#include "platform/win16/user.h"

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::string* utf8 = platform::ProgramResources().string(id);
  const std::string text = utf8 ? platform::Utf8ToCp932(*utf8) : std::string();
  const std::size_t length = platform::Cp932PrefixLength(text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
