/*
 * Formats load and save failures as one stderr line, taking the reason from FileErrorText, which
 * callers can also use alone.
 */
#include "platform/kernel/file_reports.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/application_name.h"
#include "platform/kernel/regular_file.h"

namespace platform {

namespace {

void Report(const char* what, const std::string& path, int error) {
  std::fprintf(stderr, "%s: cannot %s %s: %s\n", ApplicationName().c_str(), what, path.c_str(),
               FileErrorText(error).c_str());
}

}  // namespace

void ReportLoadFailure(const std::string& path, int error) { Report("load", path, error); }

void ReportSaveFailure(const std::string& path, int error) { Report("save", path, error); }

std::string FileErrorText(int error) {
  switch (error) {
    case NOT_A_REGULAR_FILE:
      return "not a regular file";
    // A non-blocking flock fails with this value while another holder has the lock; strerror would
    // only say that the resource is temporarily unavailable.
    case EWOULDBLOCK:
      return "in use by another program";
    default:
      return std::strerror(error);
  }
}

}  // namespace platform
