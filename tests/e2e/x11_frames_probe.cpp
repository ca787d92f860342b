// x11_frames_probe: draws frames of points and fills on a surface, as the
// plotter and the saver's clearing draw them, sends each frame through the
// Xlib backend's image sender, and checks that the window on the X server
// then holds exactly the surface's pixels. The frames set many pixels more
// than once in other colours, among fills, and some are sent after the
// surface was drawn on again. A clear to black fills only the tiles drawn
// on since the last one, and those the server lost.
//
//   x11_frames_probe      0 when every frame matched, 1 when one did not
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/backend/x11/x11_display.h"
#include "platform/backend/x11/x11_image.h"
#include "platform/core/application_name.h"
#include "platform/core/pixel_writer.h"
#include "platform/core/surface.h"

namespace {

constexpr int WIDTH = 96;
constexpr int HEIGHT = 64;
constexpr int DRAWN_WIDTH = 64;  // the points' columns: the tiles right of them are never drawn on
constexpr int FRAMES = 8;
constexpr int POINTS_PER_FRAME = 6000;  // about one a pixel: many land on a pixel set before
constexpr int COLOUR_RUN = 97;          // points of one colour, then the next
constexpr int LOST_FRAME = 6;           // a pattern's start, whose clear must cover what the server lost
constexpr platform::Rect LOST{70, 40, 90, 60};
constexpr std::uint32_t COLOURS[] = {0x0000F8, 0x00F800, 0xF80000, 0xF8F8F8, 0x808000};

struct Lcg {
  std::uint32_t state = 2024;
  int next(int below) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
  }
};

// Points through a PixelWriter, as the plotter's tick sets them.
void DrawPoints(platform::Surface& surface, int first, int count, int frame, Lcg& random) {
  platform::PixelWriter writer(surface, surface.bounds(), 0, 0);
  for (int drawn = first; drawn < first + count;) {
    const std::size_t batch = writer.begin(static_cast<std::size_t>(first + count - drawn));
    for (std::size_t i = 0; i < batch; ++i, ++drawn) {
      const auto colour = static_cast<std::size_t>(drawn / COLOUR_RUN + frame) % std::size(COLOURS);
      writer.set(random.next(DRAWN_WIDTH), random.next(HEIGHT), COLOURS[colour]);
    }
    writer.end();
  }
}

void DrawFrame(platform::Surface& surface, int frame, Lcg& random) {
  if (frame % 3 == 0) surface.fill(surface.bounds(), 0);  // a pattern's start: all black
  DrawPoints(surface, 0, POINTS_PER_FRAME / 2, frame, random);
  if (frame % 2 == 1) surface.fill({10, 10, 40, 30}, 0x404040);  // a fill among the points
  DrawPoints(surface, POINTS_PER_FRAME / 2, POINTS_PER_FRAME - POINTS_PER_FRAME / 2, frame, random);
}

// The window's pixels on the server, against the surface's.
int Differences(Display* display, ::Window window, const platform::Surface& surface) {
  XImage* image = XGetImage(display, window, 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
  if (image == nullptr) return WIDTH * HEIGHT;
  int differ = 0;
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) differ += (XGetPixel(image, x, y) & 0xFFFFFF) != surface.pixel(x, y);
  XDestroyImage(image);
  return differ;
}

}  // namespace

int main() {
  platform::SetApplicationName("quib");
  std::string error;
  std::unique_ptr<platform::X11Display> display = platform::X11Display::Open(&error);
  if (!display) {
    std::fprintf(stderr, "x11_frames_probe: %s\n", error.c_str());
    return 2;
  }
  Display* d = display->get();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.event_mask = StructureNotifyMask;
  const ::Window window = XCreateWindow(d, display->root(), 0, 0, WIDTH, HEIGHT, 0, display->depth(), InputOutput,
                                        display->visual(), CWOverrideRedirect | CWEventMask, &attributes);
  XMapRaised(d, window);
  XEvent event;
  do XWindowEvent(d, window, StructureNotifyMask, &event);
  while (event.type != MapNotify);
  const GC gc = XCreateGC(d, window, 0, nullptr);
  platform::X11Image sender(*display, display->visual(), display->depth());

  platform::Surface surface(WIDTH, HEIGHT);
  surface.keepChangedPoints(true);  // as the Xlib window takes it
  surface.storePixelsWhenRead(true);
  platform::ChangedArea pending;
  pending.keepPoints(true);
  Lcg random;
  const platform::Surface* shownBefore = nullptr;
  int sentAsDrawing = 0;
  for (int frame = 0; frame < FRAMES; ++frame) {
    DrawFrame(surface, frame, random);
    platform::TakeChanges(surface, shownBefore, pending);
    shownBefore = &surface;
    if (frame == LOST_FRAME) {  // another client's drawing where nothing was drawn, then lost by the server
      XSetForeground(d, gc, 0xFFFFFF);
      XFillRectangle(d, window, gc, LOST.left, LOST.top, static_cast<unsigned>(LOST.width()),
                     static_cast<unsigned>(LOST.height()));
      sender.lost(LOST);
    }
    const platform::ChangedPixels* points = pending.points();
    const bool drawnOnAgain = frame % 4 == 2;  // the next frame begun before this one went out
    platform::Surface sentFrom = surface;
    if (drawnOnAgain) surface.setPixel(0, 0, 0x123456);
    if (points != nullptr) {
      sender.putDrawing(window, gc, pending);
      ++sentAsDrawing;
    } else {  // the first frame: the surface was drawn on before its changes were kept as drawing
      sender.put(window, gc, sentFrom, pending.rects());
    }
    pending.clear();
    XSync(d, False);
    const int differ = Differences(d, window, drawnOnAgain ? sentFrom : surface);
    if (differ != 0) {
      std::fprintf(stderr, "x11_frames_probe: frame %d: %d pixels differ from the surface\n", frame, differ);
      return 1;
    }
  }
  if (sentAsDrawing < FRAMES - 1) {
    std::fprintf(stderr, "x11_frames_probe: only %d frames were sent as drawing\n", sentAsDrawing);
    return 1;
  }
  std::printf("%d frames of %d points matched the surface, %d of them sent as points and fills\n", FRAMES,
              POINTS_PER_FRAME, sentAsDrawing);
  return 0;
}
