// Choosing a backend from a table: by name, or the first usable one that starts.
#include "platform/backend/backend_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless_backend.h"

namespace platform {
namespace {

std::vector<std::string> created;  // the entries whose create ran, in order

bool Usable() { return true; }
bool NotUsable() { return false; }

std::unique_ptr<Backend> Starts(std::string*) {
  created.push_back("starts");
  return std::make_unique<HeadlessBackend>();
}

std::unique_ptr<Backend> Fails(std::string* error) {
  created.push_back("fails");
  if (error) *error = "fails: no display";
  return nullptr;
}

std::unique_ptr<Backend> Absent(std::string* error) {
  created.push_back("absent");
  if (error) *error = "absent: nothing here";
  return nullptr;
}

constexpr BackendEntry TABLE[] = {
    {"absent", NotUsable, Absent},
    {"fails", Usable, Fails},
    {"starts", Usable, Starts},
};

class BackendTable : public ::testing::Test {
 protected:
  void SetUp() override { created.clear(); }
  std::string error;
};

TEST_F(BackendTable, WithoutANameTheFirstUsableEntryThatStartsIsTaken) {
  EXPECT_NE(ChooseBackend(TABLE, "", &error), nullptr);
  EXPECT_EQ(created, (std::vector<std::string>{"fails", "starts"}));
}

TEST_F(BackendTable, WhenNoneStartsTheLastFailureSaysWhy) {
  EXPECT_EQ(ChooseBackend(std::span(TABLE, 2), "", &error), nullptr);
  EXPECT_EQ(error, "fails: no display");
  EXPECT_EQ(ChooseBackend(std::span(TABLE, 1), "", &error), nullptr);
  EXPECT_NE(error.find("no backend can run here"), std::string::npos) << error;
  EXPECT_EQ(created, (std::vector<std::string>{"fails"}));
}

// A backend asked for by name is tried even when it looks unusable, so that
// its own failure tells why; nothing else is tried in its place.
TEST_F(BackendTable, ANamedBackendIsTriedAloneUsableOrNot) {
  EXPECT_EQ(ChooseBackend(TABLE, "absent", &error), nullptr);
  EXPECT_EQ(error, "absent: nothing here");
  EXPECT_NE(ChooseBackend(TABLE, "starts", &error), nullptr);
  EXPECT_EQ(created, (std::vector<std::string>{"absent", "starts"}));
}

TEST_F(BackendTable, AnUnknownNameIsRefusedWithTheKnownOnes) {
  EXPECT_EQ(ChooseBackend(TABLE, "wayland", &error), nullptr);
  EXPECT_EQ(error, "there is no backend named \"wayland\" (there are: absent, fails, starts)");
  EXPECT_TRUE(created.empty());
}

// The program's own table: SDL, usable when the environment names a display
// or SDL's driver (the tests choose the dummy one).
TEST_F(BackendTable, TheProgramRunsOnSdl) {
  ASSERT_FALSE(Backends().empty());
  EXPECT_STREQ(Backends().front().name, "sdl");
  ASSERT_NE(std::getenv("SDL_VIDEODRIVER"), nullptr);
  EXPECT_TRUE(Backends().front().usable());
  EXPECT_NE(ChooseBackend(Backends(), "", &error), nullptr) << error;
}

}  // namespace
}  // namespace platform
