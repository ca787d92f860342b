// Numbers for names: registered window messages and window classes. The
// same name, in any letter case, always gets the same number; numbers run
// from REGISTERED_MESSAGE_FIRST (0xC000) upward.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/win16/messages.h"

namespace platform {

class AtomTable {
 public:
  // 0 for an empty name, and when every number is taken.
  WORD add(std::string_view name);

 private:
  std::map<std::string, WORD> atoms_;  // keyed by the upper-cased name
  unsigned next_ = REGISTERED_MESSAGE_FIRST;
};

}  // namespace platform
