// Writing a surface, or a rectangle of it, as a PNG picture (8-bit RGB), to
// a file or to an open stream.
#pragma once

#include <cstdio>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace platform {

// The rectangle is clipped to the surface. On failure returns false with a
// message naming the file in *error, and no file is left at path.
bool WritePng(const Surface& surface, const Rect& rect, const std::string& path, std::string* error);
bool WritePng(const Surface& surface, const std::string& path, std::string* error);

// Writes to the stream and flushes it, leaving it open; the messages call
// it name. A failed write of the stream (a full disk, a closed pipe) fails.
bool WritePng(const Surface& surface, const Rect& rect, std::FILE* stream, const std::string& name, std::string* error);

}  // namespace platform
