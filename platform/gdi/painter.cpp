/*
 * Moves client coordinates to surface coordinates by adding the DC's origin, then limits each
 * drawing call to clip_ before the surface is touched. Single pixels are tested with visible(),
 * while lines and outlines all go through fillRect, which cuts the rectangle down first. The clip
 * is taken from the DC once, in the constructor, so a later change to the DC's clip does not reach
 * an existing painter.
 */
#include "platform/gdi/painter.h"

namespace platform {

namespace {

std::uint32_t Mix(std::uint32_t under, std::uint32_t over, std::uint32_t alpha) {
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t u = (under >> shift) & 0xFF;
    const std::uint32_t o = (over >> shift) & 0xFF;
    // Adding 127 before dividing by 255 rounds to the nearest value: over 3, under 0, alpha 128
    // gives (384 + 127) / 255 = 2, where plain division gives 1.
    result |= ((o * alpha + u * (255 - alpha) + 127) / 255) << shift;
  }
  return result;
}

}  // namespace

Painter::Painter(DeviceContext& dc) : dc_(dc) {
  if (dc.surface != nullptr) clip_ = dc.clip.intersected(dc.surface->bounds());
}

void Painter::intersectClip(const Rect& rect) { clip_ = clip_.intersected(rect.translated(dc_.originX, dc_.originY)); }

void Painter::setPixel(int x, int y, std::uint32_t rgb) {
  const int sx = x + dc_.originX;
  const int sy = y + dc_.originY;
  if (!visible(sx, sy)) return;
  dc_.surface->setPixel(sx, sy, rgb);
}

void Painter::blendPixel(int x, int y, std::uint32_t rgb, std::uint8_t alpha) {
  if (alpha == 0) return;
  const int sx = x + dc_.originX;
  const int sy = y + dc_.originY;
  if (!visible(sx, sy)) return;
  const std::uint32_t under = dc_.surface->pixel(sx, sy);
  dc_.surface->setPixel(sx, sy, alpha == 255 ? rgb : Mix(under, rgb, alpha));
}

void Painter::fillRect(const Rect& rect, std::uint32_t rgb) {
  const Rect r = rect.translated(dc_.originX, dc_.originY).intersected(clip_);
  if (r.empty()) return;
  dc_.surface->fill(r, rgb);
}

void Painter::drawRect(const Rect& rect, std::uint32_t rgb) {
  if (rect.empty()) return;
  hline(rect.left, rect.right, rect.top, rgb);
  // Right and bottom are exclusive, so the last row inside is bottom - 1.
  hline(rect.left, rect.right, rect.bottom - 1, rgb);
  vline(rect.left, rect.top, rect.bottom, rgb);
  vline(rect.right - 1, rect.top, rect.bottom, rgb);
}

void Painter::hline(int left, int right, int y, std::uint32_t rgb) { fillRect({left, y, right, y + 1}, rgb); }

void Painter::vline(int x, int top, int bottom, std::uint32_t rgb) { fillRect({x, top, x + 1, bottom}, rgb); }

}  // namespace platform
