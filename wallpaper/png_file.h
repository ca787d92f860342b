// Writing a picture to a PNG file all at once: the picture goes to a
// temporary file beside the target, which then replaces the target, so the
// target is never left half written.
#pragma once

#include <string>

#include "platform/core/surface.h"

// On failure returns false with a message in *error; the target is untouched.
bool WritePngFile(const platform::Surface& picture, const std::string& path, std::string* error);
