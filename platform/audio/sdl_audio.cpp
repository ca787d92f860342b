#include "platform/audio/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

#include "platform/core/application_name.h"

namespace platform {

namespace {

constexpr int UNPAUSE = 0;

bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes lines of its own on stderr when it finds no device, and SDL
// then tries it; the program says once itself that there is no sound. The
// handler is replaced in the ALSA library SDL was linked with, when it is
// loaded (an SDL that loads ALSA itself later keeps ALSA's own).
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaMessage);
  dlclose(alsa);  // drops only the reference this call took
}

}  // namespace

struct SdlAudio::Device {
  bool failed = false;
  bool subsystemStarted = false;
  SDL_AudioDeviceID id = 0;
  SDL_AudioSpec format{};

  ~Device() {
    close();
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool openFor(const SDL_AudioSpec& wantedFormat) {
    if (id && SameFormat(format, wantedFormat)) return true;
    close();
    if (!subsystemStarted) {
      QuietAlsa();
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
      subsystemStarted = true;
    }
    SDL_AudioSpec wanted = wantedFormat;
    wanted.callback = nullptr;  // samples are queued
    wanted.userdata = nullptr;
    id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);  // SDL converts to the device's format
    if (id) format = wantedFormat;
    return id != 0;
  }

  bool replaceQueue(const Uint8* samples, Uint32 length) {
    SDL_ClearQueuedAudio(id);
    return SDL_QueueAudio(id, samples, length) == 0;
  }

  // Trying again on every sound would cost each time what failing cost once
  // (audio libraries report their own errors too), for the same result.
  void giveUp() {
    std::fprintf(stderr, "%s: no sound: %s\n", ApplicationName().c_str(), SDL_GetError());
    failed = true;
    close();
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted = false;
  }

  void close() {
    if (!id) return;
    SDL_CloseAudioDevice(id);
    id = 0;
  }
};

SdlAudio::SdlAudio() : device_(std::make_unique<Device>()) {}

SdlAudio::~SdlAudio() = default;

bool SdlAudio::play(const std::uint8_t* wave, std::size_t size) {
  if (device_->failed || size > static_cast<std::size_t>(SDL_MAX_SINT32)) return false;
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = SDL_RWFromConstMem(wave, static_cast<int>(size));
  if (!source || !SDL_LoadWAV_RW(source, 1, &format, &samples, &length)) return false;
  const bool queued = device_->openFor(format) && device_->replaceQueue(samples, length);
  if (!queued) device_->giveUp();
  SDL_FreeWAV(samples);
  if (queued) SDL_PauseAudioDevice(device_->id, UNPAUSE);
  return queued;
}

void SdlAudio::stop() {
  if (device_->id) SDL_ClearQueuedAudio(device_->id);
}

}  // namespace platform
