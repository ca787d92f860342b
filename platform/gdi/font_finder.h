// Finding a font file through fontconfig: a family for a language, or when
// the family is not to be had, any scalable font that covers the language.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct FontFile {
  std::string path;
  int faceIndex = 0;  // the face inside a collection file
};

std::optional<FontFile> FindFontFile(const std::string& familyUtf8, const std::string& language);

}  // namespace platform
