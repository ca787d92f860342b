#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "config/parameter_text.h"
#include "params/parameter_store.h"
#include "program/program.h"
#include "program/resource_ids.h"
#include "tests/config/config_flow.h"

namespace {

using config_testing::ConfigFlow;
using config_testing::EDIT_CAPTION;
using config_testing::LIST_CAPTION;
using config_testing::SameSet;
using config_testing::TEST_DRAWING_CAPTION;

std::string Line(int number, const ParameterSet& set) {
  char line[LIST_LINE_SIZE];
  FormatListLine(line, number, set);
  return line;
}

// Sets k = 1, 2, ... with every value k, easy to tell apart in the lines.
std::vector<ParameterSet> Numbered(int count) {
  std::vector<ParameterSet> sets;
  for (int k = 1; k <= count; ++k) sets.push_back({double(k), double(k), double(k), double(k)});
  return sets;
}

class ParameterList : public ConfigFlow {
 protected:
  int RunList() { return DialogBox(programInstance, MAKEINTRESOURCE(IDD_PARAMETER_LIST), 0, DLGPARAMETERLIST); }
  HWND Dialog() const { return Window(LIST_CAPTION); }
  HWND Edit() const { return Window(EDIT_CAPTION); }
  void Select(int position) { SendDlgItemMessage(Dialog(), IDC_LIST, LB_SETCURSEL, static_cast<WPARAM>(position), 0); }

  // Presses a button of the list dialog that opens the edit dialog, then in
  // the edit dialog: checks what it offers (unless null), types the values
  // (unless null) and confirms them, or cancels.
  void EditThrough(int button, const ParameterSet* offered, const ParameterSet* typed) {
    Then([this, button] { Click(Dialog(), button); });
    Then([this, offered, typed] {
      ASSERT_NE(Edit(), 0);
      if (offered != nullptr) {
        EXPECT_TRUE(SameSet(GetCurrentParameters(), *offered));
      }
      if (typed == nullptr) {
        session.pressKey(VK_ESCAPE);
        return;
      }
      char text[FIELD_TEXT_SIZE];
      const double values[] = {typed->scale, typed->A, typed->B, typed->C};
      const int fields[] = {IDC_SCALE, IDC_A, IDC_B, IDC_C};
      for (int i = 0; i < 4; ++i) {
        std::snprintf(text, sizeof text, "%.17g", values[i]);
        SetText(Edit(), fields[i], text);
      }
      session.pressKey(VK_RETURN);
    });
  }
};

TEST_F(ParameterList, OpensWithTheBuiltInSetsAndLineOneSelected) {
  Then([this] {
    const std::vector<std::string> lines = Lines(Dialog());
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[0], "  1:  20.000000,   4.000000,   0.250000,   0.100000");
    EXPECT_EQ(lines[32], " 33: 300.000000, 200.000000,   0.100000,   0.000000");
    EXPECT_EQ(SelectedLine(Dialog()), 0);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunList(), 2);
  // The walk over the list leaves the rotation at 0 and the last set current.
  EXPECT_EQ(parameterStore.rotationIndex, 0);
  EXPECT_TRUE(SameSet(GetCurrentParameters(), {300.0, 200.0, 0.1, 0.0}));
}

TEST_F(ParameterList, OpensEmptyOnAnEmptyStore) {
  StoreList({});
  Then([this] {
    EXPECT_TRUE(Lines(Dialog()).empty());
    EXPECT_EQ(SelectedLine(Dialog()), LB_ERR);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunList(), 2);
}

// Delete renumbers the lines after the deleted one and selects the line
// that followed it, or the new last line.
TEST_F(ParameterList, DeleteRenumbersAndSelectsTheNextLine) {
  struct Case {
    int lines;
    int deleted;
    std::vector<double> left;  // the values of the lines that stay, in order
    LRESULT selected;
  };
  const Case cases[] = {
      {3, 0, {2, 3}, 0}, {3, 1, {1, 3}, 1}, {3, 2, {1, 2}, 1}, {1, 0, {}, LB_ERR}, {0, -1, {}, LB_ERR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines, deleting " << c.deleted);
    StoreList(Numbered(c.lines));
    Then([this, &c] {
      if (c.deleted >= 0) Select(c.deleted);
      Click(Dialog(), IDC_DELETE);
    });
    Then([this, &c] {
      std::vector<std::string> expected;
      for (size_t i = 0; i < c.left.size(); ++i) {
        const double v = c.left[i];
        expected.push_back(Line(static_cast<int>(i + 1), {v, v, v, v}));
      }
      EXPECT_EQ(Lines(Dialog()), expected);
      EXPECT_EQ(SelectedLine(Dialog()), c.selected);
      session.pressKey(VK_ESCAPE);
    });
    EXPECT_EQ(RunList(), 2);
  }
}

// With five lines and line 2 selected: Add puts the edited set at the end as
// line 6; Change on line 3 replaces it in place. Each selects the new line,
// and the edit dialog offers the selected line's set.
TEST_F(ParameterList, AddAppendsAndChangeReplacesInPlace) {
  StoreList(Numbered(5));
  const ParameterSet added = {60.0, 0.5, -0.5, 0.25};
  const ParameterSet changed = {33.0, 3.0, 0.3, 0.03};
  const ParameterSet two = {2, 2, 2, 2};
  const ParameterSet three = {3, 3, 3, 3};
  Then([this] { Select(1); });
  EditThrough(IDC_ADD, &two, &added);
  Then([this, &added] {
    const std::vector<std::string> lines = Lines(Dialog());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], Line(6, added));
    EXPECT_EQ(SelectedLine(Dialog()), 5);
    Select(2);
  });
  EditThrough(IDC_CHANGE, &three, &changed);
  Then([this, &added, &changed] {
    const std::vector<std::string> lines = Lines(Dialog());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], Line(2, {2, 2, 2, 2}));
    EXPECT_EQ(lines[2], Line(3, changed));
    EXPECT_EQ(lines[3], Line(4, {4, 4, 4, 4}));
    EXPECT_EQ(lines[5], Line(6, added));
    EXPECT_EQ(SelectedLine(Dialog()), 2);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunList(), 2);
}

// A cancelled edit changes no line.
TEST_F(ParameterList, CancelledEditLeavesTheLines) {
  StoreList(Numbered(3));
  std::vector<std::string> before;
  Then([this, &before] {
    before = Lines(Dialog());
    Select(1);
  });
  EditThrough(IDC_CHANGE, nullptr, nullptr);
  EditThrough(IDC_ADD, nullptr, nullptr);
  Then([this, &before] {
    EXPECT_EQ(Lines(Dialog()), before);
    EXPECT_EQ(SelectedLine(Dialog()), 1);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunList(), 2);
}

// Once every line is deleted, Add offers the store's sets in turn from slot
// 0 (as they were when the dialog opened); Change acts as Add.
TEST_F(ParameterList, AddOnAnEmptyListOffersTheStoresSetsInTurn) {
  const ParameterSet slot0 = {20.0, 4.0, 0.25, 0.1};
  const ParameterSet slot1 = {35.0, 2.7, 0.6, 0.6};
  Then([this] {
    for (int i = 0; i < 33; ++i) Click(Dialog(), IDC_DELETE);
  });
  Then([this] { EXPECT_TRUE(Lines(Dialog()).empty()); });
  EditThrough(IDC_ADD, &slot0, nullptr);
  EditThrough(IDC_CHANGE, &slot1, &slot1);
  Then([this, &slot1] {
    EXPECT_EQ(Lines(Dialog()), std::vector<std::string>{Line(1, slot1)});
    EXPECT_EQ(SelectedLine(Dialog()), 0);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunList(), 2);
}

// OK stores the lines as they read back: six decimals. Cancel stores nothing.
TEST_F(ParameterList, OkStoresTheLinesRoundedAndCancelKeepsTheStore) {
  StoreList(Numbered(2));
  const ParameterSet thirds = {1.0 / 3.0, 2.0 / 3.0, 0.1, 0.2};
  EditThrough(IDC_ADD, nullptr, &thirds);
  Then([this] { Click(Dialog(), IDCANCEL); });
  EXPECT_EQ(RunList(), 2);
  EXPECT_EQ(StoredList().size(), 2u);

  EditThrough(IDC_ADD, nullptr, &thirds);
  Then([this] {
    Select(0);
    Click(Dialog(), IDC_DELETE);
  });
  Then([this] { Click(Dialog(), IDOK); });
  EXPECT_EQ(RunList(), 1);
  const std::vector<ParameterSet> stored = StoredList();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_TRUE(SameSet(stored[0], {2, 2, 2, 2}));
  EXPECT_EQ(stored[1].scale, 0.333333);
  EXPECT_EQ(stored[1].A, 0.666667);
  EXPECT_EQ(stored[1].B, 0.1);
  EXPECT_EQ(stored[1].C, 0.2);
  EXPECT_EQ(parameterStore.rotationIndex, 0);
}

// The store counts 254 sets: with more lines the first 254 are stored.
TEST_F(ParameterList, OkWithMoreLinesThanTheStoreHoldsKeepsTheFirst254) {
  Then([this] {
    for (int k = 34; k <= 300; ++k) {
      const std::string line = Line(k, {double(k), 0.0, 0.0, 0.0});
      SendDlgItemMessage(Dialog(), IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    ASSERT_EQ(Lines(Dialog()).size(), 300u);
    Click(Dialog(), IDOK);
  });
  EXPECT_EQ(RunList(), 1);
  ASSERT_EQ(parameterStore.count, 254);
  EXPECT_EQ(parameterStore.slots[253].scale, 254.0);
  EXPECT_EQ(GetCurrentParameters().scale, 300.0);
}

// A damaged parameter file may hold values that are not numbers; their
// lines store the fields' fallbacks. Huge values keep their lines within
// the buffer and store what they show.
TEST_F(ParameterList, UnusualStoredValuesListAndStoreDefined) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  StoreList({{nan, 1.0, std::numeric_limits<double>::infinity(), 2.0}, {1e300, -1e300, 1e-300, 5.0}});
  Then([this] {
    const std::vector<std::string> lines = Lines(Dialog());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[1].size(), 79u);
    Click(Dialog(), IDOK);
  });
  EXPECT_EQ(RunList(), 1);
  const std::vector<ParameterSet> stored = StoredList();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_TRUE(SameSet(stored[0], {30.0, 1.0, 0.0, 2.0}));
  EXPECT_EQ(stored[1].scale, 1e300);
  EXPECT_EQ(stored[1].A, -1e300);
  EXPECT_EQ(stored[1].C, 5.0);
}

// Enter presses the default button, the test drawing, of the selected line;
// a double click in the list only selects.
TEST_F(ParameterList, EnterTestDrawsTheSelectedLine) {
  Then([this] {
    Select(2);
    RECT list;
    GetWindowRect(GetDlgItem(Dialog(), IDC_LIST), &list);
    session.doubleClick(list.left + 20, list.top + 5);
  });
  Then([this] {
    EXPECT_EQ(Window(TEST_DRAWING_CAPTION), 0);
    EXPECT_EQ(SelectedLine(Dialog()), 0);
    Select(2);
    session.pressKey(VK_RETURN);
  });
  Then([this] {
    EXPECT_NE(Window(TEST_DRAWING_CAPTION), 0);
    EXPECT_TRUE(SameSet(GetCurrentParameters(), {10.0, 0.9, -0.2, 0.04}));
    session.pressKey(VK_ESCAPE);
  });
  Then([this] {
    EXPECT_EQ(Lines(Dialog()).size(), 33u);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunList(), 2);
}

// The keyboard reaches the list and the buttons: the dialog opens with the
// focus in the list, arrows move the selection, Tab goes on to the buttons.
TEST_F(ParameterList, KeyboardReachesTheListAndTheButtons) {
  Then([this] {
    EXPECT_EQ(GetFocus(), GetDlgItem(Dialog(), IDC_LIST));
    session.pressKey(VK_DOWN);
  });
  Then([this] {
    EXPECT_EQ(SelectedLine(Dialog()), 1);
    session.pressKey(VK_TAB);
  });
  Then([this] {
    EXPECT_EQ(GetFocus(), GetDlgItem(Dialog(), IDC_TEST_DRAWING));
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunList(), 2);
}

}  // namespace
