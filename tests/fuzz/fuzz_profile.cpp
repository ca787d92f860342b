// The profile reader and writer over any existing file. The input is the
// file (a two-byte length, then that many bytes), then operations, each
// three zero-separated pieces: an operation byte followed by the section,
// the key, the value. Reads answer zero-terminated texts of the length
// they give, never split a double-byte character and never pass the
// buffer; a write that succeeds reads back (trimmed); a removal leaves the
// default; a refused write changes nothing.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/core/cp932.h"
#include "platform/win16.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr char FILE_NAME[] = "quib.ini";
constexpr char DEFAULT_TEXT[] = "\x01no value";
constexpr int BIG_BUFFER = 4096;

enum Operation { READ_STRING, READ_INT, WRITE, REMOVE_KEY, REMOVE_SECTION, OPERATION_COUNT };

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string ReadBig(const std::string& section, const std::string& key) {
  std::string buffer(BIG_BUFFER, '\0');
  const int length =
      GetPrivateProfileString(section.c_str(), key.c_str(), DEFAULT_TEXT, buffer.data(), BIG_BUFFER, FILE_NAME);
  buffer.resize(static_cast<std::size_t>(length));
  return buffer;
}

// A read into a buffer of size bytes: the longest start of the whole value
// that fits and does not split a character, zero-terminated, its length
// answered; nothing written past the buffer.
void CheckRead(const std::string& section, const std::string& key, int size) {
  const std::string whole = ReadBig(section, key);
  std::string buffer(static_cast<std::size_t>(size) + 1, '\x7F');
  const int length =
      GetPrivateProfileString(section.c_str(), key.c_str(), DEFAULT_TEXT, buffer.data(), size, FILE_NAME);
  FUZZ_CHECK(length >= 0 && length < size);
  FUZZ_CHECK(buffer[static_cast<std::size_t>(size)] == '\x7F' && buffer[static_cast<std::size_t>(length)] == '\0');
  FUZZ_CHECK(static_cast<std::size_t>(length) ==
             platform::Cp932PrefixLength(whole, static_cast<std::size_t>(size - 1)));
  FUZZ_CHECK(whole.compare(0, static_cast<std::size_t>(length), buffer.c_str()) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = fuzz::WindowsDirectory() / FILE_NAME;
  if (size < 2) return 0;
  const std::size_t fileSize = std::min<std::size_t>(static_cast<std::size_t>(data[0] | (data[1] << 8)), size - 2);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(fileSize));
  fuzz::Pieces pieces(data + 2 + fileSize, size - 2 - fileSize);
  while (!pieces.empty()) {
    std::string section = pieces.next();
    const std::string key = pieces.next();
    const std::string value = pieces.next();
    const auto code = static_cast<unsigned char>(section.empty() ? 0 : section[0]);
    if (!section.empty()) section.erase(0, 1);
    const std::string before = ReadAll(path);
    switch (code % OPERATION_COUNT) {
      case READ_STRING:
        CheckRead(section, key, 1 + code / OPERATION_COUNT % 40);
        break;
      case READ_INT:
        GetPrivateProfileInt(section.c_str(), key.c_str(), 5, FILE_NAME);
        break;
      case WRITE:
        if (WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), FILE_NAME)) {
          FUZZ_CHECK(ReadBig(section, key) == Trim(value));
        } else {
          FUZZ_CHECK(ReadAll(path) == before);
        }
        break;
      case REMOVE_KEY:
        if (WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, FILE_NAME)) {
          FUZZ_CHECK(ReadBig(section, key) == DEFAULT_TEXT);
        } else {
          FUZZ_CHECK(ReadAll(path) == before);
        }
        break;
      case REMOVE_SECTION:
        if (WritePrivateProfileString(section.c_str(), nullptr, nullptr, FILE_NAME)) {
          FUZZ_CHECK(ReadBig(section, key) == DEFAULT_TEXT);
        } else {
          FUZZ_CHECK(ReadAll(path) == before);
        }
        break;
    }
  }
  FUZZ_CHECK(std::distance(std::filesystem::directory_iterator(fuzz::WindowsDirectory()), {}) == 1);
  return 0;
}
