/*
 * Checks how sndPlaySound treats its arguments, with the recording backend showing what reaches
 * playSound and stopSound. An image arrives as a bare pointer without a length, so its size must
 * be worked out from the RIFF header; several tests alter that header.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win16.h"
#include "tests/platform/backend/recording_backend.h"
#include "tests/platform/backend/wave_image.h"

namespace platform::testing {
namespace {

constexpr UINT SWITCH_SOUND_FLAGS = SND_ASYNC | SND_NODEFAULT | SND_MEMORY;

// The pointer refers to the vector's own storage: the vector must outlive its use and not grow in
// between.
LPCSTR AsSound(const std::vector<std::uint8_t>& image) { return reinterpret_cast<LPCSTR>(image.data()); }

class SndPlaySoundTest : public RecordingBackendTest {};

TEST_F(SndPlaySoundTest, PlaysTheImageWithTheSizeItsHeaderGives) {
  std::vector<std::uint8_t> image = WaveImage(100);
  // Taken before the extra bytes are added: 44 bytes of header and 100 samples make 144.
  std::size_t imageSize = image.size();
  image.insert(image.end(), 64, 0xEE);  // whatever follows the image in memory is not part of it

  EXPECT_EQ(sndPlaySound(AsSound(image), SWITCH_SOUND_FLAGS), TRUE);
  ASSERT_EQ(backend().playedSizes.size(), 1u);
  EXPECT_EQ(backend().playedSizes[0], imageSize);
  EXPECT_EQ(backend().playedFrom[0], image.data());
}

TEST_F(SndPlaySoundTest, FalseWhenThereIsNoAudioDevice) {
  backend().hasDevice = false;
  std::vector<std::uint8_t> image = WaveImage(100);
  EXPECT_EQ(sndPlaySound(AsSound(image), SWITCH_SOUND_FLAGS), FALSE);
}

TEST_F(SndPlaySoundTest, NullStopsTheSound) {
  EXPECT_EQ(sndPlaySound(nullptr, 0), TRUE);
  EXPECT_EQ(backend().stops, 1);
  EXPECT_TRUE(backend().playedSizes.empty());
}

TEST_F(SndPlaySoundTest, MalformedHeadersAreRefusedWithoutPlaying) {
  struct Case {
    const char* name;
    std::size_t offset;  // where to write
    std::string bytes;   // what to write there
  };
  // Four bytes, lowest first, as RIFF stores its sizes: 35 becomes 23 00 00 00 in hex.
  auto chunkSize = [](std::uint32_t value) {
    std::string s(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) s[i] = static_cast<char>(value >> (8 * i));
    return s;
  };
  // The sizes sit just outside the limits: 35 is one below the smallest accepted, and the last is
  // one above 16 MiB.
  const Case cases[] = {
      {"not RIFF", 0, "RIFX"},
      {"not WAVE", 8, "AVI "},
      {"chunk too small for a format and a data chunk", 4, chunkSize(35)},
      {"chunk size of an absurd length", 4, chunkSize(0xFFFFFFF0u)},
      {"chunk size past the sanity bound", 4, chunkSize((16u << 20) + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> image = WaveImage(100);
    std::memcpy(image.data() + c.offset, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(sndPlaySound(AsSound(image), SWITCH_SOUND_FLAGS), FALSE);
  }
  EXPECT_TRUE(backend().playedSizes.empty());
}

TEST_F(SndPlaySoundTest, TheSmallestWellFormedHeaderIsAccepted) {
  std::vector<std::uint8_t> image = WaveImage(0);  // chunk size 36: format and an empty data chunk
  EXPECT_EQ(sndPlaySound(AsSound(image), SWITCH_SOUND_FLAGS), TRUE);
  ASSERT_EQ(backend().playedSizes.size(), 1u);
  // The chunk size leaves out the first 8 bytes: 36 + 8 = 44.
  EXPECT_EQ(backend().playedSizes[0], 44u);
}

TEST_F(SndPlaySoundTest, OnlyInMemoryImagesArePlayed) {
  std::vector<std::uint8_t> image = WaveImage(100);
  // The image is well formed; only the missing SND_MEMORY makes the call fail.
  EXPECT_EQ(sndPlaySound(AsSound(image), SND_ASYNC | SND_NODEFAULT), FALSE);
  EXPECT_EQ(sndPlaySound("chimes.wav", SND_ASYNC), FALSE);
  EXPECT_TRUE(backend().playedSizes.empty());
}

}  // namespace
}  // namespace platform::testing
