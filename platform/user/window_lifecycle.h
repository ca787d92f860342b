// Creating and destroying windows beyond CreateWindowEx and DestroyWindow:
// the platform's stop destroys every window without asking anyone to give
// up the activation.
#pragma once

namespace platform {

void DestroyAllWindows();

}  // namespace platform
