// The system icons that LoadIcon(0, IDI_...) gives, 32 x 32, drawn as
// pictures: one character per pixel, '.' transparent.
#include "platform/gdi/system_icons.h"

#include <array>
#include <string_view>

#include "platform/win16/user.h"

namespace platform {

namespace {

// Both the number of rows in a Picture and the width of the finished image. The array type rejects
// a picture with more than 32 rows, but nothing checks the length of a row: it must be 32
// characters, because ImageOf strings the rows together and a short one would pull all later
// pixels to the left.
constexpr int SIZE = 32;
using Picture = std::array<std::string_view, SIZE>;

// Ties a picture character to its pixel value. The top byte of argb is the alpha and the rest the
// colour, as DrawIcon splits them: 0xFFFFFF00 becomes alpha 255 and colour 0xFFFF00.
struct Ink {
  char key;
  std::uint32_t argb;
};

// The alphas here are either 0 or 255, so blendPixel skips a pixel or replaces it and these icons
// have hard edges. A new letter needs a larger array count as well as its own entry.
constexpr std::array<Ink, 6> INKS = {{
    {'.', 0x00000000},  // transparent
    {'K', 0xFF000000},  // black
    {'W', 0xFFFFFFFF},  // white
    {'R', 0xFFFF0000},  // red
    {'Y', 0xFFFFFF00},  // yellow
    {'B', 0xFF0000FF},  // blue
}};

// IDI_HAND: a red stop sign with a white rim and "STOP".
constexpr Picture STOP = {
    "................................", ".........KKKKKKKKKKKKKK.........", "........KWWWWWWWWWWWWWWK........",
    ".......KWWRRRRRRRRRRRRWWK.......", "......KWWRRRRRRRRRRRRRRWWK......", ".....KWWRRRRRRRRRRRRRRRRWWK.....",
    "....KWWRRRRRRRRRRRRRRRRRRWWK....", "...KWWRRRRRRRRRRRRRRRRRRRRWWK...", "..KWWRRRRRRRRRRRRRRRRRRRRRRWWK..",
    ".KWWRRRRRRRRRRRRRRRRRRRRRRRRWWK.", ".KWRRRRRRRRRRRRRRRRRRRRRRRRRRWK.", ".KWRRRRRRRRRRRRRRRRRRRRRRRRRRWK.",
    ".KWRWWWWWRWWWWWWRWWWWWRWWWWWRWK.", ".KWRWWRRRRRRWWRRRWWRWWRWWRWWRWK.", ".KWRWWRRRRRRWWRRRWWRWWRWWRWWRWK.",
    ".KWRWWWWWRRRWWRRRWWRWWRWWWWWRWK.", ".KWRRRRWWRRRWWRRRWWRWWRWWRRRRWK.", ".KWRRRRWWRRRWWRRRWWRWWRWWRRRRWK.",
    ".KWRWWWWWRRRWWRRRWWWWWRWWRRRRWK.", ".KWRRRRRRRRRRRRRRRRRRRRRRRRRRWK.", ".KWRRRRRRRRRRRRRRRRRRRRRRRRRRWK.",
    ".KWRRRRRRRRRRRRRRRRRRRRRRRRRRWK.", ".KWWRRRRRRRRRRRRRRRRRRRRRRRRWWK.", "..KWWRRRRRRRRRRRRRRRRRRRRRRWWK..",
    "...KWWRRRRRRRRRRRRRRRRRRRRWWK...", "....KWWRRRRRRRRRRRRRRRRRRWWK....", ".....KWWRRRRRRRRRRRRRRRRWWK.....",
    "......KWWRRRRRRRRRRRRRRWWK......", ".......KWWRRRRRRRRRRRRWWK.......", "........KWWWWWWWWWWWWWWK........",
    ".........KKKKKKKKKKKKKK.........", "................................",
};

// IDI_EXCLAMATION: a black "!" on a yellow disc.
constexpr Picture EXCLAMATION = {
    "................................", "................................", "...........KKKKKKKKKK...........",
    ".........KKYYYYYYYYYYKK.........", ".......KKYYYYYYYYYYYYYYKK.......", "......KKYYYYYYYYYYYYYYYYKK......",
    ".....KYYYYYYYYYYYYYYYYYYYYK.....", "....KKYYYYYYYYYYYYYYYYYYYYKK....", "....KYYYYYYYYYYKKYYYYYYYYYYK....",
    "...KYYYYYYYYYYKKKKYYYYYYYYYYK...", "...KYYYYYYYYYYKKKKYYYYYYYYYYK...", "..KYYYYYYYYYYYKKKKYYYYYYYYYYYK..",
    "..KYYYYYYYYYYYKKKKYYYYYYYYYYYK..", "..KYYYYYYYYYYYYKKYYYYYYYYYYYYK..", "..KYYYYYYYYYYYYKKYYYYYYYYYYYYK..",
    "..KYYYYYYYYYYYYKKYYYYYYYYYYYYK..", "..KYYYYYYYYYYYYKKYYYYYYYYYYYYK..", "..KYYYYYYYYYYYYYYYYYYYYYYYYYYK..",
    "..KYYYYYYYYYYYYYYYYYYYYYYYYYYK..", "..KYYYYYYYYYYYYKKYYYYYYYYYYYYK..", "..KYYYYYYYYYYYKKKKYYYYYYYYYYYK..",
    "...KYYYYYYYYYYYKKYYYYYYYYYYYK...", "...KYYYYYYYYYYYYYYYYYYYYYYYYK...", "....KYYYYYYYYYYYYYYYYYYYYYYK....",
    "....KKYYYYYYYYYYYYYYYYYYYYKK....", ".....KYYYYYYYYYYYYYYYYYYYYK.....", "......KKYYYYYYYYYYYYYYYYKK......",
    ".......KKYYYYYYYYYYYYYYKK.......", ".........KKYYYYYYYYYYKK.........", "...........KKKKKKKKKK...........",
    "................................", "................................",
};

// IDI_ASTERISK: a white "i" on a blue disc.
constexpr Picture INFORMATION = {
    "................................", "................................", "...........KKKKKKKKKK...........",
    ".........KKBBBBBBBBBBKK.........", ".......KKBBBBBBBBBBBBBBKK.......", "......KKBBBBBBBBBBBBBBBBKK......",
    ".....KBBBBBBBBBBBBBBBBBBBBK.....", "....KKBBBBBBBBBBBBBBBBBBBBKK....", "....KBBBBBBBBBBBBBBBBBBBBBBK....",
    "...KBBBBBBBBBBBWWBBBBBBBBBBBK...", "...KBBBBBBBBBBBWWBBBBBBBBBBBK...", "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..",
    "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..", "..KBBBBBBBBBBWWWWBBBBBBBBBBBBK..", "..KBBBBBBBBBBBBWWBBBBBBBBBBBBK..",
    "..KBBBBBBBBBBBBWWBBBBBBBBBBBBK..", "..KBBBBBBBBBBBBWWBBBBBBBBBBBBK..", "..KBBBBBBBBBBBBWWBBBBBBBBBBBBK..",
    "..KBBBBBBBBBBBBWWBBBBBBBBBBBBK..", "..KBBBBBBBBBBBBWWBBBBBBBBBBBBK..", "..KBBBBBBBBBBWWWWWWBBBBBBBBBBK..",
    "...KBBBBBBBBBBBBBBBBBBBBBBBBK...", "...KBBBBBBBBBBBBBBBBBBBBBBBBK...", "....KBBBBBBBBBBBBBBBBBBBBBBK....",
    "....KKBBBBBBBBBBBBBBBBBBBBKK....", ".....KBBBBBBBBBBBBBBBBBBBBK.....", "......KKBBBBBBBBBBBBBBBBKK......",
    ".......KKBBBBBBBBBBBBBBKK.......", ".........KKBBBBBBBBBBKK.........", "...........KKKKKKKKKK...........",
    "................................", "................................",
};

// IDI_QUESTION: a blue "?" on a white disc.
constexpr Picture QUESTION = {
    "................................", "................................", "...........KKKKKKKKKK...........",
    ".........KKWWWWWWWWWWKK.........", ".......KKWWWWWWWWWWWWWWKK.......", "......KKWWWWWWWWWWWWWWWWKK......",
    ".....KWWWWWWWWWWWWWWWWWWWWK.....", "....KKWWWWWWWWWWWWWWWWWWWWKK....", "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "...KWWWWWWWWWWBBBBWWWWWWWWWWK...", "...KWWWWWWWWWBBWWBBWWWWWWWWWK...", "..KWWWWWWWWWBBWWWWBBWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWBBWWWWWWWWWWK..", "..KWWWWWWWWWWWWWBBWWWWWWWWWWWK..", "..KWWWWWWWWWWWWBBWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWBBWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWBBWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWBBWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWBBWWWWWWWWWWWWK..",
    "...KWWWWWWWWWWWWWWWWWWWWWWWWK...", "...KWWWWWWWWWWWWWWWWWWWWWWWWK...", "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "....KKWWWWWWWWWWWWWWWWWWWWKK....", ".....KWWWWWWWWWWWWWWWWWWWWK.....", "......KKWWWWWWWWWWWWWWWWKK......",
    ".......KKWWWWWWWWWWWWWWKK.......", ".........KKWWWWWWWWWWKK.........", "...........KKKKKKKKKK...........",
    "................................", "................................",
};

// IDI_APPLICATION: an empty window with a blue title bar.
constexpr Picture APPLICATION = {
    "................................", "................................", "................................",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..", "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..", "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..",
    "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..", "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..", "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..", "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..", "................................",
    "................................", "................................",
};

// Searches the short table from the start for each pixel. That is 32 x 32 = 1024 searches for a
// full picture, done once per picture, because SystemIconImage keeps the results.
std::uint32_t ArgbOf(char key) {
  for (const Ink& ink : INKS) {
    if (ink.key == key) return ink.argb;
  }
  // A character without an entry comes out like '.', fully transparent. A mistyped letter in a
  // picture therefore shows as a hole in the icon and raises no error.
  return 0;
}

// Flattens a picture into one list, top row first and left to right, the order in which DrawIcon
// walks it. Row 1, column 9 of STOP is 'K' and becomes pixel 1 * 32 + 9 = 41, value 0xFF000000;
// DrawIcon gets the position back as 41 % 32 = 9 and 41 / 32 = 1.
IconImage ImageOf(const Picture& picture) {
  IconImage image;
  image.width = SIZE;
  image.height = SIZE;
  // Sets aside room for all 1024 pixels so that the list does not grow step by step; its size
  // still comes from the characters pushed below.
  image.pixels.reserve(SIZE * SIZE);
  for (std::string_view row : picture) {
    for (char key : row) image.pixels.push_back(ArgbOf(key));
  }
  return image;
}

}  // namespace

// Serves two callers: LoadIcon tests the result for null to learn whether the number exists, and
// FindIconImage passes the pointer on for drawing. The images belong to this function, so callers
// must not delete them.
const IconImage* SystemIconImage(WORD id) {
  // The first call builds all five images, whichever number it asks for, and later calls only
  // compare numbers. Being static, the images keep their addresses until the program ends, so the
  // same number gives the same pointer each time and a pointer may be held between calls.
  static const IconImage stop = ImageOf(STOP);
  static const IconImage exclamation = ImageOf(EXCLAMATION);
  static const IconImage information = ImageOf(INFORMATION);
  static const IconImage question = ImageOf(QUESTION);
  static const IconImage application = ImageOf(APPLICATION);
  // The IDI_ names have the form that LoadIcon takes as its name argument, so RESOURCE_ID brings
  // them down to the plain number that id holds. The same conversion in ResourceNumber produced
  // id, which is why the two can be compared.
  if (id == RESOURCE_ID(IDI_HAND)) return &stop;
  if (id == RESOURCE_ID(IDI_EXCLAMATION)) return &exclamation;
  if (id == RESOURCE_ID(IDI_ASTERISK)) return &information;
  if (id == RESOURCE_ID(IDI_QUESTION)) return &question;
  if (id == RESOURCE_ID(IDI_APPLICATION)) return &application;
  // For a number outside the five, null makes LoadIcon return 0 before it reaches HandleFor, so
  // unknown numbers take up no place in the handle table.
  return nullptr;
}

}  // namespace platform
