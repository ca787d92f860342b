// A file OpenFile opened: the descriptor that reads and writes go to, and,
// for a file opened for writing, its replacement and the file itself, held
// for its lock.
#pragma once

#include <memory>
#include <string>

#include "platform/kernel/file_replacement.h"

namespace platform {

struct OpenedFile {
  int fd = -1;
  int original = -1;
  std::unique_ptr<FileReplacement> replacement;
  std::string path;
  bool readFailed = false;  // told already

  void close();
};

}  // namespace platform
