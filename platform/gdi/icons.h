// Icon handles: the program's icon resources (LoadIcon with the program's
// instance and MAKEINTRESOURCE(n) or "#n") and the system icons
// (LoadIcon(0, IDI_...)). Loading an icon again gives the same handle.
// DrawIcon draws one through a device context; alpha 0 is transparent.
#pragma once

#include "platform/core/icon_image.h"
#include "platform/win16/types.h"

namespace platform {

// The picture behind an icon handle; nullptr when the handle names no icon
// or its resource is no longer registered.
const IconImage* FindIconImage(HICON icon);

}  // namespace platform
