/*
 * Checks that font lookup treats the family as a preference and the language as a requirement.
 */
#include "platform/fontconfig/font_finder.h"

#include <gtest/gtest.h>

namespace platform {

// Passes only where some installed font covers ja.
TEST(FindFontFile, TakesAnyFontOfTheLanguageWhenTheFamilyDoesNotCoverIt) {
  for (const char* family : {"ＭＳ ゴシック", "NoSuchFamily", "DejaVu Sans"}) {
    const auto file = FindFontFile(family, "ja");
    ASSERT_TRUE(file.has_value()) << family;
    EXPECT_FALSE(file->path.empty());
  }
}

TEST(FindFontFile, FindsNothingForALanguageThatNoFontCovers) {
  EXPECT_FALSE(FindFontFile("ＭＳ ゴシック", "qaa").has_value());
}

}  // namespace platform
