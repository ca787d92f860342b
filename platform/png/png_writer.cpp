/*
 * Encodes the pixels of a surface with libpng's simplified write interface. The overloads lead
 * into one another: the whole-surface form calls the path form, which opens the file and calls the
 * stream form, where clipping, conversion and encoding take place. Whoever opened the stream
 * closes it.
 */
#include "platform/png/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr int BYTES_PER_PIXEL = 3;

// Returns false so that a caller can report and fail in one statement; error may be null.
bool Fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

// Packs the rows without padding, red first: the pixel 0x00123456 becomes the bytes 12 34 56
// (hex), and its top byte is dropped. The rows are read unchecked here, so r must already be
// clipped to the surface.
std::vector<std::uint8_t> RgbBytes(const Surface& surface, const Rect& r) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height()) * BYTES_PER_PIXEL);
  for (int y = r.top; y < r.bottom; ++y) {
    const std::uint32_t* row = surface.row(y);
    for (int x = r.left; x < r.right; ++x) {
      bytes.push_back(static_cast<std::uint8_t>(row[x] >> 16));
      bytes.push_back(static_cast<std::uint8_t>(row[x] >> 8));
      bytes.push_back(static_cast<std::uint8_t>(row[x]));
    }
  }
  return bytes;
}

}  // namespace

bool WritePng(const Surface& surface, const Rect& rect, std::FILE* stream, const std::string& name,
              std::string* error) {
  const Rect r = rect.intersected(surface.bounds());
  if (r.empty()) return Fail(error, "cannot write " + name + ": the picture is empty");
  const std::vector<std::uint8_t> bytes = RgbBytes(surface, r);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(r.width());
  image.height = static_cast<png_uint_32>(r.height());
  image.format = PNG_FORMAT_RGB;
  // Cleared so that a value left by an earlier call is not reported as the reason for this
  // failure.
  errno = 0;
  const bool encoded =
      png_image_write_to_stdio(&image, stream, 0, bytes.data(), r.width() * BYTES_PER_PIXEL, nullptr) != 0;
  // What the stream still buffers may fail only now.
  const bool flushed = std::fflush(stream) == 0 && std::ferror(stream) == 0;
  if (encoded && flushed) return true;
  // Taken before further calls can change errno; EIO stands in when the failure left none.
  const int writeError = errno != 0 ? errno : EIO;
  // A failed flush is explained by the system's error, a failure of the encoding alone by libpng's
  // message.
  const std::string reason = !flushed                   ? std::strerror(writeError)
                             : image.message[0] != '\0' ? image.message
                                                        : "unknown error";
  png_image_free(&image);
  return Fail(error, "cannot write " + name + ": " + reason);
}

bool WritePng(const Surface& surface, const Rect& rect, const std::string& path, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return Fail(error, "cannot write " + path + ": " + std::strerror(errno));
  bool written = WritePng(surface, rect, file, path, error);
  // Closing can fail too, but an earlier failure keeps its own message.
  if (std::fclose(file) != 0 && written) written = Fail(error, "cannot write " + path + ": " + std::strerror(errno));
  // Opening has already truncated whatever was at path, so what would stay behind is a partial
  // picture.
  if (!written) std::remove(path.c_str());
  return written;
}

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
  return WritePng(surface, surface.bounds(), path, error);
}

}  // namespace platform
