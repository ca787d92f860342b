// The parameter file loader over any bytes, then a save and a reload: the
// load takes exactly the complete records the count asks for (at most 254),
// bit for bit, with one message when records are missing; the save writes
// the list over the file's start, keeps the bytes after it and leaves no
// temporary file; the reload gives the same list.
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "params/parameter_file.h"
#include "params/parameter_store.h"
#include "platform/user/message_box_log.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::size_t HEAD = 2;
constexpr std::size_t RECORD = sizeof(ParameterSet);

static_assert(std::endian::native == std::endian::little, "records are compared with the file's bytes as they are");

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool SameSlots(const ParameterStore& a, const ParameterStore& b, int count) {
  return std::memcmp(a.slots, b.slots, RECORD * static_cast<std::size_t>(count)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = fuzz::WindowsDirectory() / "quib.dat";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

  ReinitialiseParameterStore();
  const ParameterStore builtIn = parameterStore;
  platform::ClearMessageBoxLog();
  LoadParameterFile(0);
  if (size < HEAD) {
    FUZZ_CHECK(parameterStore.count == BUILT_IN_SET_COUNT && SameSlots(parameterStore, builtIn, BUILT_IN_SET_COUNT));
    FUZZ_CHECK(platform::MessageBoxLog().empty());
  } else {
    const int declared = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    const int asked = std::min(std::max(declared, 0), MAX_PARAMETER_SETS);
    const int complete = static_cast<int>((size - HEAD) / RECORD);
    FUZZ_CHECK(parameterStore.count == std::min(asked, complete));
    FUZZ_CHECK(platform::MessageBoxLog().size() == (asked > complete ? 1u : 0u));
    FUZZ_CHECK(
        std::memcmp(parameterStore.slots, data + HEAD, RECORD * static_cast<std::size_t>(parameterStore.count)) == 0);
  }

  const ParameterStore loaded = parameterStore;
  const std::size_t listBytes = HEAD + RECORD * static_cast<std::size_t>(loaded.count);
  platform::ClearMessageBoxLog();
  SaveParameterFile(0);
  FUZZ_CHECK(platform::MessageBoxLog().empty());
  const std::string saved = ReadAll(path);
  FUZZ_CHECK(saved.size() == std::max(size, listBytes));
  FUZZ_CHECK(static_cast<std::uint8_t>(saved[0]) == (static_cast<std::uint16_t>(loaded.count) & 0xFF));
  FUZZ_CHECK(static_cast<std::uint8_t>(saved[1]) == (static_cast<std::uint16_t>(loaded.count) >> 8));
  FUZZ_CHECK(std::memcmp(saved.data() + HEAD, loaded.slots, listBytes - HEAD) == 0);
  if (size > listBytes) FUZZ_CHECK(saved.compare(listBytes, std::string::npos, bytes, listBytes) == 0);
  FUZZ_CHECK(std::distance(std::filesystem::directory_iterator(fuzz::WindowsDirectory()), {}) == 1);

  ReinitialiseParameterStore();
  LoadParameterFile(0);
  FUZZ_CHECK(platform::MessageBoxLog().empty());
  FUZZ_CHECK(parameterStore.count == loaded.count && SameSlots(parameterStore, loaded, loaded.count));
  return 0;
}
