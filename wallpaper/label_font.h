// A small bitmap font for the numbers written on gallery tiles and contact
// sheets: digits, '.', ',', '-', '+', ':', 'e', '#' and blank, 5 x 7 dots.
#pragma once

#include <string>

#include "platform/core/surface.h"

constexpr int GLYPH_WIDTH = 5;
constexpr int GLYPH_HEIGHT = 7;
constexpr int GLYPH_ADVANCE = GLYPH_WIDTH + 1;

// Width in pixels of text drawn at a dot size of zoom pixels.
int LabelWidth(const std::string& text, int zoom);

// Draws text with its top left corner at (x, y), each dot zoom x zoom
// pixels, over a dark band one dot wider all round so that it reads on any
// picture. Characters the font lacks are drawn blank.
void DrawLabel(platform::Surface& picture, int x, int y, const std::string& text, int zoom, std::uint32_t rgb);
