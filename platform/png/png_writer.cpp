/*
 * Clips the requested rectangle to the surface, copies its pixels into a tightly packed RGB buffer
 * and has libpng's simplified API write that buffer to the file. Failures end in Fail(), which
 * fills the optional message and gives the false to return.
 */
#include "platform/png/png_writer.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr int BYTES_PER_PIXEL = 3;

bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

std::vector<std::uint8_t> RgbBytes(const Surface& surface, const Rect& r) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(r.width()) * r.height() * BYTES_PER_PIXEL);
  for (int y = r.top; y < r.bottom; ++y) {
    const std::uint32_t* row = surface.row(y);
    for (int x = r.left; x < r.right; ++x) {
      // Red, green and blue come from bits 16-23, 8-15 and 0-7, and the top byte is dropped:
      // 0x00FF8040 becomes FF 80 40.
      bytes.push_back(static_cast<std::uint8_t>(row[x] >> 16));
      bytes.push_back(static_cast<std::uint8_t>(row[x] >> 8));
      bytes.push_back(static_cast<std::uint8_t>(row[x]));
    }
  }
  return bytes;
}

}  // namespace

bool WritePng(const Surface& surface, const Rect& rect, const std::string& path, std::string* error) {
  // RgbBytes() does no bounds checks, so its row and column indexes depend on this clipping.
  const Rect r = rect.intersected(surface.bounds());
  if (r.empty()) return Fail(error, "cannot write " + path + ": the picture is empty");
  const std::vector<std::uint8_t> bytes = RgbBytes(surface, r);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(r.width());
  image.height = static_cast<png_uint_32>(r.height());
  image.format = PNG_FORMAT_RGB;
  // The row stride must match the unpadded buffer: 10 pixels take 30 bytes.
  if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), r.width() * BYTES_PER_PIXEL, nullptr)) {
    const std::string reason = image.message[0] != '\0' ? image.message : "unknown error";
    png_image_free(&image);
    return Fail(error, "cannot write " + path + ": " + reason);
  }
  return true;
}

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
  return WritePng(surface, surface.bounds(), path, error);
}

}  // namespace platform
