/*
 * Checks where the per-application configuration directory lies, which file names may be joined to
 * it, and how it is created. TemporaryWindowsDirectory supplies a scratch location and the name
 * "quib", and each test then overrides environment variables with ScopedVariable. The results
 * depend on process-wide state, the environment and the application name, so a test that changes
 * either has to put it back.
 */
#include "platform/kernel/windows_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/application_name.h"
#include "tests/platform/kernel/temporary_windows_directory.h"
#include "tests/support/scoped_variable.h"

namespace platform {
namespace {

TEST(WindowsDirectory, FollowsXdgConfigHomeElseHomeAndIsNamedForTheApplication) {
  TemporaryWindowsDirectory windows;  // names the application "quib"
  ScopedVariable home("HOME", "/home/someone");
  {
    ScopedVariable xdg("XDG_CONFIG_HOME", "/tmp/config/");
    EXPECT_EQ(WindowsDirectory(), "/tmp/config/quib");
  }
  // Each of these counts as no setting, so the result falls back to HOME with .config appended.
  // The cast gives the null pointer the same type as the strings in the list.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/config"}) {
    ScopedVariable xdg("XDG_CONFIG_HOME", ignored);
    EXPECT_EQ(WindowsDirectory(), "/home/someone/.config/quib") << (ignored ? ignored : "unset");
  }
  {
    ScopedVariable noXdg("XDG_CONFIG_HOME", nullptr);
    SetApplicationName("other");
    EXPECT_EQ(WindowsDirectory(), "/home/someone/.config/other");
    SetApplicationName("");
    EXPECT_EQ(WindowsDirectory(), "") << "no name, no directory";
    EXPECT_FALSE(CreateWindowsDirectory());
    // The name has to be back before the checks below, or their empty result could come from the
    // missing name and not from the missing HOME.
    SetApplicationName(TemporaryWindowsDirectory::APPLICATION);
  }
  ScopedVariable xdg("XDG_CONFIG_HOME", nullptr);
  ScopedVariable noHome("HOME", nullptr);
  EXPECT_EQ(WindowsDirectory(), "");
  EXPECT_EQ(WindowsDirectoryPath("quib.ini"), std::nullopt);
}

TEST(WindowsDirectoryPath, TakesOnlyBareNames) {
  TemporaryWindowsDirectory windows;
  EXPECT_EQ(WindowsDirectoryPath("quib.ini"), windows.path("quib.ini"));
  // Two leading dots alone do not make a name a parent reference; only ".." itself is refused.
  EXPECT_EQ(WindowsDirectoryPath("..quib"), windows.path("..quib"));
  for (const char* name : {"", ".", "..", "../quib.ini", "sub/quib.ini", "/etc/passwd", "quib.ini/"}) {
    EXPECT_EQ(WindowsDirectoryPath(name), std::nullopt) << name;
  }
}

TEST(CreateWindowsDirectory, CreatesItAndMissingParentsPrivately) {
  TemporaryWindowsDirectory windows;
  // The path climbs out of the scratch directory into "deeper", so creation has to make deeper,
  // config and quib in turn.
  const std::string nested = windows.directory() + "/../deeper/config";
  ScopedVariable xdg("XDG_CONFIG_HOME", nested.c_str());
  ASSERT_TRUE(CreateWindowsDirectory());
  struct stat status {};
  ASSERT_EQ(::stat((nested + "/quib").c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_TRUE(CreateWindowsDirectory());  // already there
}

TEST(CreateWindowsDirectory, FailsWhereAFileStandsInTheWay) {
  TemporaryWindowsDirectory windows;
  windows.write("placeholder", "");
  const std::string blocked = windows.path("placeholder");  // a file, not a directory
  // The configuration home is now a regular file, so no quib directory can be made beneath it.
  ScopedVariable xdg("XDG_CONFIG_HOME", blocked.c_str());
  EXPECT_FALSE(CreateWindowsDirectory());
}

}  // namespace
}  // namespace platform
