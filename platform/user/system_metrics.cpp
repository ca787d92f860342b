// GetSystemMetrics: the screen is the backend's primary monitor; there is no
// pen extension; icons are 32 by 32.
#include "platform/backend/backend.h"
#include "platform/win16.h"

using namespace platform;

namespace {
constexpr int ICON_SIZE = 32;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return CurrentBackend().screenWidth();
    case SM_CYSCREEN:
      return CurrentBackend().screenHeight();
    case SM_CXICON:
    case SM_CYICON:
      return ICON_SIZE;
    case SM_PENWINDOWS:
    default:
      return 0;
  }
}
