// MessageBox: every call is recorded; unless the automatic answer is on, a
// modal dialog built in code shows the icon, the text wrapped to a
// sensible width, the caption and one OK button, and runs in the dialog
// manager's modal loop with the message-box filter code.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gdi/font.h"
#include "platform/gdi/text_layout.h"
#include "platform/user/dialog_builder.h"
#include "platform/user/dialog_modal_loop.h"
#include "platform/user/message_box_log.h"
#include "platform/win16.h"

using namespace platform;

namespace {

constexpr const char* NULL_CAPTION = "Error";
constexpr const char* OK_TEXT = "OK";
constexpr int ICON_ID = 20;
constexpr int TEXT_ID = 21;

// Layout in dialog units.
constexpr int MARGIN = 8;
constexpr int ICON_CX = 18;
constexpr int ICON_CY = 20;
constexpr int MAX_TEXT_CX = 200;
constexpr int BUTTON_CX = 40;
constexpr int BUTTON_CY = 14;
constexpr int BOTTOM_MARGIN = 6;
constexpr int CAPTION_EXTRA_CX = 24;  // the system menu box and some air beside the title

constexpr DWORD BOX_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Only the icon bits of the style count here; nullptr means a box without an icon, which also
// changes the layout.
LPCSTR IconName(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
      return IDI_HAND;
    case MB_ICONQUESTION:
      return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
      return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
      return IDI_ASTERISK;
    default:
      return nullptr;
  }
}

// Rounds up, so that the control is never narrower than its text. With an average width of 8, 101
// pixels give (404 + 7) / 8 = 51 units, which is 102 pixels; plain division would give 50 units
// and cut off a pixel.
int PixelsToUnitsX(const DialogBaseUnits& units, int pixels) {
  return (pixels * 4 + units.averageWidth - 1) / units.averageWidth;
}
int PixelsToUnitsY(const DialogBaseUnits& units, int pixels) { return (pixels * 8 + units.height - 1) / units.height; }

struct TextSize {
  int cx = 0;
  int cy = 0;
};

// The limit applies to the wrapping only: the width returned is that of the widest resulting line,
// so a short text makes a narrow box.
TextSize MeasureWrapped(Font& font, const DialogBaseUnits& units, const std::string& text) {
  const std::vector<std::string> lines = WrapText(font, text, units.xToPixels(MAX_TEXT_CX));
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, font.measure(line));
  const int height = static_cast<int>(lines.size()) * font.height();
  return {PixelsToUnitsX(units, width), PixelsToUnitsY(units, height)};
}

// The box's template; its texts are set in CP932 once the window exists.
DialogTemplate BoxTemplate(const std::string& text, const std::string& caption, bool hasIcon) {
  Font& font = DialogFont(DIALOG_FONT_POINTS);
  const DialogBaseUnits units = BaseUnitsOf(font);
  const TextSize textSize = MeasureWrapped(font, units, text);
  const int textX = hasIcon ? MARGIN + ICON_CX + MARGIN : MARGIN;
  const int iconCy = hasIcon ? ICON_CY : 0;
  // Centres a text lower than the icon beside it: 8 units of text next to the 20 of the icon start
  // at 8 + 6 = 14. A taller text, or a box without an icon, makes the difference negative, and the
  // maximum keeps the text at the margin.
  const int textY = MARGIN + std::max(0, (iconCy - textSize.cy) / 2);
  // The button goes below whichever reaches lower, text or icon. In the same example the text ends
  // at 22 and the icon at 28, so the button starts at 36 and the box is 36 + 14 + 6 = 56 units
  // high.
  const int buttonY = std::max(textY + textSize.cy, MARGIN + iconCy) + MARGIN;
  const int captionCx = PixelsToUnitsX(units, font.measure(caption)) + CAPTION_EXTRA_CX;

  DialogTemplate box;
  // The widest of three needs wins: the text with its margins, the button with its margins (56
  // units), and the caption with its extra. Even an empty text therefore leaves room for the
  // button.
  box.cx = std::max({textX + textSize.cx + MARGIN, MARGIN + BUTTON_CX + MARGIN, captionCx});
  box.cy = buttonY + BUTTON_CY + BOTTOM_MARGIN;
  box.style = BOX_STYLE;
  box.fontPoints = DIALOG_FONT_POINTS;
  if (hasIcon) box.items.push_back({"STATIC", ICON_ID, "", MARGIN, MARGIN, ICON_CX, ICON_CY, SS_ICON});
  box.items.push_back({"STATIC", TEXT_ID, "", textX, textY, textSize.cx, textSize.cy, SS_LEFT});
  box.items.push_back({"BUTTON", IDOK, OK_TEXT, (box.cx - BUTTON_CX) / 2, buttonY, BUTTON_CX, BUTTON_CY,
                       BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP});
  return box;
}

void CentreOnScreen(HWND box) {
  RECT rect;
  GetWindowRect(box, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  // The size is passed back unchanged, since only the position is to move. No repaint is asked
  // for: this runs during WM_INITDIALOG, before the modal loop shows the box.
  MoveWindow(box, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width,
             height, FALSE);
}

// OK, Enter, Esc and Close all answer IDOK: the box has no other button.
BOOL MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CentreOnScreen(box);
      return TRUE;
    case WM_COMMAND:
      // IDCANCEL is what the dialog keyboard code sends for Esc; it is turned into IDOK here, so
      // the caller sees the same result either way.
      if (wParam == IDOK || wParam == IDCANCEL) EndDialog(box, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

HWND CreateBox(const RecordedMessageBox& call) {
  LPCSTR icon = IconName(call.style);
  // The icon name is settled first because the template has an icon control only when there is
  // one; the same test guards the STM_SETICON message below.
  HWND box = CreateDialogFromTemplate(0, BoxTemplate(call.text, call.caption, icon != nullptr),
                                      OwningTopLevel(call.owner), MessageBoxProc);
  if (box == 0) return 0;
  SetWindowText(box, call.caption.c_str());
  SetDlgItemText(box, TEXT_ID, call.text.c_str());
  if (icon != nullptr) SendDlgItemMessage(box, ICON_ID, STM_SETICON, LoadIcon(0, icon), 0);
  return box;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  const RecordedMessageBox call{owner, text != nullptr ? text : "", caption != nullptr ? caption : NULL_CAPTION, style};
  // Recorded before any of the early returns, so the log also holds calls that were answered
  // automatically or could not be shown.
  RecordMessageBox(call);
  if (MessageBoxAutoAnswer()) return IDOK;
  // Without a backend, or when the window cannot be created, the result is 0, which a caller can
  // tell from the IDOK of an answered box.
  if (!HasBackend()) return 0;
  HWND box = CreateBox(call);
  if (box == 0) return 0;
  return RunModalDialog(box, MSGF_MESSAGEBOX);
}
