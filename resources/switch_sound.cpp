// The switch sound: the WAVE resource "Sound", a RIFF WAVE image (PCM, one
// channel, 22050 samples per second, 8-bit unsigned, 24668 samples) holding a
// two-tone chime synthesised here: a high note, then a lower one, each with
// a soft attack, a few harmonics and an exponential decay.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/kernel/resources.h"
#include "resources/resources.h"

namespace {

constexpr std::uint32_t kSampleRate = 22050;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 8;
constexpr std::uint32_t kSampleBytes = 24668;
constexpr std::uint32_t kFormatChunkBytes = 16;
constexpr std::uint16_t kPcmFormat = 1;

struct ChimeNote {
  double frequency;  // Hz
  double start;      // seconds
  double level;
};
constexpr ChimeNote kNotes[] = {{1318.51, 0.0, 0.55}, {1046.50, 0.28, 0.55}};  // E6, then C6
constexpr double kHarmonicLevels[] = {1.0, 0.3, 0.12};
constexpr double kHarmonicSum = 1.0 + 0.3 + 0.12;
constexpr double kAttackSeconds = 0.006;
constexpr double kDecaySeconds = 0.30;
constexpr double kFadeOutSeconds = 0.05;
constexpr double kSilence = 128.0;
constexpr double kPeak = 127.0;

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

void AppendTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

std::vector<std::uint8_t> WaveHeader() {
  std::vector<std::uint8_t> header;
  AppendTag(header, "RIFF");
  AppendLittleEndian(header, 4 + (8 + kFormatChunkBytes) + (8 + kSampleBytes), 4);
  AppendTag(header, "WAVE");
  AppendTag(header, "fmt ");
  AppendLittleEndian(header, kFormatChunkBytes, 4);
  AppendLittleEndian(header, kPcmFormat, 2);
  AppendLittleEndian(header, kChannels, 2);
  AppendLittleEndian(header, kSampleRate, 4);
  AppendLittleEndian(header, kSampleRate * kChannels * kBitsPerSample / 8, 4);  // bytes per second
  AppendLittleEndian(header, kChannels * kBitsPerSample / 8, 2);                // block align
  AppendLittleEndian(header, kBitsPerSample, 2);
  AppendTag(header, "data");
  AppendLittleEndian(header, kSampleBytes, 4);
  return header;
}

double NoteAt(const ChimeNote& note, double time) {
  const double t = time - note.start;
  if (t < 0) return 0;
  const double envelope = std::min(1.0, t / kAttackSeconds) * std::exp(-t / kDecaySeconds);
  double wave = 0;
  double harmonic = 1;
  for (const double level : kHarmonicLevels) {
    wave += level * std::sin(2 * std::numbers::pi * note.frequency * harmonic * t);
    harmonic += 1;
  }
  return note.level * envelope * wave / kHarmonicSum;
}

std::uint8_t ChimeSample(std::uint32_t index) {
  const double time = static_cast<double>(index) / kSampleRate;
  const double remaining = static_cast<double>(kSampleBytes - index) / kSampleRate;
  double value = 0;
  for (const ChimeNote& note : kNotes) value += NoteAt(note, time);
  value *= std::min(1.0, remaining / kFadeOutSeconds);
  const double sample = std::clamp(kSilence + kPeak * value, 0.0, 255.0);
  return static_cast<std::uint8_t>(std::lround(sample));
}

}  // namespace

void RegisterSwitchSound(platform::ResourceTable& table) {
  std::vector<std::uint8_t> wave = WaveHeader();
  wave.reserve(wave.size() + kSampleBytes);
  for (std::uint32_t i = 0; i < kSampleBytes; ++i) wave.push_back(ChimeSample(i));
  table.addData("WAVE", "Sound", std::move(wave));
}
