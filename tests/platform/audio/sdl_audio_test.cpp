#include "platform/audio/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/backend/wave_image.h"
#include "tests/support/scoped_variable.h"

namespace platform::testing {
namespace {

constexpr const char* AUDIO_DRIVER = "SDL_AUDIODRIVER";
constexpr const char* WORKING_DRIVER = "dummy";  // SDL's silent driver: every device opens
constexpr const char* MISSING_DRIVER = "no-such-driver";

class SdlAudioTest : public ::testing::Test {
 protected:
  bool play(SdlAudio& audio, const std::vector<std::uint8_t>& image) { return audio.play(image.data(), image.size()); }

  const std::vector<std::uint8_t> sound_ = WaveImage(100);
  ScopedVariable driver_{AUDIO_DRIVER, WORKING_DRIVER};
};

TEST_F(SdlAudioTest, AWorkingDevicePlaysEverySoundSilentlyOnStderr) {
  SdlAudio audio;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(play(audio, sound_));
  EXPECT_TRUE(play(audio, sound_));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A missing device is tried once and reported once; later sounds are refused
// without trying again, even where trying would now succeed.
TEST_F(SdlAudioTest, AMissingDeviceIsTriedAndReportedOnce) {
  driver_.set(MISSING_DRIVER);
  SdlAudio audio;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(play(audio, sound_));
  driver_.set(WORKING_DRIVER);
  EXPECT_FALSE(play(audio, sound_));
  EXPECT_FALSE(play(audio, sound_));
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
  EXPECT_NE(report.find("no sound: "), std::string::npos) << report;
}

// A sound SDL cannot decode is the sound's fault, not the device's.
TEST_F(SdlAudioTest, AnUndecodableSoundLeavesTheDeviceInUse) {
  SdlAudio audio;
  std::vector<std::uint8_t> broken = sound_;
  broken[8] = 'X';  // no longer WAVE
  EXPECT_FALSE(play(audio, broken));
  EXPECT_TRUE(play(audio, sound_));
}

}  // namespace
}  // namespace platform::testing
