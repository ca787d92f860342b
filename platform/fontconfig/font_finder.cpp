#include "platform/fontconfig/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

const FcChar8* Text(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

bool Covers(FcPattern* font, const std::string& language) {
  FcLangSet* languages = nullptr;
  if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) return false;
  return FcLangSetHasLang(languages, Text(language)) != FcLangDifferentLang;
}

bool Scalable(FcPattern* font) {
  FcBool scalable = FcFalse;
  return FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

std::optional<FontFile> FileOf(FcPattern* font) {
  FcChar8* path = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(path), index};
}

// The font that fontconfig matches for the family (its aliases included),
// when that font covers the language.
std::optional<FontFile> MatchFamily(FcConfig* config, const std::string& family, const std::string& language) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, Text(family));
  FcPatternAddString(pattern, FC_LANG, Text(language));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::optional<FontFile> file;
  if (match != nullptr && Covers(match, language) && Scalable(match)) file = FileOf(match);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

// Any scalable font for the language; the first by path, so that the choice
// does not change from run to run.
std::optional<FontFile> AnyFontFor(FcConfig* config, const std::string& language) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_LANG, Text(language));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* fonts = FcFontList(config, pattern, objects);
  std::vector<FontFile> files;
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    if (auto file = FileOf(fonts->fonts[i])) files.push_back(*file);
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (files.empty()) return std::nullopt;
  return *std::min_element(files.begin(), files.end(), [](const FontFile& a, const FontFile& b) {
    return a.path != b.path ? a.path < b.path : a.faceIndex < b.faceIndex;
  });
}

}  // namespace

// A configuration of its own for the one look-up, so that nothing of
// fontconfig stays behind afterwards.
std::optional<FontFile> FindFontFile(const std::string& familyUtf8, const std::string& language) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  std::optional<FontFile> file = MatchFamily(config, familyUtf8, language);
  if (!file) file = AnyFontFor(config, language);
  FcConfigDestroy(config);
  return file;
}

}  // namespace platform
