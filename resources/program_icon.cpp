// Icon 100: the program's icon, shown by the saver window's class and the
// About box. The picture is 5000 points of the saver's map with the first
// built-in parameter set, plotted at a 32 x 32 scale in the saver's own
// colour cycle on black, one character per pixel in the 16 Windows colours.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/kernel/resources.h"
#include "program/resource_ids.h"
#include "resources/resources.h"

namespace {

constexpr int ICON_SIZE = 32;
constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000u;

struct LegendEntry {
  char key;
  std::uint32_t rgb;  // 0x00RRGGBB
};

// The 16 colours of the Windows palette, one character each.
constexpr std::array<LegendEntry, 16> LEGEND = {{
    {'.', 0x000000},  // black
    {'r', 0x800000},  // dark red
    {'g', 0x008000},  // dark green
    {'y', 0x808000},  // dark yellow
    {'b', 0x000080},  // dark blue
    {'m', 0x800080},  // dark magenta
    {'c', 0x008080},  // dark cyan
    {'s', 0xC0C0C0},  // light grey
    {'d', 0x808080},  // dark grey
    {'R', 0xFF0000},  // red
    {'G', 0x00FF00},  // green
    {'Y', 0xFFFF00},  // yellow
    {'B', 0x0000FF},  // blue
    {'M', 0xFF00FF},  // magenta
    {'C', 0x00FFFF},  // cyan
    {'W', 0xFFFFFF},  // white
}};

constexpr std::array<std::string_view, ICON_SIZE> PICTURE = {
    "................................", "................................", "................................",
    "...........c.cc..cc.c...........", "...........c..bccc..bc..........", ".......cccccccccbccccbcbc.......",
    "........bbccmmggggbmcbcbc.......", "......c.ccgggWmmmmgWgggbccc.....", ".....cccbgmmR..BB..Wmmmgbbcc....",
    ".....ccbmgmB...BB....B.mgmbc....", "...cccbmW..BBBBBBBBBBBB..gmccbc.", "...gcbgm...B.GGGGGGG.B....mgbc..",
    "...bcgm.B.BBGG.G.GGGGGBB.B.mgcc.", "..ccbgmGBBBGGG.....GGGGBBBBmgbbc", "..cccbg...BG.........GGBB..Wgccc",
    "....bmR...BG.........GGB....Wmb.", "..cccbW...BG..........GGB...gcc.", "..cbcgm.B.BG..........GGB.Bmmgbc",
    "...ccgm.BB.G..........G..BB.mgcc", "...ccbmmB.BG..........GGB.Bmmgbc", "...cbcbg...BG.........GGB...gccc",
    "...c.cbm...BGG.......GGB....Wmc.", ".....cbbW..B.GG.....GG.BB..Wgbc.", ".....ccbmgmBBBGGGG.GGGGBBBBmgccc",
    "......cbcbmB..BB.GGG.GB..B.mgcbc", "........ccgm...BBBBBBB....mmbc..", "........cbcb....B....B....gccbc.",
    "........cbcmW..BB....BB..Wmbccc.", "...........cmmcm.m..m.mmgmbc....", "...........ccbcgmggWgmmgcbbc....",
    "...........c.cbbccbmcgcbc.c.....", "..............cccbcccbcbb.......",
};

constexpr bool InLegend(char key) {
  for (const LegendEntry& entry : LEGEND) {
    if (entry.key == key) return true;
  }
  return false;
}

constexpr bool PictureIsWellFormed() {
  for (std::string_view row : PICTURE) {
    if (row.size() != ICON_SIZE) return false;
    for (char key : row) {
      if (!InLegend(key)) return false;
    }
  }
  return true;
}

static_assert(PictureIsWellFormed(), "every row has 32 pixels, each a colour of the legend");

constexpr std::uint32_t PixelOf(char key) {
  for (const LegendEntry& entry : LEGEND) {
    if (entry.key == key) return OPAQUE_ALPHA | entry.rgb;
  }
  return OPAQUE_ALPHA;
}

}  // namespace

void RegisterProgramIcon(platform::ResourceTable& table) {
  platform::IconImage icon;
  icon.width = ICON_SIZE;
  icon.height = ICON_SIZE;
  icon.pixels.reserve(ICON_SIZE * ICON_SIZE);
  for (std::string_view row : PICTURE) {
    for (char key : row) icon.pixels.push_back(PixelOf(key));
  }
  table.addIcon(IDI_PROGRAM, std::move(icon));
}
