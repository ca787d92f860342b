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

// A sine of a fixed frequency, sample by sample, by the recurrence
// s[k+1] = 2·cos(w)·s[k] − s[k−1]: a multiplication and a subtraction a
// sample instead of a call of sin, so that the chime is made in a fraction
// of a millisecond as the program starts.
class Sine {
 public:
  Sine(double frequency, double firstTime) {
    const double w = 2 * std::numbers::pi * frequency / SAMPLE_RATE;
    const double phase = 2 * std::numbers::pi * frequency * firstTime;
    twoCosine_ = 2 * std::cos(w);
    current_ = std::sin(phase);
    previous_ = std::sin(phase - w);
  }
  double next() {
    const double value = current_;
    current_ = twoCosine_ * current_ - previous_;
    previous_ = value;
    return value;
  }

 private:
  double twoCosine_;
  double current_;
  double previous_;
};

constexpr double TimeOf(std::uint32_t index) { return static_cast<double>(index) / SAMPLE_RATE; }

// Adds a note, from its start on, to the samples (-1 ... 1): a soft attack,
// a few harmonics and an exponential decay.
void AddNote(std::vector<double>& samples, const ChimeNote& note) {
  std::uint32_t first = 0;
  while (first < SAMPLE_BYTES && TimeOf(first) < note.start) ++first;
  if (first == SAMPLE_BYTES) return;
  std::vector<Sine> harmonics;
  double harmonic = 1;
  for (std::size_t h = 0; h < std::size(HARMONIC_LEVELS); ++h, harmonic += 1)
    harmonics.emplace_back(note.frequency * harmonic, TimeOf(first) - note.start);
  const double decayStep = std::exp(-1.0 / (SAMPLE_RATE * DECAY_SECONDS));
  double decay = std::exp(-(TimeOf(first) - note.start) / DECAY_SECONDS);
  for (std::uint32_t i = first; i < SAMPLE_BYTES; ++i, decay *= decayStep) {
    const double t = TimeOf(i) - note.start;
    double wave = 0;
    for (std::size_t h = 0; h < harmonics.size(); ++h) wave += HARMONIC_LEVELS[h] * harmonics[h].next();
    samples[i] += note.level * std::min(1.0, t / ATTACK_SECONDS) * decay * wave / HARMONIC_SUM;
  }
}

// The two notes, faded out over the last FADE_OUT_SECONDS, as 8-bit samples.
std::vector<std::uint8_t> ChimeSamples() {
  std::vector<double> mixed(SAMPLE_BYTES, 0.0);
  for (const ChimeNote& note : NOTES) AddNote(mixed, note);
  std::vector<std::uint8_t> samples;
  samples.reserve(SAMPLE_BYTES);
  for (std::uint32_t i = 0; i < SAMPLE_BYTES; ++i) {
    const double remaining = static_cast<double>(SAMPLE_BYTES - i) / SAMPLE_RATE;
    const double value = mixed[i] * std::min(1.0, remaining / FADE_OUT_SECONDS);
    samples.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(SILENCE + PEAK * value, 0.0, 255.0))));
  }
  return samples;
}

}  // namespace

void RegisterSwitchSound(platform::ResourceTable& table) {
  std::vector<std::uint8_t> wave = WaveHeader();
  const std::vector<std::uint8_t> samples = ChimeSamples();
  wave.insert(wave.end(), samples.begin(), samples.end());
  table.addData("WAVE", "Sound", std::move(wave));
}
