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

constexpr std::uint32_t SAMPLE_RATE = 22050;
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 8;
constexpr std::uint32_t SAMPLE_BYTES = 24668;
constexpr std::uint32_t FORMAT_CHUNK_BYTES = 16;
constexpr std::uint16_t PCM_FORMAT = 1;

struct ChimeNote {
  double frequency;  // Hz
  double start;      // seconds
  double level;
};
constexpr ChimeNote NOTES[] = {{1318.51, 0.0, 0.55}, {1046.50, 0.28, 0.55}};  // E6, then C6
constexpr double HARMONIC_LEVELS[] = {1.0, 0.3, 0.12};
constexpr double HARMONIC_SUM = 1.0 + 0.3 + 0.12;
constexpr double ATTACK_SECONDS = 0.006;
constexpr double DECAY_SECONDS = 0.30;
constexpr double FADE_OUT_SECONDS = 0.05;
constexpr double SILENCE = 128.0;
constexpr double PEAK = 127.0;

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

void AppendTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

std::vector<std::uint8_t> WaveHeader() {
  std::vector<std::uint8_t> header;
  AppendTag(header, "RIFF");
  AppendLittleEndian(header, 4 + (8 + FORMAT_CHUNK_BYTES) + (8 + SAMPLE_BYTES), 4);
  AppendTag(header, "WAVE");
  AppendTag(header, "fmt ");
  AppendLittleEndian(header, FORMAT_CHUNK_BYTES, 4);
  AppendLittleEndian(header, PCM_FORMAT, 2);
  AppendLittleEndian(header, CHANNELS, 2);
  AppendLittleEndian(header, SAMPLE_RATE, 4);
  AppendLittleEndian(header, SAMPLE_RATE * CHANNELS * BITS_PER_SAMPLE / 8, 4);  // bytes per second
  AppendLittleEndian(header, CHANNELS * BITS_PER_SAMPLE / 8, 2);                // block align
  AppendLittleEndian(header, BITS_PER_SAMPLE, 2);
  AppendTag(header, "data");
  AppendLittleEndian(header, SAMPLE_BYTES, 4);
  return header;
}

double NoteAt(const ChimeNote& note, double time) {
  const double t = time - note.start;
  if (t < 0) return 0;
  const double envelope = std::min(1.0, t / ATTACK_SECONDS) * std::exp(-t / DECAY_SECONDS);
  double wave = 0;
  double harmonic = 1;
  for (const double level : HARMONIC_LEVELS) {
    wave += level * std::sin(2 * std::numbers::pi * note.frequency * harmonic * t);
    harmonic += 1;
  }
  return note.level * envelope * wave / HARMONIC_SUM;
}

std::uint8_t ChimeSample(std::uint32_t index) {
  const double time = static_cast<double>(index) / SAMPLE_RATE;
  const double remaining = static_cast<double>(SAMPLE_BYTES - index) / SAMPLE_RATE;
  double value = 0;
  for (const ChimeNote& note : NOTES) value += NoteAt(note, time);
  value *= std::min(1.0, remaining / FADE_OUT_SECONDS);
  const double sample = std::clamp(SILENCE + PEAK * value, 0.0, 255.0);
  return static_cast<std::uint8_t>(std::lround(sample));
}

}  // namespace

void RegisterSwitchSound(platform::ResourceTable& table) {
  std::vector<std::uint8_t> wave = WaveHeader();
  wave.reserve(wave.size() + SAMPLE_BYTES);
  for (std::uint32_t i = 0; i < SAMPLE_BYTES; ++i) wave.push_back(ChimeSample(i));
  table.addData("WAVE", "Sound", std::move(wave));
}
