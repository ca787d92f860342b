// For tests: small RIFF WAVE images in memory, as the program's sounds are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::testing {

// An 8-bit mono 22050 Hz PCM WAVE image with `samples` bytes of silence.
inline std::vector<std::uint8_t> WaveImage(std::uint32_t samples) {
  std::vector<std::uint8_t> w;
  auto append = [&w](const char* text) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(text[i]));
  };
  auto appendLittleEndian = [&w](std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) w.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  append("RIFF");
  appendLittleEndian(0, 4);  // filled below
  append("WAVE");
  append("fmt ");
  appendLittleEndian(16, 4);
  appendLittleEndian(1, 2);  // PCM
  appendLittleEndian(1, 2);  // one channel
  appendLittleEndian(22050, 4);
  appendLittleEndian(22050, 4);  // bytes per second
  appendLittleEndian(1, 2);      // block align
  appendLittleEndian(8, 2);      // bits per sample
  append("data");
  appendLittleEndian(samples, 4);
  w.insert(w.end(), samples, 0x80);
  const auto riffSize = static_cast<std::uint32_t>(w.size() - 8);
  for (int i = 0; i < 4; ++i) w[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riffSize >> (8 * i));
  return w;
}

}  // namespace platform::testing
