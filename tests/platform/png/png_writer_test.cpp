/*
 * Writes parts of small surfaces with WritePng and checks the result by decoding the file with
 * libpng itself, then checks that failures return false and fill in the error text.
 */
#include "platform/png/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
namespace {

// The process id in the name keeps test processes running at the same time off each other's files.
std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("quib-png-") + std::to_string(getpid()) + name);
}

TEST(WritePng, WritesARectangleThatReadsBackPixelForPixel) {
  Surface surface(6, 5, 0x000000);
  surface.setPixel(2, 1, 0x123456);
  surface.setPixel(4, 3, 0xFFFFFF);
  const std::filesystem::path path = TempFile("rect.png");
  std::string error;
  // Right and bottom are exclusive, so this is 3 x 3 pixels, with the two coloured ones at its
  // first and last corners.
  ASSERT_TRUE(WritePng(surface, {2, 1, 5, 4}, path.string(), &error)) << error;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // Must be set before PNG_IMAGE_SIZE, which works out the buffer from it: 3 x 3 pixels of 3
  // bytes, 27 in all.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  std::filesystem::remove(path);

  ASSERT_EQ(image.width, 3u);
  ASSERT_EQ(image.height, 3u);
  EXPECT_EQ(rgb[0], 0x12);
  EXPECT_EQ(rgb[1], 0x34);
  EXPECT_EQ(rgb[2], 0x56);
  // Row 2, column 2 of the image: byte 24.
  const std::size_t last = (2 * 3 + 2) * 3;  // (4, 3) of the surface
  EXPECT_EQ(rgb[last], 0xFF);
  EXPECT_EQ(rgb[3], 0x00);
}

TEST(WritePng, ReportsAFileThatCannotBeWritten) {
  Surface surface(2, 2);
  std::string error;
  EXPECT_FALSE(WritePng(surface, "/nonexistent-dir/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
  // This rectangle shares no pixel with the 2 x 2 surface.
  EXPECT_FALSE(WritePng(surface, {5, 5, 9, 9}, TempFile("empty.png").string(), &error));
  EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
