/*
 * Drives the EDIT window class through the Windows calls a program would use, inside a headless
 * session that supplies input and lets drawn pixels be read back. Each test has its own session
 * and a parent window whose procedure records the notifications it gets; the tests compare that
 * log, the text, the selection and the pixels with what is expected. SendMessage acts at once, but
 * posted messages and simulated input need pumpUntilIdle before their effect is checked. Field
 * widths are counted in half-width characters of the dialog font.
 */
#include "platform/controls/edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/edit_layout.h"
#include "platform/controls/edit_look.h"
#include "platform/gdi/font.h"
#include "platform/gdi/style_painter.h"
#include "platform/testing/headless_session.h"
#include "tests/platform/controls/notification_log.h"

namespace platform {
namespace {

constexpr char PARENT_CLASS[] = "EditTestParent";
constexpr int EDIT_ID = 107;
constexpr int FIELD_HEIGHT = 24;
// The x at which the text begins, counted from the window's left edge: past the frame and then the
// margin.
constexpr int TEXT_LEFT = EditLayout::FRAME_WIDTH + EditLayout::TEXT_MARGIN;

// "あいうえおか" in CP932.
const std::string HIRAGANA = "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9";
// One character is two bytes here. It must stay below HIRAGANA, since globals of one file are
// initialised in order.
const std::string HIRAGANA_A = HIRAGANA.substr(0, 2);

using control_testing::Notification;
using control_testing::Notifications;

// In pixels. The tests rely on the other half-width characters being as wide as "a", and a
// double-byte one twice that.
int HalfWidth() { return DialogFont().measure("a"); }

// The width of a field that holds exactly this many half-width characters:
// as on a template, the frame is part of that width.
int FieldFor(int characters) { return characters * HalfWidth(); }

class EditWindow : public ::testing::Test {
 protected:
  EditWindow() {
    WNDCLASS parentClass{};
    parentClass.lpfnWndProc = control_testing::RecordingParentProc;
    parentClass.lpszClassName = PARENT_CLASS;
    RegisterClass(&parentClass);
    parent = CreateWindow(PARENT_CLASS, "", WS_POPUP | WS_VISIBLE, 20, 20, 500, 120, 0, 0, 0, nullptr);
    // The log is reached through a free function and not held by the fixture, so entries from an
    // earlier test or from creating the parent could still be in it.
    Notifications().clear();
  }

  // A test with two fields puts the second at y 50; the first, 24 high at y 10, ends at 34, so
  // they do not overlap.
  HWND CreateEdit(DWORD style, int width, int y = 10) {
    return CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, y, width, FIELD_HEIGHT, parent,
                        EDIT_ID, 0, nullptr);
  }

  static void SendBytes(HWND edit, const std::string& bytes) {
    // A double-byte character goes as two WM_CHAR messages, lead byte first. Without the cast a
    // byte such as 0x82 would be sign-extended where char is signed, and arrive as another value.
    for (const char b : bytes) SendMessage(edit, WM_CHAR, static_cast<unsigned char>(b), 1);
  }

  // The start is in the low word and the end in the high word, the order MAKELONG(start, end)
  // gives. Both are byte offsets, not character counts.
  static LRESULT Selection(HWND edit) { return SendMessage(edit, EM_GETSEL, 0, 0); }

  static std::vector<WORD> Codes() { return control_testing::NotificationCodes(); }

  POINT OnScreen(HWND window, int x, int y) {
    POINT point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    ClientToScreen(window, &point);
    return point;
  }

  // The point is in screen coordinates, so one inside a window has to go through OnScreen first.
  static InputEvent ShiftPress(POINT at) {
    InputEvent press;
    press.kind = EventKind::ButtonDown;
    press.x = at.x;
    press.y = at.y;
    press.shift = true;
    return press;
  }

  // The x of the boundary after this many half-width characters.
  static int Boundary(int characters) { return TEXT_LEFT + characters * HalfWidth(); }

  // The constructor's body already registers a class and creates a window; as a member, the
  // session is built before that body runs.
  testing::HeadlessSession session;
  HWND parent = 0;
};

TEST_F(EditWindow, TypingStopsWhenTheShownTextWouldOverflowTheField) {
  struct Case {
    DWORD style;
    std::string typed;
    std::string kept;
  };
  // The field holds five half-width cells; a password shows one asterisk per character.
  const Case cases[] = {
      {0, "abcdefg", "abcde"},
      {0, HIRAGANA, HIRAGANA.substr(0, 4)},
      {ES_PASSWORD, HIRAGANA, HIRAGANA.substr(0, 10)},
      {ES_AUTOHSCROLL, "abcdefg", "abcdefg"},
  };
  // Two hiragana take four of the five cells and a third would need six, so four bytes stay. As a
  // password the same text takes one cell per character, so five characters, ten bytes, fit. With
  // ES_AUTOHSCROLL the width refuses nothing.
  for (const Case& c : cases) {
    HWND edit = CreateEdit(c.style, FieldFor(5));
    Notifications().clear();
    SendBytes(edit, c.typed);
    EXPECT_EQ(session.windowText(edit), c.kept) << "style " << c.style;
    const bool refused = c.kept != c.typed;
    // An accepted character ends the log with EN_CHANGE, so the last code tells whether the last
    // byte was refused. The log is not empty here, as each case accepts at least its first
    // character.
    EXPECT_EQ(Codes().back() == EN_MAXTEXT, refused) << "style " << c.style;
    DestroyWindow(edit);
  }
}

TEST_F(EditWindow, APostedLimitRefusesADoubleByteCharacterThatWouldPassIt) {
  HWND edit = CreateEdit(ES_PASSWORD, FieldFor(20));
  // Posted, not sent: the limit is still waiting when the text is typed and has to be handled
  // before it. It counts bytes: "ab" and a two-byte hiragana would make 4, above 3. The field is
  // 20 cells wide, so width plays no part.
  PostMessage(edit, EM_LIMITTEXT, 3, 0);
  SetFocus(edit);
  WINNLSEnableIME(0, TRUE);            // typed text then arrives as CP932 bytes, lead byte first
  session.typeText("ab\xE3\x81\x82");  // "ab" and a hiragana a in UTF-8
  session.pumpUntilIdle();
  EXPECT_EQ(session.windowText(edit), "ab");
  EXPECT_EQ(Codes().back(), EN_MAXTEXT);
  // One byte of room is left, so a refused character must not have used it up or left half of
  // itself behind.
  session.typeText("c");
  session.pumpUntilIdle();
  EXPECT_EQ(session.windowText(edit), "abc");
  Notifications().clear();
  session.typeText("d");
  session.pumpUntilIdle();
  EXPECT_EQ(session.windowText(edit), "abc");
  EXPECT_EQ(Codes(), std::vector<WORD>{EN_MAXTEXT});
}

TEST_F(EditWindow, APasswordIsDrawnAsOneAsteriskPerCharacter) {
  HWND password = CreateEdit(ES_PASSWORD, FieldFor(10), 10);
  HWND plain = CreateEdit(0, FieldFor(10), 50);
  // Three characters in four bytes: the field must look like one holding three asterisks, not
  // four.
  SetWindowText(password, ("a" + HIRAGANA_A + "b").c_str());
  SetWindowText(plain, "***");
  session.pumpUntilIdle();
  // Two fields that drew no text would match as well, hence the count.
  int inked = 0;
  for (int y = 0; y < FIELD_HEIGHT; ++y) {
    for (int x = 0; x < FieldFor(10); ++x) {
      ASSERT_EQ(session.pixel(password, x, y), session.pixel(plain, x, y)) << x << "," << y;
      if (x >= TEXT_LEFT && session.pixel(plain, x, y) == LookColours::TEXT) ++inked;
    }
  }
  EXPECT_GT(inked, 0);
}

TEST_F(EditWindow, SetTextReplacesTheTextAndSendsItsOwnChangeNotification) {
  HWND edit = CreateEdit(0, FieldFor(10));
  SetWindowText(edit, "abc");
  EXPECT_EQ(session.windowText(edit), "abc");
  // Setting the text leaves the caret at the start, not after the new text.
  EXPECT_EQ(Selection(edit), MAKELONG(0, 0));
  SetWindowText(edit, "");
  EXPECT_EQ(session.windowText(edit), "");
  // Two calls with two notifications each; asserted because an entry is indexed below.
  ASSERT_EQ(Notifications().size(), 4u);
  EXPECT_EQ(Codes(), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  EXPECT_EQ(Notifications()[1].id, EDIT_ID);
  EXPECT_EQ(Notifications()[1].control, edit);
}

TEST_F(EditWindow, FocusAndTypingAreReportedToTheParent) {
  HWND edit = CreateEdit(0, FieldFor(10));
  HWND other = CreateEdit(0, FieldFor(10), 50);
  SetFocus(edit);
  session.typeText("a");
  session.pressKey(VK_LEFT);  // moves the caret: no change to report
  session.pumpUntilIdle();
  SetFocus(other);
  std::vector<WORD> fromEdit;
  // Both fields have the same parent, so what the other one reports on taking the focus is left
  // out.
  for (const Notification& n : Notifications()) {
    if (n.control == edit) fromEdit.push_back(n.code);
  }
  EXPECT_EQ(fromEdit, (std::vector<WORD>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_KILLFOCUS}));
}

TEST_F(EditWindow, ShiftWithTheArrowsSelectsAndTypingReplacesTheSelection) {
  HWND edit = CreateEdit(0, FieldFor(10));
  SetFocus(edit);
  session.typeText("abcd");
  // The caret goes from 4 to 2 while the anchor stays at 4. Typing "x" then replaces "cd" and
  // leaves the caret at 3, from where Shift+Home selects 0 to 3.
  session.pressKey(VK_LEFT, {.shift = true});
  session.pressKey(VK_LEFT, {.shift = true});
  session.pumpUntilIdle();
  EXPECT_EQ(Selection(edit), MAKELONG(2, 4));
  session.typeText("x");
  session.pressKey(VK_HOME, {.shift = true});
  session.pumpUntilIdle();
  EXPECT_EQ(session.windowText(edit), "abx");
  EXPECT_EQ(Selection(edit), MAKELONG(0, 3));
  session.pressKey(VK_DELETE);
  session.pumpUntilIdle();
  EXPECT_EQ(session.windowText(edit), "");
}

TEST_F(EditWindow, BackspaceAndTheArrowsStepOverDoubleByteCharacters) {
  HWND edit = CreateEdit(0, FieldFor(10));
  // The five bytes are "a" and two hiragana, with boundaries at 0, 1, 3 and 5. End and Left put
  // the caret at 3; Backspace removes bytes 1 and 2 and leaves the caret at 1, so Delete then
  // takes the other hiragana.
  SetWindowText(edit, ("a" + HIRAGANA).substr(0, 5).c_str());
  SetFocus(edit);
  session.pressKey(VK_END);
  session.pressKey(VK_LEFT);
  session.pumpUntilIdle();
  EXPECT_EQ(Selection(edit), MAKELONG(3, 3));
  session.pressKey(VK_BACK);
  session.pumpUntilIdle();
  EXPECT_EQ(session.windowText(edit), std::string("a").append(HIRAGANA, 2, 2));
  session.pressKey(VK_DELETE);
  session.pumpUntilIdle();
  EXPECT_EQ(session.windowText(edit), "a");
}

TEST_F(EditWindow, SetSelTakesAWindows31Range) {
  struct Case {
    WORD start, end;
    LRESULT selection;
  };
  // Text "a", a double-byte character, "b": boundaries 0, 1, 3 and 4. Each
  // case starts with the caret at 1.
  const Case cases[] = {
      {0, 0xFFFF, MAKELONG(0, 4)},                               // everything
      {3, 1, MAKELONG(1, 3)},                                    // given backwards
      {0, 2, MAKELONG(0, 1)},                                    // inside a character: back to its start
      {2, 40, MAKELONG(1, 4)},     {0xFFFF, 0, MAKELONG(1, 1)},  // start -1: no selection, the caret stays
  };
  for (const Case& c : cases) {
    HWND edit = CreateEdit(0, FieldFor(10));
    SetWindowText(edit, ("a" + HIRAGANA_A + "b").c_str());
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(1, 1));
    // The 16-bit form of the message packs both ends into lParam, start in the low word. For {2,
    // 40} the start lies on a trail byte and goes back to 1, and the end is cut to the length, 4.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(c.start, c.end));
    EXPECT_EQ(Selection(edit), c.selection) << c.start << "," << c.end;
    DestroyWindow(edit);
  }
}

TEST_F(EditWindow, GetTextCutsToTheBufferWithoutSplittingACharacter) {
  HWND edit = CreateEdit(0, FieldFor(10));
  SetWindowText(edit, ("a" + HIRAGANA_A).c_str());
  EXPECT_EQ(GetWindowTextLength(edit), 3);
  char buffer[8] = "zzzzzzz";
  // The size includes the terminating zero. With 3 there is room for two bytes, which would end
  // inside the hiragana, so only "a" is copied; with 4 all three bytes fit.
  EXPECT_EQ(GetWindowText(edit, buffer, 3), 1);
  EXPECT_STREQ(buffer, "a");
  EXPECT_EQ(GetWindowText(edit, buffer, 4), 3);
  EXPECT_EQ(std::string(buffer), "a" + HIRAGANA_A);
}

TEST_F(EditWindow, ClicksPlaceTheCaretAtTheNearestBoundaryAndDragsSelect) {
  HWND edit = CreateEdit(0, FieldFor(10));
  SetWindowText(edit, "abcdef");
  const int middle = FIELD_HEIGHT / 2;
  // A quarter of a cell past boundary 2 is nearer to 2, and a quarter before 3 is nearer to 3,
  // though both points lie in the same character.
  const int quarter = HalfWidth() / 4;

  const POINT nearTwo = OnScreen(edit, Boundary(2) + quarter, middle);
  session.click(nearTwo.x, nearTwo.y);
  session.pumpUntilIdle();
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Selection(edit), MAKELONG(2, 2));

  const POINT nearThree = OnScreen(edit, Boundary(3) - quarter, middle);
  session.click(nearThree.x, nearThree.y);
  session.pumpUntilIdle();
  EXPECT_EQ(Selection(edit), MAKELONG(3, 3));

  const POINT one = OnScreen(edit, Boundary(1), middle);
  const POINT four = OnScreen(edit, Boundary(4), middle);
  // The drag runs from right to left, so 4 is the anchor and 1 the caret. The Shift press further
  // down keeps that anchor and moves the caret to 5.
  session.buttonDown(four.x, four.y);
  session.mouseMove(one.x, one.y);
  session.buttonUp(one.x, one.y);
  session.pumpUntilIdle();
  EXPECT_EQ(Selection(edit), MAKELONG(1, 4));
  // A capture kept after the button is up would go on drawing mouse input to this field.
  EXPECT_EQ(GetCapture(), 0);

  const POINT five = OnScreen(edit, Boundary(5), middle);
  session.queueEvent(ShiftPress(five));
  session.buttonUp(five.x, five.y);
  session.pumpUntilIdle();
  EXPECT_EQ(Selection(edit), MAKELONG(4, 5));  // the anchor stayed where the drag began
}

TEST_F(EditWindow, TheSelectionAndTheCaretShowOnlyWhileFocused) {
  HWND edit = CreateEdit(0, FieldFor(10));
  HWND other = CreateEdit(0, FieldFor(10), 50);
  SetWindowText(edit, "abc");
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 2));
  session.pumpUntilIdle();
  // The top row of the text, which is centred between the upper and lower frame. The full count of
  // highlighted pixels below holds only because "a" and "b" have no ink in this row.
  const int top = EditLayout::FRAME_WIDTH + (FIELD_HEIGHT - 2 * EditLayout::FRAME_WIDTH - DialogFont().height()) / 2;
  auto highlighted = [&] {
    int count = 0;
    for (int x = Boundary(0); x < Boundary(2); ++x) count += session.pixel(edit, x, top) == EditLook::HIGHLIGHT;
    return count;
  };
  EXPECT_EQ(highlighted(), Boundary(2) - Boundary(0));
  EXPECT_EQ(session.pixel(edit, Boundary(2), top), LookColours::TEXT);  // the caret

  SetFocus(other);
  session.pumpUntilIdle();
  EXPECT_EQ(highlighted(), 0);
  EXPECT_EQ(session.pixel(edit, Boundary(2), top), LookColours::WINDOW);
  // Losing the focus hides the selection but does not clear it.
  EXPECT_EQ(Selection(edit), MAKELONG(0, 2));
}

TEST_F(EditWindow, ADisabledEditIsGreyAndTakesNoInput) {
  HWND edit = CreateEdit(0, FieldFor(10));
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(edit, 0, 0), LookColours::FRAME);
  EnableWindow(edit, FALSE);
  // Sent straight to the window, past the focus and the input queue, so it is the control itself
  // that has to ignore the bytes.
  SendBytes(edit, "ab");
  SendMessage(edit, WM_KEYDOWN, VK_DELETE, 1);
  session.pumpUntilIdle();
  EXPECT_EQ(session.windowText(edit), "");
  EXPECT_EQ(session.pixel(edit, 0, 0), LookColours::GRAY_TEXT);
}

}  // namespace
}  // namespace platform
