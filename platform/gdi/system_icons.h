// The pictures of the system icons (IDI_HAND, IDI_EXCLAMATION,
// IDI_ASTERISK, IDI_QUESTION, IDI_APPLICATION), in the Windows 3.1 manner.
#pragma once

#include "platform/core/icon_image.h"
#include "platform/win16/types.h"

namespace platform {

// The picture for an IDI_ number, nullptr for any other number.
const IconImage* SystemIconImage(WORD id);

}  // namespace platform
