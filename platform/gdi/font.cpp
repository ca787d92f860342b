/*
 * Finds, opens and keeps the dialog font at each requested size, and measures and draws CP932 text
 * with it. The rasterizer, the result of the file search and the opened fonts share one
 * process-wide record, which installing another rasterizer resets. A request by point size first
 * runs a waiting deferred opening, then searches for the file if that has not been done, and opens
 * the size if it is not kept yet. Text is cut into characters, each rendered on first use and then
 * taken from the font's own glyph cache.
 */
#include "platform/gdi/font.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/cp932.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/text_layout.h"

namespace platform {

namespace {

constexpr const char* DIALOG_FONT_FAMILY = "ＭＳ ゴシック";  // UTF-8
constexpr const char* DIALOG_FONT_LANGUAGE = "ja";
constexpr int POINTS_PER_INCH = 72;
constexpr int MIN_POINTS = 4;  // template sizes outside this range are clamped
constexpr int MAX_POINTS = 72;
constexpr const char* NO_RASTERIZER = "no glyph rasterizer is installed";
constexpr std::string_view AVERAGE_SAMPLE = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The bytes 0x82 0xA0 give the key 0x82A0, while a single byte stays below 0x100. The character
// must not be empty.
std::uint16_t CharacterKey(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return first;
  return static_cast<std::uint16_t>((first << 8) | static_cast<unsigned char>(character[1]));
}

// The first code point of UTF-8 text (the converter's output is well formed).
char32_t FirstCodePoint(std::string_view utf8) {
  if (utf8.empty()) return U'\uFFFD';
  const auto lead = static_cast<unsigned char>(utf8[0]);
  int length = 1;
  char32_t code = lead;
  // The lead byte gives the length and the top bits, and each further byte adds six. E3 81 82
  // starts with 3, becomes 0xC1 and ends as U+3042.
  if (lead >= 0xF0)
    length = 4, code = lead & 0x07;
  else if (lead >= 0xE0)
    length = 3, code = lead & 0x0F;
  else if (lead >= 0xC0)
    length = 2, code = lead & 0x1F;
  if (static_cast<int>(utf8.size()) < length) return U'\uFFFD';
  for (int i = 1; i < length; ++i)
    code = (code << 6) | (static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]) & 0x3F);
  return code;
}

// Adding half the divisor rounds to the nearest pixel: 11 points are 1092 / 72 = 15, where plain
// division of 1056 would give 14.
int PixelsOfPoints(int points) { return (points * SCREEN_DPI + POINTS_PER_INCH / 2) / POINTS_PER_INCH; }

struct DialogFonts {
  std::unique_ptr<GlyphRasterizer> rasterizer;
  // Set even when the search finds nothing, so a failed search is not repeated until another
  // rasterizer is installed.
  bool searched = false;
  std::optional<FontFile> file;
  std::map<int, std::unique_ptr<Font>> bySize;  // key: points
  std::function<void()> deferredOpen;
};

DialogFonts& Fonts() {
  static DialogFonts fonts;
  return fonts;
}

const std::optional<FontFile>& DialogFontFile() {
  DialogFonts& fonts = Fonts();
  if (!fonts.searched) {
    fonts.searched = true;
    if (fonts.rasterizer) fonts.file = fonts.rasterizer->find(DIALOG_FONT_FAMILY, DIALOG_FONT_LANGUAGE);
  }
  return fonts.file;
}

}  // namespace

void InstallGlyphRasterizer(std::unique_ptr<GlyphRasterizer> rasterizer) {
  DialogFonts& fonts = Fonts();
  // The opened faces go before the rasterizer that made them is replaced. References from
  // DialogFont end here too.
  fonts.bySize.clear();
  fonts.searched = false;
  fonts.file.reset();
  fonts.rasterizer = std::move(rasterizer);
}

GlyphRasterizer* InstalledGlyphRasterizer() { return Fonts().rasterizer.get(); }

Font::Font(const std::string& file, int faceIndex, int points, std::string* error) {
  // The nominal metrics are set first, so that each early return below leaves a font that can
  // still measure: 12 points give 16 pixels high and 8 wide.
  pixelSize_ = PixelsOfPoints(points);
  height_ = pixelSize_;
  averageWidth_ = pixelSize_ / 2;
  GlyphRasterizer* rasterizer = InstalledGlyphRasterizer();
  if (rasterizer == nullptr) {
    if (error != nullptr) *error = NO_RASTERIZER;
    return;
  }
  if (file.empty()) return;
  face_ = rasterizer->open(file, faceIndex, points, SCREEN_DPI, error);
  if (face_ == nullptr) return;
  height_ = face_->lineHeight();
  // This measures through the opened face, so face_ must be set by now. It also leaves the
  // sample's letters in the glyph cache.
  averageWidth_ = averageLetterWidth();
}

int Font::averageLetterWidth() {
  const int total = measure(AVERAGE_SAMPLE);
  const int count = static_cast<int>(AVERAGE_SAMPLE.size());
  // Rounded to the nearest pixel: a total of 400 over the 52 letters gives 426 / 52 = 8.
  return (total + count / 2) / count;
}

int Font::measure(std::string_view cp932) {
  int width = 0;
  for (std::size_t i = 0; i < cp932.size();) {
    const std::size_t bytes = Cp932CharacterBytes(cp932.substr(i));
    width += glyph(cp932.substr(i, bytes)).advance;
    i += bytes;
  }
  return width;
}

void Font::draw(Painter& painter, int x, int y, std::string_view cp932, std::uint32_t rgb) {
  const Rect clip = painter.clip();
  // Text wholly above or below the clip is dropped before any glyph is rendered; the loop also
  // ends once x reaches the right edge.
  if (y >= clip.bottom || y + height_ <= clip.top) return;
  for (std::size_t i = 0; i < cp932.size() && x < clip.right;) {
    const std::size_t bytes = Cp932CharacterBytes(cp932.substr(i));
    const Glyph& g = glyph(cp932.substr(i, bytes));
    for (int row = 0; row < g.height; ++row) {
      for (int column = 0; column < g.width; ++column) {
        painter.blendPixel(x + column, y + row, rgb, g.coverage[static_cast<std::size_t>(row * g.width + column)]);
      }
    }
    x += g.advance;
    i += bytes;
  }
}

// The returned reference outlives later insertions, since an unordered_map does not move its
// elements when it grows.
const Font::Glyph& Font::glyph(std::string_view character) {
  const std::uint16_t key = CharacterKey(character);
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) found = glyphs_.emplace(key, render(character)).first;
  return found->second;
}

Font::Glyph Font::render(std::string_view character) const {
  Glyph g;
  if (face_ == nullptr) {
    // One half-width cell for each byte, so a two-byte character is two cells wide, 16 pixels at
    // 12 points. The glyph has no coverage to draw.
    g.advance = averageWidth_ * static_cast<int>(character.size());
    return g;
  }
  return face_->render(FirstCodePoint(Cp932ToUtf8(character)));
}

bool FindDialogFont(std::string* error) {
  if (InstalledGlyphRasterizer() == nullptr) {
    if (error != nullptr) *error = NO_RASTERIZER;
    return false;
  }
  if (DialogFontFile()) return true;
  if (error != nullptr) {
    *error =
        "no Japanese font found through fontconfig for the dialog font \"ＭＳ ゴシック\" "
        "(install the package fonts-ipafont-gothic)";
  }
  return false;
}

bool LoadDialogFont(std::string* error) {
  if (!FindDialogFont(error)) return false;
  const std::optional<FontFile>& file = DialogFontFile();
  auto font = std::make_unique<Font>(file->path, file->faceIndex, DIALOG_FONT_POINTS, error);
  // A font that failed to open is not kept, so an entry already held for this size stays.
  if (!font->loaded()) return false;
  Fonts().bySize[DIALOG_FONT_POINTS] = std::move(font);
  return true;
}

void DeferDialogFont(std::function<void()> open) { Fonts().deferredOpen = std::move(open); }

void OpenDeferredDialogFont() {
  std::function<void()> open;
  open.swap(Fonts().deferredOpen);  // once: the opening itself may ask for the font
  if (open) open();
}

Font& DialogFont(int points) {
  OpenDeferredDialogFont();
  // Clamping comes before the look-up, so that 1 and 4 points share one entry.
  points = std::clamp(points, MIN_POINTS, MAX_POINTS);
  DialogFonts& fonts = Fonts();
  auto found = fonts.bySize.find(points);
  if (found == fonts.bySize.end()) {
    const std::optional<FontFile>& file = DialogFontFile();
    // Without a file the font gets an empty path, opens no face and is kept like the others, so
    // callers get a usable reference either way.
    auto font = std::make_unique<Font>(file ? file->path : std::string(), file ? file->faceIndex : 0, points);
    found = fonts.bySize.emplace(points, std::move(font)).first;
  }
  return *found->second;
}

Rect DialogBaseUnits::toPixels(int x, int y, int cx, int cy) const {
  const int left = xToPixels(x);
  const int top = yToPixels(y);
  // The size is converted apart from the position, so equal sizes stay equal wherever they stand.
  // With an average width of 7, x = 1 and cx = 1 give 1 to 2, although 2 units alone would be 3
  // pixels.
  return {left, top, left + xToPixels(cx), top + yToPixels(cy)};
}

DialogBaseUnits BaseUnitsOf(const Font& font) { return {font.averageWidth(), font.height()}; }

}  // namespace platform
