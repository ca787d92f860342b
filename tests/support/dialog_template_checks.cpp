/*
 * Checks a dialog template by reading its items and reporting each broken rule as a non-fatal
 * gtest expectation, so one run can list several faults. Small helpers sort an item into kinds by
 * its class name together with its style bits, and turn its position and size into edges for the
 * geometric tests. The public checks combine those helpers, keep no state between calls and can
 * run in any order.
 */
#include "tests/support/dialog_template_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/win16.h"

namespace template_testing {

namespace {

using platform::DialogItemTemplate;

// The masked bits hold one type number, not separate flags, so the type is compared whole.
// BS_AUTOCHECKBOX is 3 and BS_GROUPBOX is 7: a test for the bits of 3 alone would also accept a
// group box.
constexpr DWORD BUTTON_TYPE = 0x0F;
constexpr DWORD STATIC_TYPE = 0x1F;

struct Box {
  int left, top, right, bottom;
};

// The right and bottom edges lie just past the item: x 10 with cx 40 gives left 10 and right 50.
Box BoxOf(const DialogItemTemplate& item) { return {item.x, item.y, item.x + item.cx, item.y + item.cy}; }

// The comparisons are strict, so boxes that only touch are apart: one ending at 50 does not
// overlap one starting at 50.
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool IsClass(const DialogItemTemplate& item, const char* name) { return item.className == name; }

bool IsGroupBox(const DialogItemTemplate& item) {
  return IsClass(item, "BUTTON") && (item.style & BUTTON_TYPE) == BS_GROUPBOX;
}

bool IsPushButton(const DialogItemTemplate& item) {
  const DWORD type = item.style & BUTTON_TYPE;
  return IsClass(item, "BUTTON") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool IsStaticOfType(const DialogItemTemplate& item, DWORD type) {
  return IsClass(item, "STATIC") && (item.style & STATIC_TYPE) == type;
}

bool IsLabel(const DialogItemTemplate& item) {
  const DWORD type = item.style & STATIC_TYPE;
  // SS_LEFT is 0, so a static without type bits counts as a label.
  return IsClass(item, "STATIC") && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
}

bool IsField(const DialogItemTemplate& item, bool password) {
  const bool fixedWidth = (item.style & ES_AUTOHSCROLL) == 0;
  // Comparing the two booleans lets one test serve both kinds: a password edit fails as a Field,
  // and a plain edit fails as a PasswordField.
  const bool shows = ((item.style & ES_PASSWORD) != 0) == password;
  return IsClass(item, "EDIT") && fixedWidth && shows && (item.style & WS_BORDER) != 0;
}

bool IsKind(const DialogItemTemplate& item, Kind kind) {
  switch (kind) {
    case Kind::Field:
      return IsField(item, false);
    case Kind::PasswordField:
      return IsField(item, true);
    case Kind::CheckBox:
      return IsClass(item, "BUTTON") && (item.style & BUTTON_TYPE) == BS_AUTOCHECKBOX;
    case Kind::Button:
      return IsPushButton(item);
    case Kind::List:
      return IsClass(item, "LISTBOX") && (item.style & LBS_NOTIFY) != 0;
    case Kind::Label:
      return IsLabel(item);
    case Kind::Icon:
      return IsStaticOfType(item, SS_ICON);
    case Kind::Frame:
      return IsStaticOfType(item, SS_BLACKFRAME);
  }
  return false;
}

std::string Describe(const DialogItemTemplate& item) {
  return item.className + " " + std::to_string(item.id) + " \"" + item.text + "\"";
}

}  // namespace

const platform::DialogTemplate* RegisteredTemplate(WORD id) {
  const platform::DialogTemplate* dialog = platform::ProgramResources().dialog(id);
  // EXPECT carries on after a failure, so a caller still gets the null and must test it before
  // using the template.
  EXPECT_NE(dialog, nullptr) << "template " << id;
  return dialog;
}

std::vector<int> TabOrder(const platform::DialogTemplate& dialog) {
  std::vector<int> order;
  for (const DialogItemTemplate& item : dialog.items) {
    if ((item.style & WS_TABSTOP) != 0) order.push_back(item.id);
  }
  return order;
}

int DefaultButton(const platform::DialogTemplate& dialog) {
  for (const DialogItemTemplate& item : dialog.items) {
    if (IsClass(item, "BUTTON") && (item.style & BUTTON_TYPE) == BS_DEFPUSHBUTTON) return item.id;
  }
  return 0;
}

void ExpectControlsInsideAndApart(const platform::DialogTemplate& dialog) {
  const Box whole{0, 0, dialog.cx, dialog.cy};
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItemTemplate& item = dialog.items[i];
    EXPECT_TRUE(item.cx > 0 && item.cy > 0 && Contains(whole, BoxOf(item))) << Describe(item) << " is outside";
    // Starting at i + 1 meets each pair once. The group box may come before or after what it
    // frames, so both directions are tried below.
    for (std::size_t k = i + 1; k < dialog.items.size(); ++k) {
      const DialogItemTemplate& other = dialog.items[k];
      if (!Overlap(BoxOf(item), BoxOf(other))) continue;
      // Framing needs full containment: a group box from 0 to 100 does not excuse a button from 90
      // to 120.
      const bool framed = (IsGroupBox(item) && Contains(BoxOf(item), BoxOf(other))) ||
                          (IsGroupBox(other) && Contains(BoxOf(other), BoxOf(item)));
      EXPECT_TRUE(framed) << Describe(item) << " overlaps " << Describe(other);
    }
  }
}

void ExpectFieldsLabelled(const platform::DialogTemplate& dialog) {
  for (const DialogItemTemplate& field : dialog.items) {
    if (!IsClass(field, "EDIT")) continue;
    const Box f = BoxOf(field);
    const bool labelled = std::any_of(dialog.items.begin(), dialog.items.end(), [&](const DialogItemTemplate& label) {
      const Box l = BoxOf(label);
      // Sharing a line means that the vertical ranges overlap, not that the tops agree: a label
      // from 12 to 20 serves a field from 10 to 22.
      return IsLabel(label) && !label.text.empty() && l.right <= f.left && l.top < f.bottom && f.top < l.bottom;
    });
    EXPECT_TRUE(labelled) << Describe(field) << " has no label on its left";
  }
}

void ExpectAddressedControls(const platform::DialogTemplate& dialog, const std::vector<Addressed>& controls) {
  for (const Addressed& control : controls) {
    const auto count = std::count_if(dialog.items.begin(), dialog.items.end(),
                                     [&](const DialogItemTemplate& item) { return item.id == control.id; });
    // A missing control fails only here, because the loop below then finds nothing to check;
    // duplicates fail here and have their kinds checked too.
    EXPECT_EQ(count, 1) << "control " << control.id;
    for (const DialogItemTemplate& item : dialog.items) {
      if (item.id == control.id) {
        EXPECT_TRUE(IsKind(item, control.kind)) << Describe(item) << " is not of its kind";
      }
    }
  }
}

}  // namespace template_testing
