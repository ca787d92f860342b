/*
 * Lays tiles out on a grid and draws each label over its picture. The first tile sets the cell
 * size, and neighbouring cells share the gap between them. Each picture is copied before its label
 * is drawn, as the copy would otherwise cover the text.
 */
#include "wallpaper/tile_sheet.h"

#include <algorithm>

#include "wallpaper/label_font.h"

namespace {

constexpr int GAP = 4;
constexpr std::uint32_t GAP_COLOUR = 0x202020;
constexpr std::uint32_t LABEL_COLOUR = 0xF0F0F0;
constexpr int LABEL_MARGIN = 6;
// Labels are drawn with dots of 2 x 2 pixels where they fit, else of 1.
constexpr int LARGE_ZOOM = 2;

// Nothing is clipped here, so from must fit inside to at the given offset.
void Blit(const platform::Surface& from, platform::Surface& to, int left, int top) {
  for (int y = 0; y < from.height(); ++y) std::copy(from.row(y), from.row(y) + from.width(), to.row(top + y) + left);
}

}  // namespace

platform::Surface ComposeSheet(const std::vector<Tile>& tiles, int columns) {
  if (tiles.empty()) return {};
  const int tileWidth = tiles.front().picture.width();
  const int tileHeight = tiles.front().picture.height();
  columns = std::clamp(columns, 1, static_cast<int>(tiles.size()));
  // Rounds up, so a part-filled last row counts: 5 tiles in 2 columns give 6 / 2 = 3 rows.
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  platform::Surface sheet(columns * tileWidth + (columns + 1) * GAP, rows * tileHeight + (rows + 1) * GAP, GAP_COLOUR);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const int left = GAP + static_cast<int>(i) % columns * (tileWidth + GAP);
    const int top = GAP + static_cast<int>(i) / columns * (tileHeight + GAP);
    Blit(tiles[i].picture, sheet, left, top);
    const int zoom = LabelWidth(tiles[i].label, LARGE_ZOOM) + 2 * LABEL_MARGIN <= tileWidth ? LARGE_ZOOM : 1;
    const int labelTop = top + tileHeight - LABEL_MARGIN - GLYPH_HEIGHT * zoom;
    DrawLabel(sheet, left + LABEL_MARGIN, labelTop, tiles[i].label, zoom, LABEL_COLOUR);
  }
  return sheet;
}
