// What a backend plays the program's sounds with: a RIFF WAVE image played
// while the program goes on, a new sound replacing the one playing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

class Sound {
 public:
  virtual ~Sound() = default;
  // False, and nothing played, when the image cannot be played here.
  virtual bool play(const std::uint8_t* wave, std::size_t size) = 0;
  virtual void stop() = 0;
};

}  // namespace platform
