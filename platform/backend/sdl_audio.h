// Sound on an SDL audio device: a RIFF WAVE image is decoded, queued and
// played while the program goes on. The device is opened on first use, in
// the format of the sound; a later sound in another format reopens it. A
// device that cannot be opened or fed is tried only once: the failure is
// reported once on stderr, and every later sound is refused at once.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace platform {

class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  // Replaces whatever is playing. False, and nothing played, when the image
  // is not a WAVE SDL can decode or the audio device failed, now or before.
  bool play(const std::uint8_t* wave, std::size_t size);
  void stop();

 private:
  bool openFor(const SDL_AudioSpec& format);
  bool replaceQueue(const Uint8* samples, Uint32 length);
  void close();
  void giveUp();

  bool failed_ = false;
  bool subsystemStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec format_{};
};

}  // namespace platform
