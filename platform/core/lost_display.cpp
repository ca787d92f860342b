/*
 * Reports the lost display on stderr and ends the process at once.
 */
#include "platform/core/lost_display.h"

#include <unistd.h>

#include <cstdio>

#include "platform/core/application_name.h"

namespace platform {

namespace {

constexpr int NO_DISPLAY = 2;

}  // namespace

void EndForLostDisplay(const std::string& displayName) {
  std::fprintf(stderr, "%s: lost the display %s\n", ApplicationName().c_str(), displayName.c_str());
  // _exit flushes no stdio buffers, so the message is flushed here.
  std::fflush(stderr);
  ::_exit(NO_DISPLAY);
}

}  // namespace platform
