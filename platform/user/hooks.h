// The message-filter hook chain (WH_MSGFILTER): the filter installed last is
// called first; each passes a message on with DefHookProc.
#pragma once

#include <vector>

#include "platform/win16/types.h"

namespace platform {

class HookChain {
 public:
  // The filter that was first in the chain before this one, or nullptr.
  HOOKPROC install(HOOKPROC proc);
  bool remove(HOOKPROC proc);
  bool installed(HOOKPROC proc) const;
  HOOKPROC first() const { return filters_.empty() ? nullptr : filters_.front(); }

 private:
  std::vector<HOOKPROC> filters_;  // newest first
};

}  // namespace platform
