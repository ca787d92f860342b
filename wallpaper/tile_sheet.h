// Sheets of tiles: pictures of equal size in rows, each with its label in
// the lower left corner (the gallery's set numbers, the explorer's four
// numbers of a set).
#pragma once

#include <string>
#include <vector>

#include "platform/core/surface.h"

struct Tile {
  platform::Surface picture;
  std::string label;
};

// The tiles left to right, top to bottom, columns to a row, with thin dark
// gaps between them. All tiles have the size of the first.
platform::Surface ComposeSheet(const std::vector<Tile>& tiles, int columns);
