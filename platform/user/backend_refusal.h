// What a backend refused, said on stderr: each reason once in a run, so that
// a program that asks again and again does not flood the log.
#pragma once

#include <string>

namespace platform {

void ReportBackendRefusal(const std::string& what, const std::string& reason);

}  // namespace platform
