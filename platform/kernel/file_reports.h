// The one line on stderr that tells why a file of the Windows directory
// could not be read or written: "<application>: cannot load <path>:
// <reason>" or "... cannot save ...". The reason is the system's text for
// the error, or a plainer one where the platform itself refused.
#pragma once

#include <string>

namespace platform {

void ReportLoadFailure(const std::string& path, int error);
void ReportSaveFailure(const std::string& path, int error);

// The reason for an errno value, as those lines give it.
std::string FileErrorText(int error);

}  // namespace platform
