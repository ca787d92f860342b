// The dialog font "ＭＳ ゴシック", found for the Japanese language (IPAGothic
// on Debian) and drawn by the installed glyph rasterizer, without
// antialiasing as on Windows 3.1. Text is CP932; it becomes a code
// point only here, per character, as glyphs are first rendered and then kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/glyph_rasterizer.h"

namespace platform {

class Painter;

// Replaces the installed rasterizer (null removes it); fonts found and opened
// before are dropped, and found and opened again through the new one on next
// use.
void InstallGlyphRasterizer(std::unique_ptr<GlyphRasterizer> rasterizer);
GlyphRasterizer* InstalledGlyphRasterizer();

constexpr int DIALOG_FONT_POINTS = 12;
constexpr int SCREEN_DPI = 96;

class Font {
 public:
  // A font of the given size from a font file; without a file, a rasterizer
  // or when the file cannot be opened (the reason in *error), the font draws
  // nothing and measures with the nominal half-width cell.
  Font(const std::string& file, int faceIndex, int points, std::string* error = nullptr);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const { return face_ != nullptr; }
  int pixelSize() const { return pixelSize_; }
  // Character height (line height) and the average character width, which
  // for this gothic face is the half-width cell (8 x 16 at 12 points).
  int height() const { return height_; }
  int averageWidth() const { return averageWidth_; }

  // Advance width of CP932 text in pixels.
  int measure(std::string_view cp932);
  // Draws CP932 text with the top left of its first cell at (x, y) in the
  // painter's client coordinates, clipped, in a surface colour.
  void draw(Painter& painter, int x, int y, std::string_view cp932, std::uint32_t rgb);

 private:
  using Glyph = GlyphImage;

  const Glyph& glyph(std::string_view character);
  Glyph render(std::string_view character) const;
  int averageLetterWidth();

  std::unique_ptr<GlyphFace> face_;
  int pixelSize_ = 0;
  int height_ = 0;
  int averageWidth_ = 0;
  std::unordered_map<std::uint16_t, Glyph> glyphs_;  // key: the character's CP932 code
};

// Finds the dialog font's file through the installed rasterizer, without
// opening it. On failure returns false with a message in *error.
bool FindDialogFont(std::string* error);
// Finds the dialog font and opens it at 12 points. On failure returns false
// with a message in *error; the program reports it and does not start.
bool LoadDialogFont(std::string* error);
// The dialog font at a template's point size (12 by default), opened on
// first use, after the deferred opening below when one waits.
Font& DialogFont(int points = DIALOG_FONT_POINTS);

// A program that opens the dialog font late (the saver, after its first
// frame) leaves open here: it runs once, when a dialog first needs the font
// or at OpenDeferredDialogFont, whichever comes first, so that no dialog is
// ever built without it. Null forgets a waiting opening.
void DeferDialogFont(std::function<void()> open);
void OpenDeferredDialogFont();

// Dialog units of a dialog font: x pixels = units x average width / 4,
// y pixels = units x height / 8.
struct DialogBaseUnits {
  int averageWidth = 8;
  int height = 16;

  int xToPixels(int units) const { return units * averageWidth / 4; }
  int yToPixels(int units) const { return units * height / 8; }
  // A template rectangle (position and size in dialog units) in pixels.
  Rect toPixels(int x, int y, int cx, int cy) const;
};
DialogBaseUnits BaseUnitsOf(const Font& font);

}  // namespace platform
