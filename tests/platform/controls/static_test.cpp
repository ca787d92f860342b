/*
 * Creates STATIC controls on a grey parent in a headless session and checks what they paint and
 * how they answer messages. Painting happens while the session is pumped, so pixels are read after
 * pumpUntilIdle. Icon tests use solid-coloured images registered as program resources, where one
 * pixel identifies the icon; text tests count coloured pixels in rectangles, so they check where
 * text lies and not the shape of its glyphs.
 */
#include "platform/controls/static.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/cp932.h"
#include "platform/gdi/font.h"
#include "platform/gdi/icons.h"
#include "platform/gdi/style_painter.h"
#include "platform/kernel/resources.h"
#include "platform/testing/headless_session.h"

namespace platform {
namespace {

constexpr char PARENT_CLASS[] = "StaticTestParent";
constexpr HINSTANCE INSTANCE = 1;
constexpr WORD RED_ICON = 60010;  // numbers no program resource uses
constexpr WORD BLUE_ICON = 60011;

// The top byte is alpha, 0xFF for opaque; pixels read back from the session are compared without
// it, as 0xFF0000 for red.
IconImage Solid(std::uint32_t argb) { return {32, 32, std::vector<std::uint32_t>(32 * 32, argb)}; }

class StaticTest : public ::testing::Test {
 protected:
  StaticTest() {
    WNDCLASS parentClass{};
    parentClass.lpfnWndProc = DefWindowProc;
    parentClass.lpszClassName = PARENT_CLASS;
    // Grey differs from the statics' window colour, so the frame test can see where the parent
    // shows through.
    parentClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    RegisterClass(&parentClass);
    parent = CreateWindow(PARENT_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, 0, 0, INSTANCE, nullptr);
    ProgramResources().addIcon(RED_ICON, Solid(0xFFFF0000));
    ProgramResources().addIcon(BLUE_ICON, Solid(0xFF0000FF));
  }

  HWND Create(DWORD style, const std::string& text, int width = 200, int height = 48, int x = 10, int y = 10) {
    return CreateWindow("STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                        static_cast<HMENU>(-1), INSTANCE, nullptr);
  }

  // Counts pixels of exactly this colour, with right and bottom excluded, so a fully matching
  // rectangle gives width times height.
  int Count(HWND window, const Rect& r, std::uint32_t rgb) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += session.pixel(window, x, y) == rgb;
    return n;
  }

  testing::HeadlessSession session;
  HWND parent = 0;
};

// A "#" before digits names a resource by number, so the text loads the red icon at creation.
// STM_SETICON answers the icon it replaces, which is why it returns red while blue is installed.
TEST_F(StaticTest, AnIconStaticLoadsTheIconItsTextNamesAndSwapsItOnStmSetIcon) {
  const HWND icon = Create(SS_ICON, "#60010", 36, 40);
  const HICON red = LoadIcon(INSTANCE, MAKEINTRESOURCE(RED_ICON));
  EXPECT_EQ(static_cast<HICON>(SendMessage(icon, STM_GETICON, 0, 0)), red);
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(icon, 5, 5), 0xFF0000u);
  // The control is 36 by 40 and the icon 32 by 32, so this point belongs to the control but not to
  // the image.
  EXPECT_EQ(session.pixel(icon, 34, 38), LookColours::WINDOW);  // beyond the icon

  const HICON blue = LoadIcon(INSTANCE, MAKEINTRESOURCE(BLUE_ICON));
  EXPECT_EQ(static_cast<HICON>(SendMessage(icon, STM_SETICON, blue, 0)), red);
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(icon, 5, 5), 0x0000FFu);
  EXPECT_EQ(static_cast<HICON>(SendMessage(icon, STM_GETICON, 0, 0)), blue);
}

// Having no name and naming an icon that was not registered end alike, with handle 0 and no
// failure to create the window. The first STM_SETICON therefore has no previous icon to answer.
TEST_F(StaticTest, AnIconStaticWithoutANameShowsNothingUntilGivenAnIcon) {
  const HWND empty = Create(SS_ICON, "", 36, 40);
  const HWND missing = Create(SS_ICON, "#60099", 36, 40, 60);
  EXPECT_EQ(SendMessage(empty, STM_GETICON, 0, 0), 0);
  EXPECT_EQ(SendMessage(missing, STM_GETICON, 0, 0), 0);
  session.pumpUntilIdle();
  EXPECT_EQ(Count(empty, {0, 0, 36, 40}, LookColours::WINDOW), 36 * 40);
  EXPECT_EQ(SendMessage(empty, STM_SETICON, LoadIcon(0, IDI_HAND), 0), 0);
}

TEST_F(StaticTest, LeftTextWrapsJapaneseAndLineFeedsOntoFollowingLines) {
  // 10 cells wide: "パスワードが" needs 12, so "が" goes to the second line; the
  // line feed starts the third.
  const HWND text = Create(SS_LEFT, Utf8ToCp932("パスワードが\nOK"), 10 * 8, 48);
  session.pumpUntilIdle();
  const int line = DialogFont().height();
  EXPECT_GT(Count(text, {0, 0, 80, line}, LookColours::TEXT), 0);
  // The wrapped character is two cells wide, so it fills columns 0 to 16 of the second line; the
  // rest must be blank, which shows that the line feed starts a new line.
  EXPECT_GT(Count(text, {0, line, 16, 2 * line}, LookColours::TEXT), 0);
  EXPECT_EQ(Count(text, {16, line, 80, 2 * line}, LookColours::TEXT), 0);
  EXPECT_GT(Count(text, {0, 2 * line, 16, 3 * line}, LookColours::TEXT), 0);
}

// The text is disabled before the first pump, so it is first painted grey. Clearing it later must
// also erase the old glyphs: all 80 * 16 pixels return to the background.
TEST_F(StaticTest, DisabledTextIsGreyAndNewTextIsShown) {
  const HWND text = Create(SS_LEFT, "OK", 80, 16);
  EnableWindow(text, FALSE);
  session.pumpUntilIdle();
  EXPECT_GT(Count(text, {0, 0, 80, 16}, LookColours::GRAY_TEXT), 0);
  EXPECT_EQ(Count(text, {0, 0, 80, 16}, LookColours::TEXT), 0);

  EnableWindow(text, TRUE);
  SetWindowText(text, "");
  session.pumpUntilIdle();
  EXPECT_EQ(Count(text, {0, 0, 80, 16}, LookColours::WINDOW), 80 * 16);
}

// "OK" is two 8-pixel cells, 16 in all. Centred in 80 it starts at (80 - 16) / 2 = 32, and
// right-aligned at 80 - 16 = 64.
TEST_F(StaticTest, CentredAndRightTextSitWhereTheirStyleSays) {
  const HWND centred = Create(SS_CENTER, "OK", 80, 16);
  const HWND right = Create(SS_RIGHT, "OK", 80, 16, 10, 40);
  session.pumpUntilIdle();
  EXPECT_EQ(Count(centred, {0, 0, 32, 16}, LookColours::TEXT), 0);
  EXPECT_GT(Count(centred, {32, 0, 48, 16}, LookColours::TEXT), 0);
  EXPECT_EQ(Count(right, {0, 0, 64, 16}, LookColours::TEXT), 0);
  EXPECT_GT(Count(right, {64, 0, 80, 16}, LookColours::TEXT), 0);
}

// Checks opposite corners, the last pixel of a 50 by 30 window being 49, 29. The inside must be
// left unpainted, not filled with the window colour.
TEST_F(StaticTest, ABlackFrameDrawsOnlyItsBorder) {
  const HWND frame = Create(SS_BLACKFRAME, "", 50, 30);
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(frame, 0, 0), LookColours::FRAME);
  EXPECT_EQ(session.pixel(frame, 49, 29), LookColours::FRAME);
  EXPECT_EQ(session.pixel(frame, 25, 15), 0x808080u);  // the parent's background shows inside
}

// DLGC_STATIC tells dialog code that the control takes no keyboard input, and HTTRANSPARENT hands
// the mouse to the window underneath. Both must hold for text, icon and frame styles alike.
TEST_F(StaticTest, StaticsAnswerDlgcStaticAndLetTheMousePass) {
  for (DWORD style : {SS_LEFT, SS_ICON, SS_BLACKFRAME}) {
    const HWND window = Create(style, "");
    EXPECT_EQ(SendMessage(window, WM_GETDLGCODE, 0, 0), static_cast<LRESULT>(DLGC_STATIC));
    EXPECT_EQ(SendMessage(window, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    DestroyWindow(window);
  }
}

}  // namespace
}  // namespace platform
