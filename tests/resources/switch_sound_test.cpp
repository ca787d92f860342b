/*
 * Finds the switching sound among the program's resources, locks it in memory and examines its
 * bytes directly. The header fields are checked first as a PCM wave, then the samples are measured
 * for loudness, clipping and decay. Each test gets its own lock, released afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/win16.h"
#include "resources/resources.h"

namespace {

// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header; the samples follow at
// once.
constexpr std::size_t HEADER_BYTES = 44;
constexpr std::uint32_t SAMPLE_BYTES = 24668;

// Reads a little-endian number from its highest byte down, for sizes up to 4. The bytes 0x22 0x56
// give 0x56, then 0x5622, which is 22050.
std::uint32_t Little(const std::uint8_t* p, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

class SwitchSound : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProgramResources();
    resource_ = FindResource(1, "Sound", "WAVE");
    ASSERT_NE(resource_, 0);
    memory_ = LoadResource(1, resource_);
    ASSERT_NE(memory_, 0);
    // The pointer is good only while the memory stays locked, so it must not be used after
    // TearDown.
    wave_ = static_cast<const std::uint8_t*>(LockResource(memory_));
    ASSERT_NE(wave_, nullptr);
  }
  void TearDown() override {
    GlobalUnlock(memory_);
    FreeResource(memory_);
  }
  std::string Tag(std::size_t offset) const { return std::string(reinterpret_cast<const char*>(wave_ + offset), 4); }
  // Root mean square around 128, the silent level of unsigned 8-bit samples. The count must not be
  // zero, and the range must end within the samples.
  double Rms(std::size_t first, std::size_t count) const {
    double sum = 0;
    for (std::size_t i = first; i < first + count; ++i) {
      const double v = static_cast<double>(wave_[HEADER_BYTES + i]) - 128.0;
      sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(count));
  }

  HRSRC resource_ = 0;
  HGLOBAL memory_ = 0;
  const std::uint8_t* wave_ = nullptr;
};

TEST_F(SwitchSound, IsAWellFormedEightBitMonoPcmWave) {
  EXPECT_EQ(SizeofResource(1, resource_), HEADER_BYTES + SAMPLE_BYTES);
  EXPECT_EQ(Tag(0), "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes: 24712 - 8 = 24704.
  EXPECT_EQ(Little(wave_ + 4, 4), HEADER_BYTES + SAMPLE_BYTES - 8);
  EXPECT_EQ(Tag(8), "WAVE");
  EXPECT_EQ(Tag(12), "fmt ");
  EXPECT_EQ(Little(wave_ + 16, 4), 16u);
  EXPECT_EQ(Little(wave_ + 20, 2), 1u);      // PCM
  EXPECT_EQ(Little(wave_ + 22, 2), 1u);      // one channel
  EXPECT_EQ(Little(wave_ + 24, 4), 22050u);  // samples per second
  EXPECT_EQ(Little(wave_ + 28, 4), 22050u);  // bytes per second
  EXPECT_EQ(Little(wave_ + 32, 2), 1u);      // block align
  EXPECT_EQ(Little(wave_ + 34, 2), 8u);      // bits per sample
  EXPECT_EQ(Tag(36), "data");
  EXPECT_EQ(Little(wave_ + 40, 4), SAMPLE_BYTES);
}

TEST_F(SwitchSound, IsFoundWithoutRegardToCase) { EXPECT_EQ(FindResource(1, "SOUND", "wave"), resource_); }

TEST_F(SwitchSound, IsAnAudibleChimeThatDecaysToSilenceWithoutClipping) {
  const std::uint8_t* samples = wave_ + HEADER_BYTES;
  EXPECT_NEAR(samples[0], 128, 2);
  EXPECT_EQ(samples[SAMPLE_BYTES - 1], 128);
  const auto [low, high] = std::minmax_element(samples, samples + SAMPLE_BYTES);
  // Samples that never reach 0 or 255 cannot have been clipped at the ends of the range.
  EXPECT_GT(*low, 0);
  EXPECT_LT(*high, 255);
  EXPECT_GT(*high - *low, 100);
  const double start = Rms(0, 4410);                   // the first 0.2 s
  const double second = Rms(6615, 4410);               // from 0.3 s, just after the second tone starts
  const double tail = Rms(SAMPLE_BYTES - 2205, 2205);  // the last 0.1 s
  EXPECT_GT(start, 10.0);
  EXPECT_GT(second, 10.0);
  // Measured against the start instead of a fixed level, so the check holds at another volume.
  EXPECT_LT(tail, start / 4);
}

}  // namespace
