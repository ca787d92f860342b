// Unit and flow tests never touch the desktop: SDL uses its dummy video and
// audio drivers unless the environment chose others, and finds no session
// bus, whatever the session has. Where DISPLAY is set and no bus runs, the
// D-Bus library would otherwise try to start one through the X server, and
// what that leaves allocated fails the leak check.
#include <cstdlib>

namespace {

constexpr const char* NO_SESSION_BUS = "unix:path=/nonexistent/quib-tests/bus";

const bool driversChosen = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("DBUS_SESSION_BUS_ADDRESS", NO_SESSION_BUS, 1);
  return true;
}();

}  // namespace
