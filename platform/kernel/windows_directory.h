// The "Windows directory": where bare file names such as "quib.ini" and
// "quib.dat" live, ${XDG_CONFIG_HOME:-$HOME/.config}/ followed by the
// application's name. The environment is read at every call, so a test can
// point it at a directory of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The directory without a trailing '/'; empty when neither XDG_CONFIG_HOME
// nor HOME names an absolute directory, or when the program gave no name.
std::string WindowsDirectory();

// The path of a bare file name in the directory. None for a name that could
// leave it or name it (empty, ".", "..", or holding a '/'), or when there is
// no directory.
std::optional<std::string> WindowsDirectoryPath(std::string_view fileName);

// Creates the directory, and any missing parent, with mode 0700. True when
// it exists afterwards; errno tells why not.
bool CreateWindowsDirectory();

}  // namespace platform
