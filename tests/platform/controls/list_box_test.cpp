/*
 * Drives real LISTBOX windows in a headless session, by messages as a program would and by
 * simulated mouse and keys as a user would. The results are read back through messages, through
 * the pixels drawn and through the log of notifications that the parent window's procedure fills.
 * That log is shared, so a test clears it when it wants to see only what comes next. Simulated
 * input and painting need the session pumped until idle before their effect is checked.
 */
#include "platform/controls/list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/list_box_layout.h"
#include "platform/controls/list_box_look.h"
#include "platform/controls/list_box_scroll_bar.h"
#include "platform/gdi/font.h"
#include "platform/gdi/style_painter.h"
#include "platform/testing/headless_session.h"
#include "tests/platform/controls/notification_log.h"

namespace platform {
namespace {

constexpr char PARENT_CLASS[] = "ListBoxTestParent";
constexpr int LIST_ID = 1010;
constexpr int WIDTH = 200;
constexpr int SHOWN_LINES = 5;
// Without LBS_SORT added lines keep their order, and LBS_NOINTEGRALHEIGHT keeps the height from
// being rounded down to whole lines.
constexpr DWORD LIST_STYLE = WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

using control_testing::Notification;
using control_testing::Notifications;

int LineHeight() { return DialogFont().height(); }

class ListBoxWindow : public ::testing::Test {
 protected:
  // The session is a member, so it is already running when this body registers the class and
  // creates the parent. Clearing the log last drops anything recorded before the test itself
  // starts.
  ListBoxWindow() {
    WNDCLASS parentClass{};
    parentClass.lpfnWndProc = control_testing::RecordingParentProc;
    parentClass.lpszClassName = PARENT_CLASS;
    RegisterClass(&parentClass);
    parent = CreateWindow(PARENT_CLASS, "", WS_POPUP | WS_VISIBLE, 20, 20, 500, 300, 0, 0, 0, nullptr);
    Notifications().clear();
  }

  // Five whole lines and part of a sixth inside the frame.
  HWND CreateList(DWORD style = LIST_STYLE, int lines = 0) {
    // With a line height of 16, the inside of the frame is 5 * 16 + 8 = 88 high. The half line
    // lets the tests see that a partly shown line does not count as shown.
    const int height = 2 * ListBoxLayout::FRAME_WIDTH + SHOWN_LINES * LineHeight() + LineHeight() / 2;
    HWND list =
        CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | style, 10, 10, WIDTH, height, parent, LIST_ID, 0, nullptr);
    for (int i = 0; i < lines; ++i) Add(list, "line " + std::to_string(i));
    return list;
  }

  static LRESULT Add(HWND list, const std::string& text) {
    return SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // An index of -1 wraps to a large unsigned value in the cast; the control has to recognise it as
  // -1 again.
  static LRESULT Insert(HWND list, int index, const std::string& text) {
    return SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
  }
  // LB_GETTEXT is not told the buffer's size, so test lines must stay shorter than 80 characters.
  // The index must be valid: for LB_ERR the length check fails, as the buffer stays empty.
  static std::string Line(HWND list, int index) {
    char buffer[80] = {};
    const LRESULT length = SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(length, static_cast<LRESULT>(std::string(buffer).size()));
    return buffer;
  }
  static std::vector<std::string> Lines(HWND list) {
    std::vector<std::string> lines;
    const LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) lines.push_back(Line(list, i));
    return lines;
  }
  static LRESULT Selection(HWND list) { return SendMessage(list, LB_GETCURSEL, 0, 0); }
  static LRESULT Top(HWND list) { return SendMessage(list, LB_GETTOPINDEX, 0, 0); }

  static std::vector<WORD> Codes() { return control_testing::NotificationCodes(); }

  // Simulated mouse input takes screen coordinates, while the tests think in client ones.
  POINT OnScreen(HWND window, int x, int y) {
    POINT point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    ClientToScreen(window, &point);
    return point;
  }
  // The middle of the line shown row lines below the top one.
  POINT Row(HWND list, int row) {
    // Row 2 is aimed at two and a half lines below the frame. A third of the width, 200 / 3 = 66,
    // keeps the point well left of the scroll bar.
    return OnScreen(list, WIDTH / 3, ListBoxLayout::FRAME_WIDTH + row * LineHeight() + LineHeight() / 2);
  }
  // The middle of the scroll bar at height y.
  POINT Bar(HWND list, int y) { return OnScreen(list, WIDTH - ListBoxScrollBar::WIDTH / 2, y); }

  // Pumps after the click so that the list has handled it, and sent its notifications, before the
  // caller looks.
  void Click(POINT at) {
    session.click(at.x, at.y);
    session.pumpUntilIdle();
  }

  // Declared before the parent's handle and built before the constructor's body, which already
  // needs a session to create windows in.
  testing::HeadlessSession session;
  HWND parent = 0;
};

TEST_F(ListBoxWindow, LinesStayInTheOrderTheyWereAddedOrInsertedAt) {
  HWND list = CreateList();
  EXPECT_EQ(Add(list, "b"), 0);
  EXPECT_EQ(Insert(list, 0, "a"), 0);
  EXPECT_EQ(Insert(list, 2, "d"), 2);   // at the count: appended
  EXPECT_EQ(Insert(list, -1, "e"), 3);  // -1 appends too
  EXPECT_EQ(Insert(list, 2, "c"), 2);
  // Five lines are in the list by now, so 9 lies beyond the append position and is refused; the
  // later check of all lines shows that "x" was not added.
  EXPECT_EQ(Insert(list, 9, "x"), LB_ERR);
  EXPECT_EQ(Add(list, "A"), 5);  // not sorted
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c", "d", "e", "A"}));
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 2, 0), 1);
}

TEST_F(ListBoxWindow, DeletingAndResettingRemoveLinesAndTheirSelection) {
  HWND list = CreateList(LIST_STYLE, 4);
  SendMessage(list, LB_SETCURSEL, 2, 0);
  // A deletion answers with the number of lines left, here 4 - 1 = 3.
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(Selection(list), 1);  // the selected line moved up with the others
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 1, 0), 2);
  EXPECT_EQ(Selection(list), LB_ERR);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"line 1", "line 3"}));
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 2, 0), LB_ERR);
  // Selects again, so that the reset has a selection to clear.
  SendMessage(list, LB_SETCURSEL, 0, 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(Selection(list), LB_ERR);
  EXPECT_TRUE(Notifications().empty());  // changes made by messages are not reported
}

TEST_F(ListBoxWindow, BadIndexesAnswerLbErr) {
  HWND list = CreateList(LIST_STYLE, 3);
  char buffer[80] = "untouched";
  struct Case {
    UINT message;
    int index;
  };
  // With three lines, 3 is the first index past the end. The buffer goes along with each message,
  // so a wrong write by one of them would show in the text checked after the loop.
  for (const Case& c : {Case{LB_GETTEXT, 3}, Case{LB_GETTEXT, -1}, Case{LB_GETTEXTLEN, 3}, Case{LB_DELETESTRING, -1},
                        Case{LB_SETCURSEL, 3}, Case{LB_SETCURSEL, -1}}) {
    // Gives each case a selection to start from; without it the last case could not show that -1
    // clears one.
    SendMessage(list, LB_SETCURSEL, 1, 0);
    EXPECT_EQ(SendMessage(list, c.message, static_cast<WPARAM>(c.index), reinterpret_cast<LPARAM>(buffer)), LB_ERR)
        << c.message << " " << c.index;
  }
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(Selection(list), LB_ERR);  // the last case: -1 selects nothing
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
}

TEST_F(ListBoxWindow, SelectingALineScrollsItIntoView) {
  HWND list = CreateList(LIST_STYLE, 20);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 12, 0), 12);
  EXPECT_EQ(Top(list), 12 - SHOWN_LINES + 1);
  SendMessage(list, LB_SETCURSEL, 3, 0);
  EXPECT_EQ(Top(list), 3);
}

TEST_F(ListBoxWindow, AClickSelectsTheLineUnderItAndReportsAChange) {
  HWND list = CreateList(LIST_STYLE, 10);
  Click(Row(list, 2));
  EXPECT_EQ(GetFocus(), list);
  EXPECT_EQ(Selection(list), 2);
  // The order matters: the list takes the focus first and reports the new selection after that.
  EXPECT_EQ(Codes(), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE}));
  EXPECT_EQ(Notifications().back().id, LIST_ID);
  EXPECT_EQ(Notifications().back().control, list);
  Notifications().clear();
  Click(Row(list, 2));  // the same line again: nothing changed
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(ListBoxWindow, WithoutNotifyOnlyFocusChangesAreReported) {
  HWND list = CreateList(WS_BORDER | WS_VSCROLL, 10);
  // Gives the focus somewhere to go, so that the first list reports losing it. Both lists have the
  // same id, which is why the log is filtered by control below.
  HWND other = CreateList(LIST_STYLE);
  Click(Row(list, 1));
  session.pressKey(VK_DOWN);
  session.pumpUntilIdle();
  SetFocus(other);
  EXPECT_EQ(Selection(list), 2);
  std::vector<WORD> fromList;
  for (const Notification& n : Notifications()) {
    if (n.control == list) fromList.push_back(n.code);
  }
  EXPECT_EQ(fromList, (std::vector<WORD>{LBN_SETFOCUS, LBN_KILLFOCUS}));
}

TEST_F(ListBoxWindow, ADoubleClickSelectsAndReportsTheDoubleClick) {
  HWND list = CreateList(LIST_STYLE, 10);
  SendMessage(list, LB_SETCURSEL, 0, 0);
  const POINT at = Row(list, 3);
  session.doubleClick(at.x, at.y);
  session.pumpUntilIdle();
  EXPECT_EQ(Selection(list), 3);
  EXPECT_EQ(Codes(), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
}

TEST_F(ListBoxWindow, ClicksBelowTheLastLineSelectNothing) {
  HWND list = CreateList(LIST_STYLE, 2);
  SendMessage(list, LB_SETCURSEL, 1, 0);
  // Row 4 is inside the window but below both lines: the list still takes the focus and keeps its
  // old selection.
  Click(Row(list, 4));
  EXPECT_EQ(Selection(list), 1);
  EXPECT_EQ(Codes(), std::vector<WORD>{LBN_SETFOCUS});
}

TEST_F(ListBoxWindow, MovementKeysMoveTheSelectionAndKeepItInView) {
  struct Step {
    WORD key;
    LRESULT selection;
    LRESULT top;
  };
  // 20 lines, 5 shown: a page is 4 lines.
  const Step steps[] = {
      {VK_DOWN, 1, 0},  {VK_NEXT, 5, 1},   {VK_NEXT, 9, 5},    {VK_UP, 8, 5},
      {VK_END, 19, 15}, {VK_DOWN, 19, 15}, {VK_PRIOR, 15, 15}, {VK_HOME, 0, 0},
  };
  HWND list = CreateList(LIST_STYLE, 20);
  SendMessage(list, LB_SETCURSEL, 0, 0);
  SetFocus(list);
  for (const Step& step : steps) {
    Notifications().clear();
    session.pressKey(step.key);
    session.pumpUntilIdle();
    EXPECT_EQ(Selection(list), step.selection) << "key " << step.key;
    EXPECT_EQ(Top(list), step.top) << "key " << step.key;
    // Down on the last line is the one step that moves nothing, and so must report nothing.
    const bool moved = step.key != VK_DOWN || step.selection != 19;
    EXPECT_EQ(Codes() == std::vector<WORD>{LBN_SELCHANGE}, moved) << "key " << step.key;
  }
}

TEST_F(ListBoxWindow, TheScrollBarShowsOnlyWhenTheLinesDoNotFit) {
  HWND few = CreateList(LIST_STYLE, SHOWN_LINES);
  session.pumpUntilIdle();
  // Halfway down the five lines, in the column where the bar would be. Five lines fit, so the
  // window colour shows there; a sixth would be cut off and brings the bar.
  const int middle = (SHOWN_LINES * LineHeight()) / 2;
  EXPECT_EQ(session.pixel(few, WIDTH - ListBoxScrollBar::WIDTH / 2, middle), LookColours::WINDOW);
  Add(few, "one more");
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(few, WIDTH - ListBoxScrollBar::WIDTH / 2, middle), LookColours::FACE);
}

TEST_F(ListBoxWindow, TheScrollBarScrollsByLinePageAndThumb) {
  HWND list = CreateList(LIST_STYLE, 20);
  RECT client;
  GetClientRect(list, &client);
  const int height = client.bottom;
  Click(Bar(list, height - ListBoxScrollBar::WIDTH / 2));  // the down arrow
  EXPECT_EQ(Top(list), 1);
  Click(Bar(list, ListBoxScrollBar::WIDTH / 2));  // the up arrow
  EXPECT_EQ(Top(list), 0);
  // Two pixels above the down arrow. The thumb is at the top, so this hits the trough and moves a
  // page, 5 - 1 = 4 lines.
  Click(Bar(list, height - ListBoxScrollBar::WIDTH - 2));  // the trough below the thumb
  EXPECT_EQ(Top(list), SHOWN_LINES - 1);
  EXPECT_EQ(Selection(list), LB_ERR);  // scrolling selects nothing

  // Drag the thumb from where it is to the bottom of the trough.
  const ListBoxScrollBar bar({WIDTH - ListBoxScrollBar::WIDTH, 0, WIDTH, height}, 15, SHOWN_LINES - 1);
  // The bar above is computed with the list's present state, a last top of 20 - 5 = 15 and a top
  // of 4, to find where the thumb is drawn.
  const POINT grab = Bar(list, bar.thumb().top + 2);
  // This is just past the client area, so the drag also shows that the list keeps following the
  // mouse there and stops at the last top.
  const POINT bottom = Bar(list, height);
  session.buttonDown(grab.x, grab.y);
  session.mouseMove(bottom.x, bottom.y);
  session.buttonUp(bottom.x, bottom.y);
  session.pumpUntilIdle();
  EXPECT_EQ(Top(list), 15);
  // A capture left behind would keep sending mouse input to the list.
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ListBoxWindow, TheSelectedLineIsHighlightedWithAFocusRectangleWhileFocused) {
  HWND list = CreateList(LIST_STYLE, 3);
  SendMessage(list, LB_SETCURSEL, 1, 0);
  SetFocus(list);
  session.pumpUntilIdle();
  const int left = ListBoxLayout::FRAME_WIDTH;
  const int top = ListBoxLayout::FRAME_WIDTH + LineHeight();
  EXPECT_EQ(session.pixel(list, left, top), LookColours::FRAME);  // a dot of the focus rectangle
  EXPECT_EQ(session.pixel(list, left + 1, top), ListBoxLook::HIGHLIGHT);
  EXPECT_EQ(session.pixel(list, left + 1, top - 1), LookColours::WINDOW);  // the line above
  // Without the focus the line stays highlighted but loses its dots, so the highlight colour shows
  // where a dot was.
  SetFocus(parent);
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(list, left, top), ListBoxLook::HIGHLIGHT);
}

}  // namespace
}  // namespace platform
