#include "params/parameter_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "params/parameter_store.h"
#include "platform/core/application_name.h"
#include "platform/core/cp932.h"

namespace {

constexpr char PARAMETER_FILE_NAME[] = "quib.dat";
constexpr BYTE OPEN_BUFFER_SIZE = 136;
constexpr UINT LOAD_MODE = OF_READ | OF_SHARE_EXCLUSIVE;       // 0x0010
constexpr UINT SAVE_MODE = OF_READWRITE | OF_SHARE_EXCLUSIVE;  // 0x0012
constexpr UINT CREATE_MODE = OF_CREATE | OF_SHARE_EXCLUSIVE;   // 0x1010
constexpr UINT COUNT_SIZE = 2;
constexpr UINT RECORD_SIZE = sizeof(ParameterSet);
constexpr int DOUBLE_SIZE = 8;
constexpr int MESSAGE_SIZE = 128;
constexpr UINT MESSAGE_STYLE = MB_ICONEXCLAMATION;            // 0x0030: OK and the exclamation icon
constexpr UINT READ_FAILED = static_cast<UINT>(HFILE_ERROR);  // what _lread answers on an error

static_assert(sizeof(OFSTRUCT) == OPEN_BUFFER_SIZE);
static_assert(RECORD_SIZE == 4 * DOUBLE_SIZE);

// The texts, written here in UTF-8 and shown in CP932.
struct FileMessages {
  std::string loadCaption = platform::Utf8ToCp932("ロードエラーじゃ");
  std::string saveCaption = platform::Utf8ToCp932("セーブエラーじゃ");
  std::string cannotOpen = platform::Utf8ToCp932("ファイルがオープンできない。(0x%04lx)");
  std::string readFailed = platform::Utf8ToCp932("途中で読み込みエラーじゃ。(%dﾚｺｰﾄﾞ目)");
  std::string cannotCreate = platform::Utf8ToCp932("ファイルが作れない。(0x%04lx)");
  std::string headFailed = platform::Utf8ToCp932("いきなり書き込みエラーじゃ。(先頭)");
  std::string writeFailed = platform::Utf8ToCp932("書き込みエラーじゃ。(%dﾚｺｰﾄﾞ目)");
};

const FileMessages& Messages() {
  static const FileMessages messages;
  return messages;
}

// The one open buffer of the program for this file; only nErrCode is read back.
OFSTRUCT parameterFileOpenBuffer;

// "%04lx" receives the failed OpenFile result widened with its sign to 32 bits.
void ShowOpenFailure(HWND owner, const std::string& format, HFILE result, const std::string& caption) {
  char text[MESSAGE_SIZE];
  wsprintf(text, format.c_str(), static_cast<LONG>(result));
  MessageBox(owner, text, caption.c_str(), MESSAGE_STYLE);
}

void ShowRecordFailure(HWND owner, const std::string& format, int record, const std::string& caption) {
  char text[MESSAGE_SIZE];
  wsprintf(text, format.c_str(), record);
  MessageBox(owner, text, caption.c_str(), MESSAGE_STYLE);
}

// Little-endian fields, whatever the host's byte order.
std::int16_t DecodeCount(const BYTE* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

void EncodeCount(std::int16_t count, BYTE* bytes) {
  const auto u = static_cast<std::uint16_t>(count);
  bytes[0] = static_cast<BYTE>(u & 0xFF);
  bytes[1] = static_cast<BYTE>(u >> 8);
}

double DecodeDouble(const BYTE* bytes) {
  std::uint64_t bits = 0;
  for (int i = DOUBLE_SIZE - 1; i >= 0; --i) bits = (bits << 8) | bytes[i];
  return std::bit_cast<double>(bits);
}

void EncodeDouble(double value, BYTE* bytes) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < DOUBLE_SIZE; ++i, bits >>= 8) bytes[i] = static_cast<BYTE>(bits & 0xFF);
}

ParameterSet DecodeRecord(const BYTE* bytes) {
  return {DecodeDouble(bytes), DecodeDouble(bytes + DOUBLE_SIZE), DecodeDouble(bytes + 2 * DOUBLE_SIZE),
          DecodeDouble(bytes + 3 * DOUBLE_SIZE)};
}

void EncodeRecord(const ParameterSet& set, BYTE* bytes) {
  EncodeDouble(set.scale, bytes);
  EncodeDouble(set.A, bytes + DOUBLE_SIZE);
  EncodeDouble(set.B, bytes + 2 * DOUBLE_SIZE);
  EncodeDouble(set.C, bytes + 3 * DOUBLE_SIZE);
}

// A file that ends before its count of records does, told on stderr
// beside the box; a failed read the file calls tell themselves.
void TellFileCutShort(int record, std::int16_t declared) {
  const char* path =
      parameterFileOpenBuffer.szPathName[0] != '\0' ? parameterFileOpenBuffer.szPathName : PARAMETER_FILE_NAME;
  std::fprintf(stderr, "%s: cannot load %s: it ends after %d of the %d records it declares\n",
               platform::ApplicationName().c_str(), path, record, static_cast<int>(declared));
}

// Reads up to 254 records into the store's slots; the count becomes the
// number read completely.
void ReadRecords(HWND owner, HFILE file, std::int16_t declared) {
  int i = 0;
  while (i < declared && i < MAX_PARAMETER_SETS) {
    BYTE record[RECORD_SIZE];
    const UINT read = _lread(file, record, RECORD_SIZE);
    if (read != RECORD_SIZE) {
      if (read != READ_FAILED) TellFileCutShort(i, declared);
      ShowRecordFailure(owner, Messages().readFailed, i, Messages().loadCaption);
      break;
    }
    parameterStore.slots[i] = DecodeRecord(record);
    ++i;
  }
  parameterStore.count = static_cast<std::int16_t>(i);
}

// Opens the file for saving: for reading and writing when it exists, else
// created. HFILE_ERROR after the failure's message.
HFILE OpenForSave(HWND owner) {
  parameterFileOpenBuffer.cBytes = OPEN_BUFFER_SIZE;
  const HFILE file = OpenFile(PARAMETER_FILE_NAME, &parameterFileOpenBuffer, SAVE_MODE);
  if (file != HFILE_ERROR) return file;
  if (parameterFileOpenBuffer.nErrCode != DOS_FILE_NOT_FOUND) {
    ShowOpenFailure(owner, Messages().cannotOpen, file, Messages().saveCaption);
    return HFILE_ERROR;
  }
  const HFILE created = OpenFile(PARAMETER_FILE_NAME, &parameterFileOpenBuffer, CREATE_MODE);
  if (created == HFILE_ERROR) ShowOpenFailure(owner, Messages().cannotCreate, created, Messages().saveCaption);
  return created;
}

// False after the failure's message.
bool WriteRecords(HWND owner, HFILE file) {
  BYTE head[COUNT_SIZE];
  EncodeCount(parameterStore.count, head);
  if (_lwrite(file, head, COUNT_SIZE) != COUNT_SIZE) {
    MessageBox(owner, Messages().headFailed.c_str(), Messages().saveCaption.c_str(), MESSAGE_STYLE);
    return false;
  }
  for (int i = 0; i < parameterStore.count; ++i) {
    BYTE record[RECORD_SIZE];
    EncodeRecord(parameterStore.slots[i], record);
    if (_lwrite(file, record, RECORD_SIZE) != RECORD_SIZE) {
      ShowRecordFailure(owner, Messages().writeFailed, i, Messages().saveCaption);
      return false;
    }
  }
  return true;
}

}  // namespace

void LoadParameterFile(HWND owner) {
  parameterFileOpenBuffer.cBytes = OPEN_BUFFER_SIZE;
  const HFILE file = OpenFile(PARAMETER_FILE_NAME, &parameterFileOpenBuffer, LOAD_MODE);
  if (file == HFILE_ERROR) {
    if (parameterFileOpenBuffer.nErrCode != DOS_FILE_NOT_FOUND)
      ShowOpenFailure(owner, Messages().cannotOpen, file, Messages().loadCaption);
    return;
  }
  BYTE head[COUNT_SIZE];
  if (_lread(file, head, COUNT_SIZE) == COUNT_SIZE) ReadRecords(owner, file, DecodeCount(head));
  _lclose(file);
}

void SaveParameterFile(HWND owner) {
  const HFILE file = OpenForSave(owner);
  if (file == HFILE_ERROR) return;
  const bool written = WriteRecords(owner, file);
  // The file takes the new bytes only at the close; a failure there is a
  // write failure after the last record.
  if (_lclose(file) == HFILE_ERROR && written) {
    ShowRecordFailure(owner, Messages().writeFailed, std::max<int>(parameterStore.count, 0), Messages().saveCaption);
  }
}
