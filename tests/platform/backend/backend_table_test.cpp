// Choosing a backend from a table: by name, or the first usable one that starts.
#include "platform/backend/backend_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless_backend.h"
#include "platform/core/application_name.h"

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

// The saver that cannot start on the Xlib backend runs on SDL's without its
// guard: stderr says so, and why.
TEST_F(BackendTable, OneThatStartsAfterAFailureSaysWhyTheFirstFailed) {
  ::testing::internal::CaptureStderr();
  EXPECT_NE(ChooseBackend(TABLE, "", &error), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            ApplicationName() + ": fails: no display; it runs on the starts backend instead\n");
  ::testing::internal::CaptureStderr();
  EXPECT_NE(ChooseBackend(std::span(TABLE).subspan(2), "", &error), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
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

// The saver prefers the Wayland backend where a compositor is named, Xlib
// on X11, and falls back on SDL elsewhere (a compositor that offers
// neither the session lock nor the layer shell, no display).
TEST_F(BackendTable, TheSaverRunsOnWaylandOrXlibWhereTheirSessionIs) {
  ASSERT_EQ(SaverBackends().size(), 3u);
  EXPECT_STREQ(SaverBackends()[0].name, "wayland");
  EXPECT_STREQ(SaverBackends()[1].name, "x11");
  EXPECT_STREQ(SaverBackends()[2].name, "sdl");
  EXPECT_STREQ(Backends().back().name, "x11");  // for dialogs when asked for by name

  struct Session {
    const char* display;  // nullptr: not set
    const char* wayland;
    bool usable;  // x11's
  };
  const Session sessions[] = {
      {":0", nullptr, true}, {":0", "", true},           {nullptr, nullptr, false},
      {"", nullptr, false},  {":0", "wayland-0", false},  // Xwayland gives no global grab
  };
  const char* savedDisplay = std::getenv("DISPLAY");
  const char* savedWayland = std::getenv("WAYLAND_DISPLAY");
  const std::string display = savedDisplay ? savedDisplay : "";
  const std::string wayland = savedWayland ? savedWayland : "";
  auto set = [](const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  };
  for (const Session& session : sessions) {
    set("DISPLAY", session.display);
    set("WAYLAND_DISPLAY", session.wayland);
    EXPECT_EQ(SaverBackends()[0].usable(), session.wayland != nullptr && *session.wayland != '\0');
    EXPECT_EQ(SaverBackends()[1].usable(), session.usable)
        << "DISPLAY=" << (session.display ? session.display : "(unset)")
        << " WAYLAND_DISPLAY=" << (session.wayland ? session.wayland : "(unset)");
  }
  set("DISPLAY", savedDisplay ? display.c_str() : nullptr);
  set("WAYLAND_DISPLAY", savedWayland ? wayland.c_str() : nullptr);
}

}  // namespace
}  // namespace platform
