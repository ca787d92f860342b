// Unit and flow tests never touch the desktop: SDL uses its dummy video and
// audio drivers unless the environment chose others.
#include <cstdlib>

namespace {

const bool driversChosen = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
