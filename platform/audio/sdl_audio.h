// Sound on an SDL audio device, for every backend: a RIFF WAVE image is
// decoded, queued and played while the program goes on. Only SDL's audio
// subsystem is used, never its video. The device is opened on first use, in
// the format of the sound; a later sound in another format reopens it. A
// device that cannot be opened or fed is tried only once: the failure is
// reported once on stderr, and every later sound is refused at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/sound.h"

namespace platform {

class SdlAudio final : public Sound {
 public:
  SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  // Replaces whatever is playing. False, and nothing played, when the image
  // is not a WAVE SDL can decode or the audio device failed, now or before.
  bool play(const std::uint8_t* wave, std::size_t size) override;
  void stop() override;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace platform
