/*
 * Holds one name for the whole program in a function-local static, built on first use, so it
 * exists whenever it is asked for.
 */
#include "platform/core/application_name.h"

#include <utility>

namespace platform {

namespace {
std::string& Name() {
  static std::string name;
  return name;
}
}  // namespace

const std::string& ApplicationName() { return Name(); }

void SetApplicationName(std::string name) { Name() = std::move(name); }

}  // namespace platform
