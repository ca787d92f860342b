// Reading profile files through the cache: the document read stays valid
// as long as it is held, and a file that cannot be read says why.
#include "platform/kernel/profile_cache.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "tests/platform/kernel/temporary_windows_directory.h"

namespace platform {
namespace {

class ProfileCacheTest : public ::testing::Test {
 protected:
  TemporaryWindowsDirectory windows_;
};

TEST_F(ProfileCacheTest, AFileThatCannotBeReadSaysWhy) {
  const ProfileRead missing = ReadProfile(windows_.path("quib.ini"));
  EXPECT_EQ(missing.document, nullptr);
  EXPECT_EQ(missing.error, ENOENT);

  windows_.write("quib.ini", std::string(PROFILE_SIZE_LIMIT + 1, 'x'));
  const ProfileRead large = ReadProfile(windows_.path("quib.ini"));
  EXPECT_EQ(large.document, nullptr);
  EXPECT_EQ(large.error, EFBIG);
}

// A document held across other reads, and across a change of its file,
// stays the one read; the next read sees the file as it is now.
TEST_F(ProfileCacheTest, ADocumentStaysValidWhileHeld) {
  windows_.write("a.ini", "[S]\nk=first\n");
  windows_.write("b.ini", "[S]\nk=other\n");
  const ProfileRead held = ReadProfile(windows_.path("a.ini"));
  ASSERT_NE(held.document, nullptr);
  EXPECT_NE(ReadProfile(windows_.path("b.ini")).document, nullptr);
  windows_.write("a.ini", "[S]\nk=second, longer\n");
  const ProfileRead again = ReadProfile(windows_.path("a.ini"));

  EXPECT_EQ(held.document->value("S", "k"), "first");
  ASSERT_NE(again.document, nullptr);
  EXPECT_EQ(again.document->value("S", "k"), "second, longer");
}

}  // namespace
}  // namespace platform
