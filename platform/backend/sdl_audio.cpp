/*
 * Plays one sound at a time through SDL's audio queue. Each play decodes the image, makes sure a
 * device of that format is open, swaps the queue's content and unpauses. A device failure ends in
 * giveUp, after which play refuses at once.
 */
#include "platform/backend/sdl_audio.h"

#include <cstdio>

namespace platform {

namespace {

constexpr int UNPAUSE = 0;

bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

}  // namespace

SdlAudio::~SdlAudio() {
  close();
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::play(const std::uint8_t* wave, std::size_t size) {
  if (failed_ || size > static_cast<std::size_t>(SDL_MAX_SINT32)) return false;
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = SDL_RWFromConstMem(wave, static_cast<int>(size));
  // The 1 makes SDL close the source even when decoding fails. An image that cannot be decoded
  // does not set failed_, so later sounds are still tried.
  if (!source || !SDL_LoadWAV_RW(source, 1, &format, &samples, &length)) return false;
  const bool queued = openFor(format) && replaceQueue(samples, length);
  if (!queued) giveUp();
  SDL_FreeWAV(samples);
  // SDL opens devices paused; on one already running this changes nothing.
  if (queued) SDL_PauseAudioDevice(device_, UNPAUSE);
  return queued;
}

bool SdlAudio::replaceQueue(const Uint8* samples, Uint32 length) {
  SDL_ClearQueuedAudio(device_);
  return SDL_QueueAudio(device_, samples, length) == 0;
}

void SdlAudio::stop() {
  if (device_) SDL_ClearQueuedAudio(device_);
}

bool SdlAudio::openFor(const SDL_AudioSpec& format) {
  if (device_ && SameFormat(format_, format)) return true;
  close();
  if (!subsystemStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemStarted_ = true;
  }
  SDL_AudioSpec wanted = format;
  // SDL_QueueAudio works only on a device opened without a callback.
  wanted.callback = nullptr;  // samples are queued
  wanted.userdata = nullptr;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);  // SDL converts to the device's format
  if (device_) format_ = format;
  return device_ != 0;
}

// Trying again on every sound would cost each time what failing cost once
// (audio libraries report their own errors too), for the same result.
void SdlAudio::giveUp() {
  // The error is read before the shutdown calls below, which could replace it.
  std::fprintf(stderr, "quib: no sound: %s\n", SDL_GetError());
  failed_ = true;
  close();
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
}

void SdlAudio::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  // Zero marks the device as closed, so the destructor can call this again after giveUp.
  device_ = 0;
}

}  // namespace platform
