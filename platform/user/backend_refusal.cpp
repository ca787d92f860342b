/*
 * Prints a refusal to stderr only when its operation and reason, joined as one key, are new to the
 * set in the user state.
 */
#include "platform/user/backend_refusal.h"

#include <cstdio>

#include "platform/core/application_name.h"
#include "platform/user/user_state.h"

namespace platform {

void ReportBackendRefusal(const std::string& what, const std::string& reason) {
  if (!User().refusalsSaid.insert(what + ": " + reason).second) return;
  std::fprintf(stderr, "%s: %s: %s\n", ApplicationName().c_str(), what.c_str(), reason.c_str());
}

}  // namespace platform
