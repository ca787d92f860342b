// The dialog item operations: numbers in and out of fields, texts cut to a
// buffer, check states.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/user/dialog_number.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_testing {
namespace {

// One text to parse and the expected result, where nullopt means that the text is not an
// acceptable number.
struct NumberCase {
  const char* text;
  bool isSigned;
  std::optional<UINT> value;
};

class DialogNumberReading : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DialogNumberReading, ReadsBlanksSignAndDigitsWithinSixteenBits) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(platform::ParseDialogNumber(c.text, c.isSigned), c.value) << '"' << c.text << '"';
}

// Negative results are expected as 16-bit two's complement: "-1" gives 65536 - 1 = 65535 and
// "-32768" gives 0x8000. The cases on either side of 32767, -32768 and 65535 pin the limits, and
// the long run of zeros before 7 shows that the value decides overflow, not the number of digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogNumberReading,
    ::testing::Values(NumberCase{"300", false, 300}, NumberCase{"  42  ", false, 42}, NumberCase{"-1", true, 65535},
                      NumberCase{" +17", true, 17}, NumberCase{"-32768", true, 0x8000},
                      NumberCase{"32767", true, 32767}, NumberCase{"32768", true, std::nullopt},
                      NumberCase{"-32769", true, std::nullopt}, NumberCase{"65535", false, 65535},
                      NumberCase{"65536", false, std::nullopt}, NumberCase{"-1", false, std::nullopt},
                      NumberCase{"", true, std::nullopt}, NumberCase{"   ", true, std::nullopt},
                      NumberCase{"-", true, std::nullopt}, NumberCase{"abc", true, std::nullopt},
                      NumberCase{"12abc", true, std::nullopt}, NumberCase{"1 2", false, std::nullopt},
                      NumberCase{"0000000000000000007", false, 7}));

class DialogItems : public DialogFlow {};

// SetDlgItemInt writes signed or unsigned decimal; GetDlgItemInt reads it
// back and says whether the field held a number; 0 when it held none.
TEST_F(DialogItems, NumbersGoThroughAFieldBothWays) {
  struct Seen {
    std::string text;
    UINT value;
    BOOL translated;
  };
  std::vector<Seen> seen;
  auto read = [&](bool isSigned) {
    // Starts as neither TRUE nor FALSE, so the checks would notice a call that leaves it unset.
    BOOL translated = 2;
    const UINT value = GetDlgItemInt(recorder.dialog, NAME_EDIT, &translated, isSigned);
    seen.push_back({session.windowText(Item(NAME_EDIT)), value, translated});
  };
  Then([&] {
    // The signed reading of "-5" comes back as 65536 - 5 = 65531.
    SetDlgItemInt(recorder.dialog, NAME_EDIT, static_cast<UINT>(-5), TRUE);
    read(true);
    SetDlgItemInt(recorder.dialog, NAME_EDIT, 65535, FALSE);
    read(false);
    // Reads the same "65535" again, now as signed, where the limit is 32767.
    read(true);
    SetDlgItemText(recorder.dialog, NAME_EDIT, "x1");
    read(true);
    // The field still holds "x1"; this covers a caller that passes no pointer for the success
    // flag.
    EXPECT_EQ(GetDlgItemInt(recorder.dialog, NAME_EDIT, nullptr, TRUE), 0u);
  });
  // Without a step that ends the dialog, RunDialog would not return to the checks below.
  ThenPress(VK_ESCAPE);
  RunDialog(FORM_DIALOG);

  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].text, "-5");
  EXPECT_EQ(seen[0].value, 65531u);
  EXPECT_EQ(seen[0].translated, TRUE);
  EXPECT_EQ(seen[1].text, "65535");
  EXPECT_EQ(seen[1].value, 65535u);
  EXPECT_EQ(seen[2].value, 0u);  // too large for a signed reading
  EXPECT_EQ(seen[2].translated, FALSE);
  EXPECT_EQ(seen[3].value, 0u);
  EXPECT_EQ(seen[3].translated, FALSE);
}

// GetDlgItemText cuts to size - 1 bytes without splitting a double-byte
// character, and empties the buffer for a missing control.
TEST_F(DialogItems, TextIsCutWithoutSplittingADoubleByteCharacter) {
  // Five bytes: "a", then two characters of a lead byte 0x82 and a trail byte each. A full copy
  // needs a buffer of 6 with the terminator.
  const std::string text = "a\x82\xa0\x82\xa2";  // "aあい"
  struct Cut {
    int size;
    std::string text;
    int length;
  };
  std::vector<Cut> cuts;
  // Filled beforehand, and the length set to -1, so that an emptied buffer and a returned 0 can be
  // told from an untouched one.
  char missing[4] = "old";
  int missingLength = -1;
  Then([&] {
    SetDlgItemText(recorder.dialog, NAME_EDIT, text.c_str());
    // Size 5 leaves room for 4 bytes, which would end on a lone lead byte, so 3 are kept. Size 4
    // fits those 3 exactly, size 3 has room for 2 and keeps just "a", and size 1 holds only the
    // terminator.
    for (int size : {6, 5, 4, 3, 1}) {
      char buffer[8];
      const int length = GetDlgItemText(recorder.dialog, NAME_EDIT, buffer, size);
      // The buffer is copied into a std::string up to its terminator, so the entry stays valid
      // after the buffer goes out of scope.
      cuts.push_back({size, buffer, length});
    }
    missingLength = GetDlgItemText(recorder.dialog, 999, missing, sizeof missing);
  });
  ThenPress(VK_ESCAPE);
  RunDialog(FORM_DIALOG);

  ASSERT_EQ(cuts.size(), 5u);
  EXPECT_EQ(cuts[0].text, text);
  EXPECT_EQ(cuts[1].text, "a\x82\xa0");  // 4 bytes would split い
  EXPECT_EQ(cuts[2].text, "a\x82\xa0");
  EXPECT_EQ(cuts[3].text, "a");
  EXPECT_EQ(cuts[4].text, "");
  EXPECT_EQ(cuts[1].length, 3);
  EXPECT_EQ(missingLength, 0);
  EXPECT_STREQ(missing, "");
}

// Expects 0, 1, 0: unchecked at first, checked by the call, then cleared by the keyboard. One Tab
// is enough to reach the check box because the focus starts in the edit just before it.
TEST_F(DialogItems, CheckDlgButtonAndIsDlgButtonChecked) {
  std::vector<UINT> states;
  Then([&] {
    states.push_back(IsDlgButtonChecked(recorder.dialog, CHECK_BOX));
    CheckDlgButton(recorder.dialog, CHECK_BOX, 1);
    states.push_back(IsDlgButtonChecked(recorder.dialog, CHECK_BOX));
  });
  ThenPress(VK_TAB);
  ThenPress(VK_SPACE);  // the focused check box toggles itself
  Then([&] { states.push_back(IsDlgButtonChecked(recorder.dialog, CHECK_BOX)); });
  ThenPress(VK_ESCAPE);
  RunDialog(FORM_DIALOG);
  EXPECT_EQ(states, (std::vector<UINT>{0, 1, 0}));
}

}  // namespace
}  // namespace dialog_testing
