// Writing a surface, or a rectangle of it, to a PNG file (8-bit RGB).
#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace platform {

// The rectangle is clipped to the surface. On failure returns false with a
// message naming the file in *error.
bool WritePng(const Surface& surface, const Rect& rect, const std::string& path, std::string* error);
bool WritePng(const Surface& surface, const std::string& path, std::string* error);

}  // namespace platform
