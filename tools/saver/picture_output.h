// Where the tools write a picture (-o NAME). "-" is standard output, unless
// that is a terminal. Any other name is a file, replaced whole as the
// program replaces its own files (platform/kernel/file_replacement.h): until
// the new picture is complete the old file (or none) is there, and a failed
// write leaves nothing of the new one. A symbolic link is followed to the
// regular file it names, which takes the picture while the link stays as it
// is. What is not a regular file (a directory, a FIFO, a device, a socket,
// a link to nothing or to one of these) is refused and left as it was.
#pragma once

#include <string>

#include "platform/core/surface.h"

// Whether name is standard output.
bool IsStandardOutput(const std::string& name);

// Whether a picture can go to name, asked before the work of making one:
// false with a message in *error when it cannot.
bool CheckPictureOutput(const std::string& name, std::string* error);

// Writes the picture to name as a PNG; false with a message in *error when
// it could not be written whole.
bool WritePictureOutput(const platform::Surface& picture, const std::string& name, std::string* error);
