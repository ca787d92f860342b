// The picture of an icon: what an icon resource holds, what DrawIcon draws
// and what a backend shows as a window's icon on the desktop.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct IconImage {
  int width = 32;
  int height = 32;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, alpha 0 transparent, row by row
};

}  // namespace platform
