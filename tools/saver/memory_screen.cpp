/*
 * Plots one parameter set off screen: a device context is laid over a black surface, the saver's
 * drawing runs through it, and the context is destroyed before the surface is returned.
 */
#include "tools/saver/memory_screen.h"

#include "platform/gdi/device_context.h"
#include "wallpaper/saver_picture.h"

platform::Surface RenderSaverPicture(const ParameterSet& set, int width, int height, std::int64_t points,
                                     std::atomic<std::int64_t>* pointsDone) {
  platform::Surface picture(width, height, 0);
  const HDC dc = platform::CreateDeviceContext({&picture, 0, 0, 0, picture.bounds()});
  DrawSaverPicture(dc, set, width, height, points, pointsDone);
  platform::DestroyDeviceContext(dc);
  return picture;
}
