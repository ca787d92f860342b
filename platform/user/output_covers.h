// The covers of a full-screen window: it fills the primary output, and
// every other output that shows more than the primary one gets a black
// cover from the backend, asked for when the window is made and again
// whenever the outputs change, so that outputs that come get one and
// outputs that go lose theirs.
#pragma once

#include "platform/win16/types.h"

namespace platform {

void CoverOtherOutputs(HWND window);
// The backend said the outputs changed: every full-screen window's covers
// follow.
void FollowOutputs();

}  // namespace platform
