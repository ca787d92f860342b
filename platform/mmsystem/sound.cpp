// sndPlaySound on the backend's audio. Only in-memory WAVE images are
// played: their size comes from the RIFF header, which is checked before
// anything is read past it. SND_SYNC plays asynchronously too: the program
// only ever asks for SND_ASYNC, and a sound that blocks the one thread would
// stop the drawing. A new sound replaces the one playing.
#include "platform/win16/mmsystem.h"

#include <cstdint>
#include <cstring>

#include "platform/backend/backend.h"

namespace {

constexpr std::size_t RIFF_HEADER_BYTES = 12;               // "RIFF", chunk size, "WAVE"
constexpr std::uint32_t MIN_RIFF_CHUNK_BYTES = 4 + 24 + 8;  // "WAVE", "fmt " chunk, "data" chunk header
constexpr std::uint32_t MAX_RIFF_CHUNK_BYTES = 16u << 20;   // far beyond any sound of the program

std::uint32_t ReadLittleEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// The whole image's size from its RIFF header, 0 when the header is not that of a WAVE.
std::size_t WaveImageSize(const std::uint8_t* image) {
  if (std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) return 0;
  std::uint32_t chunkBytes = ReadLittleEndian32(image + 4);
  if (chunkBytes < MIN_RIFF_CHUNK_BYTES || chunkBytes > MAX_RIFF_CHUNK_BYTES) return 0;
  return RIFF_HEADER_BYTES - 4 + chunkBytes;
}

}  // namespace

BOOL sndPlaySound(LPCSTR sound, UINT flags) {
  platform::Backend& backend = platform::CurrentBackend();
  if (sound == nullptr) {
    backend.stopSound();
    return TRUE;
  }
  if ((flags & SND_MEMORY) == 0) return FALSE;  // no sound files or system sounds here
  const auto* image = reinterpret_cast<const std::uint8_t*>(sound);
  std::size_t size = WaveImageSize(image);
  if (size == 0) return FALSE;
  return backend.playSound(image, size) ? TRUE : FALSE;
}
