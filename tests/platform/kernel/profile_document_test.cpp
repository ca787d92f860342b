/*
 * Tests ProfileDocument on bytes in memory, with no file involved: value() looks up a key, the
 * other calls edit the text, and bytes() gives the result. Edits touch just the lines concerned,
 * so comments, blank lines and foreign line ends survive.
 */
#include "platform/kernel/profile_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// "ア" is 0x83 0x41, "ャ" 0x83 0x61; "‐" is 0x81 0x5D, whose trail byte is ']'.
const std::string SETTINGS = "ScreenSaver.\x83\x50\x83\x8B";  // ScreenSaver.ケル

TEST(ProfileDocument, FindsValuesAsWindowsDoes) {
  const std::string file =
      "k=before any section\r\n"
      "[Other]\r\n"
      "k=other\r\n"
      "[" +
      SETTINGS +
      "]\r\n"
      "; k=commented\r\n"
      "  K  =  spaced value  \r\n"
      "k=second\r\n"
      "\x83\x41=kana a\r\n"
      "empty=\r\n"
      "noequals\r\n"
      "[a\x81\x5D]\n"
      "x=trail bracket\n"
      "[" +
      SETTINGS +
      "]\r\n"
      "late=ignored, the first section counts\r\n";
  const ProfileDocument document(file);
  struct Case {
    std::string section, key;
    std::optional<std::string> expected;
  };
  // Case is folded for ASCII letters but not inside a double-byte character: 0x41 and 0x61 are 'A'
  // and 'a' as single bytes, yet as trail bytes they make different keys. A trail byte 0x5D must
  // not close the section name either, so "a\x81" finds nothing.
  const Case cases[] = {
      {SETTINGS, "k", "spaced value"},
      {"SCREENSAVER.\x83\x50\x83\x8B", " K ", "spaced value"},
      {"other", "K", "other"},
      {SETTINGS, "\x83\x41", "kana a"},
      {SETTINGS, "\x83\x61", std::nullopt},
      {SETTINGS, "empty", ""},
      {SETTINGS, "noequals", std::nullopt},
      {SETTINGS, "late", std::nullopt},
      {"a\x81\x5D", "x", "trail bracket"},
      {"a\x81", "x", std::nullopt},
      {"Missing", "k", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(document.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST(ProfileDocument, ReplacingAValueChangesOnlyItsLine) {
  const std::string before = "; saver settings\n\n[Keep]\nA = 1\n[S]\r\nfirst=1\r\nDots = 300\r\n\r\n[Tail]\r\nz=9";
  ProfileDocument document(before);
  // The key keeps the file's spelling and the line its CRLF, but the blanks around '=' go.
  document.setValue("s", "dots", "250");
  EXPECT_EQ(document.bytes(), "; saver settings\n\n[Keep]\nA = 1\n[S]\r\nfirst=1\r\nDots=250\r\n\r\n[Tail]\r\nz=9");
}

TEST(ProfileDocument, AddsAKeyAfterTheLastLineOfItsSection) {
  ProfileDocument document("[S]\r\na=1\r\n; note\r\n\r\n[T]\r\nb=2\r\n");
  // The new key goes after the comment but before the blank line that separates the sections.
  document.setValue("S", "c", "3");
  EXPECT_EQ(document.bytes(), "[S]\r\na=1\r\n; note\r\nc=3\r\n\r\n[T]\r\nb=2\r\n");
  ProfileDocument last("[S]\r\na=1");  // no line end at the end of the file
  last.setValue("S", "c", "3");
  EXPECT_EQ(last.bytes(), "[S]\r\na=1\r\nc=3\r\n");
}

TEST(ProfileDocument, AddsAMissingSectionAtTheEnd) {
  ProfileDocument empty("");
  empty.setValue("S", "k", "v");
  EXPECT_EQ(empty.bytes(), "[S]\r\nk=v\r\n");
  ProfileDocument other("[T]\r\nb=2");
  other.setValue("S", "k", "v");
  EXPECT_EQ(other.bytes(), "[T]\r\nb=2\r\n\r\n[S]\r\nk=v\r\n");
}

TEST(ProfileDocument, RemovesKeysAndSections) {
  ProfileDocument document("[S]\r\nk=1\r\nj=2\r\nK=3\r\n[T]\r\nk=4\r\n[s]\r\nx=5\r\n");
  // Both k=1 and K=3 go, since the names differ only in case; [T] keeps its own k.
  document.removeKey("S", "k");
  EXPECT_EQ(document.bytes(), "[S]\r\nj=2\r\n[T]\r\nk=4\r\n[s]\r\nx=5\r\n");
  // Removal takes every section of that name, although a lookup uses the first one.
  document.removeSection("s");
  EXPECT_EQ(document.bytes(), "[T]\r\nk=4\r\n");
}

}  // namespace
}  // namespace platform
