// Creating and destroying windows beyond CreateWindowEx and DestroyWindow:
// the platform's stop destroys every window without asking anyone to give
// up the activation.
#pragma once

namespace platform {

void DestroyAllWindows();

// Touches the pixels' memory of every top-level window (Surface::touchMemory),
// which the platform does once its first frame is shown.
void TouchTopLevelSurfaces();

}  // namespace platform
