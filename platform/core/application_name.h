// The running program's name, which the program gives the platform when it
// starts it: the folder of its settings and the prefix of the platform's
// messages. Empty until then.
#pragma once

#include <string>

namespace platform {

const std::string& ApplicationName();
void SetApplicationName(std::string name);

}  // namespace platform
