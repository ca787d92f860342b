/*
 * Puts off opening the SDL module until the first sound is played, then forwards to the Sound it
 * creates. Without a module, play() answers false.
 */
#include "platform/sdl_module/sdl_module_sound.h"

#include <cstdio>
#include <string>

#include "platform/core/application_name.h"
#include "platform/sdl_module/sdl_module.h"

namespace platform {

namespace {

class SdlModuleSound final : public Sound {
 public:
  bool play(const std::uint8_t* wave, std::size_t size) override {
    if (!opened_) open();
    return sound_ && sound_->play(wave, size);
  }

  void stop() override {
    // Stopping before anything was played does not load the module.
    if (sound_) sound_->stop();
  }

 private:
  void open() {
    // Set before the attempt, so a failure is printed once and not retried at every play().
    opened_ = true;
    std::string error;
    const SdlModule* module = OpenSdlModule(&error);
    if (module == nullptr) {
      std::fprintf(stderr, "%s: no sound: %s\n", ApplicationName().c_str(), error.c_str());
      return;
    }
    sound_ = module->createSound();
  }

  bool opened_ = false;
  std::unique_ptr<Sound> sound_;
};

}  // namespace

std::unique_ptr<Sound> CreateSdlModuleSound() { return std::make_unique<SdlModuleSound>(); }

}  // namespace platform
