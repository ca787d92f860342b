/*
 * Runs the list box's window procedure over one ListBoxState per window, which lives from
 * WM_CREATE to WM_DESTROY. The lines, the selection and the scroll position belong to the
 * ListBoxModel; Fit derives a layout from the window and tells the model how many lines show, so
 * it comes before work that depends on rows or pages. A button press chooses a Tracking mode,
 * mouse moves follow it, and EndTracking closes it on release or loss of focus. Selection changes
 * by mouse are reported only at that end, those by key at once. Messages from the program change
 * the model and repaint without notifying the parent.
 */
#include "platform/controls/list_box.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/controls/list_box_layout.h"
#include "platform/controls/list_box_look.h"
#include "platform/controls/list_box_model.h"
#include "platform/controls/list_box_scroll_bar.h"
#include "platform/controls/window_states.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/win16.h"

namespace platform {

namespace {

constexpr UINT DIALOG_CODE = DLGC_WANTARROWS | DLGC_WANTCHARS;

// What a held left button is doing.
enum class Tracking { None, Lines, Arrow, Thumb };

struct ListBoxState {
  ListBoxModel model;
  bool focused = false;
  Tracking tracking = Tracking::None;
  // The part of the scroll bar being held, handed to the painter with the look; None while a line
  // is being tracked.
  ListBoxScrollBar::Part pressed = ListBoxScrollBar::Part::None;
  // Compared with the selection at release, so that a drag which returns to the line it began from
  // reports no change.
  int selectionAtPress = ListBoxModel::NONE;
  bool doubleClicked = false;
  int thumbGrab = 0;  // the pointer's height over the thumb's top edge
};

WindowStates<ListBoxState>& States() { return StatesOf<ListBoxState>(); }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

// A wParam of 0xFFFF stands for -1, so the word has to be read as signed.
int Index(WPARAM wParam) { return static_cast<std::int16_t>(wParam); }

// Both halves are signed, as a captured pointer may be above or to the left of the window.
Point PointOf(LPARAM lParam) {
  return {static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
}

// The layout of the window as it is now; the model learns how many lines
// show (on every resize, and again wherever the layout is needed).
ListBoxLayout Fit(HWND window, ListBoxState& state) {
  RECT client;
  GetClientRect(window, &client);
  const DWORD style = StyleOf(window);
  const ListBoxLayout layout({client.left, client.top, client.right, client.bottom}, DialogFont().height(),
                             (style & WS_BORDER) != 0, (style & WS_VSCROLL) != 0);
  state.model.setVisibleLines(layout.visibleLines());
  return layout;
}

std::optional<ListBoxModel::Move> MoveForKey(WPARAM key) {
  switch (key) {
    case VK_UP:
      return ListBoxModel::Move::LineUp;
    case VK_DOWN:
      return ListBoxModel::Move::LineDown;
    case VK_PRIOR:
      return ListBoxModel::Move::PageUp;
    case VK_NEXT:
      return ListBoxModel::Move::PageDown;
    case VK_HOME:
      return ListBoxModel::Move::First;
    case VK_END:
      return ListBoxModel::Move::Last;
    default:
      return std::nullopt;
  }
}

void Repaint(HWND window) { InvalidateRect(window, nullptr, FALSE); }

// Selection changes and double clicks are reported only with LBS_NOTIFY;
// focus changes always.
void Notify(HWND window, WORD code) {
  const bool userAction = code == LBN_SELCHANGE || code == LBN_DBLCLK;
  if (userAction && !(StyleOf(window) & LBS_NOTIFY)) return;
  HWND parent = GetParent(window);
  // EndTracking may send two codes in a row, and the parent may destroy the list box in answer to
  // the first.
  if (parent == 0 || !IsWindow(window)) return;
  SendMessage(parent, WM_COMMAND, GetWindowWord(window, GWW_ID), MAKELONG(window, code));
}

void OnPaint(HWND window, ListBoxState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (DeviceContext* context = FindDeviceContext(dc)) {
    Painter painter(*context);
    // Fitted before the look is built, so that the model's count of visible lines matches the
    // layout being painted.
    const ListBoxLayout layout = Fit(window, state);
    const ListBoxLook look{state.model, (StyleOf(window) & WS_BORDER) != 0, state.focused, IsWindowEnabled(window) != 0,
                           state.pressed};
    PaintListBox(painter, DialogFont(), layout, look);
  }
  EndPaint(window, &paint);
}

// The end of a press: notifications go out once the capture is released,
// as the parent may open a dialog in answer.
void EndTracking(HWND window, ListBoxState& state) {
  // Makes a second call harmless: the button release that follows a loss of focus finds nothing to
  // end.
  if (state.tracking == Tracking::None) return;
  // The outcome is copied into locals before the state is reset, because the state may be gone
  // once the parent has been notified. The doubleClicked flag can be left over from an earlier
  // press on a line, so it counts only in Lines mode.
  const bool choseLine = state.tracking == Tracking::Lines;
  const bool changed = choseLine && state.model.selection() != state.selectionAtPress;
  const bool doubleClicked = choseLine && state.doubleClicked;
  state.tracking = Tracking::None;
  state.pressed = ListBoxScrollBar::Part::None;
  ReleaseCapture();
  Repaint(window);
  if (changed) Notify(window, LBN_SELCHANGE);
  if (doubleClicked) Notify(window, LBN_DBLCLK);
}

void OnFocus(HWND window, ListBoxState& state, bool focused) {
  state.focused = focused;
  Repaint(window);
  // May already notify the parent of a selection change, so the new focus value is stored
  // beforehand and the state is not used afterwards.
  if (!focused) EndTracking(window, state);
  Notify(window, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

void PressScrollBar(ListBoxState& state, const ListBoxScrollBar& bar, ListBoxScrollBar::Part part, Point point) {
  using Part = ListBoxScrollBar::Part;
  ListBoxModel& model = state.model;
  state.tracking = part == Part::Thumb ? Tracking::Thumb : Tracking::Arrow;
  state.pressed = part;
  switch (part) {
    case Part::LineUp:
      model.scrollBy(-1);
      break;
    case Part::LineDown:
      model.scrollBy(1);
      break;
    case Part::PageUp:
      // A page is the model's own pageLines, the same amount in both directions, so page up undoes
      // page down except where the ends of the list stop it.
      model.scrollBy(-model.pageLines());
      break;
    case Part::PageDown:
      model.scrollBy(model.pageLines());
      break;
    case Part::Thumb:
      // Remembers where the thumb was gripped, so that it does not jump to the pointer: a press at
      // y 50 on a thumb whose top is 44 stores 6, and a move to y 60 asks for a top of 54.
      state.thumbGrab = point.y - bar.thumb().top;
      break;
    case Part::None:
      break;
  }
}

// The line under the pointer while the button is held, kept to the lines shown.
void TrackLine(ListBoxState& state, const ListBoxLayout& layout, Point point) {
  const ListBoxModel& model = state.model;
  // With 12 lines, a top index of 10 and 5 visible lines, the last one shown is 11, not 14. An
  // empty list gives -1 and selects nothing.
  const int lastShown = std::min(model.count(), model.topIndex() + model.visibleLines()) - 1;
  if (lastShown < 0) return;
  // A pointer above or below the lines selects the first or last line shown; dragging does not
  // scroll the list.
  state.model.select(std::clamp(model.topIndex() + layout.rowAt(point.y), model.topIndex(), lastShown));
}

// A press takes the focus first; the focus notification may reach a parent
// that changes the list box, so the state is looked up again after it.
void OnButtonDown(HWND window, LPARAM lParam, bool doubleClick) {
  if (!IsWindowEnabled(window)) return;
  if (GetFocus() != window) SetFocus(window);
  ListBoxState* state = States().find(window);
  if (state == nullptr) return;
  const ListBoxLayout layout = Fit(window, *state);
  const Point point = PointOf(lParam);
  const ListBoxScrollBar bar = layout.scrollBar(state->model);
  // The scroll bar is tested before the lines, and only when the layout shows one for the present
  // contents.
  if (layout.showsScrollBar(state->model) && bar.hitTest(point) != ListBoxScrollBar::Part::None) {
    PressScrollBar(*state, bar, bar.hitTest(point), point);
  } else {
    const int index = state->model.topIndex() + layout.rowAt(point.y);
    // A press beside the lines or below the last one takes the focus but starts no tracking and no
    // capture.
    if (!layout.linesArea(state->model).contains(point.x, point.y) || !state->model.valid(index)) return;
    // Must be read before select below replaces it.
    state->selectionAtPress = state->model.selection();
    state->doubleClicked = doubleClick;
    state->tracking = Tracking::Lines;
    state->model.select(index);
  }
  // Needed for either kind of press, so that moves and the release still arrive when the pointer
  // leaves the window.
  SetCapture(window);
  Repaint(window);
}

void OnMouseMove(HWND window, ListBoxState& state, LPARAM lParam) {
  if (state.tracking != Tracking::Lines && state.tracking != Tracking::Thumb) return;
  const ListBoxLayout layout = Fit(window, state);
  const Point point = PointOf(lParam);
  if (state.tracking == Tracking::Lines) {
    TrackLine(state, layout, point);
  } else {
    // The layout is computed again at each move, so the thumb's travel fits the window and the
    // contents as they are now.
    state.model.setTopIndex(layout.scrollBar(state.model).positionForThumbTop(point.y - state.thumbGrab));
  }
  Repaint(window);
}

void OnKeyDown(HWND window, ListBoxState& state, WPARAM key) {
  const std::optional<ListBoxModel::Move> move = MoveForKey(key);
  if (!move || !IsWindowEnabled(window)) return;
  const bool changed = state.model.moveSelection(*move);
  Repaint(window);
  // Sent only if the selection really moved; a key pressed at the end of the list repaints but
  // stays silent. It goes last, as the parent may destroy the list box.
  if (changed) Notify(window, LBN_SELCHANGE);
}

// Translates the model's own value for no line into the LB_ERR that callers expect.
LRESULT Answer(int index) { return index == ListBoxModel::NONE ? LB_ERR : index; }

LRESULT OnInsert(HWND window, ListBoxState& state, int index, LPARAM text) {
  const char* line = reinterpret_cast<LPCSTR>(text);
  // A null text is inserted as an empty line.
  const std::string_view view = line != nullptr ? line : "";
  const int at = state.model.insert(index, view);
  Repaint(window);
  return Answer(at);
}

LRESULT OnAddString(HWND window, ListBoxState& state, LPARAM text) {
  const char* line = reinterpret_cast<LPCSTR>(text);
  const bool sorted = (StyleOf(window) & LBS_SORT) != 0;
  // With LBS_SORT the model finds the place by the text; without it, NONE leaves the place to the
  // model's insert. LB_INSERTSTRING goes straight to OnInsert, so its index is used even in a
  // sorted list.
  const int index = sorted ? state.model.sortedPosition(line != nullptr ? line : "") : ListBoxModel::NONE;
  return OnInsert(window, state, index, text);
}

LRESULT OnDelete(HWND window, ListBoxState& state, int index) {
  if (!state.model.remove(index)) return LB_ERR;
  Repaint(window);
  // The answer is the number of lines left, so 0 means that the last line was removed, not that
  // the call failed.
  return state.model.count();
}

LRESULT OnSetSelection(HWND window, ListBoxState& state, int index) {
  const bool selected = state.model.select(index);
  Repaint(window);
  return selected ? index : LB_ERR;
}

// LB_GETTEXT carries no buffer size, so the caller must provide room for the line and its
// terminating zero. LB_GETTEXTLEN gives the length without the zero.
LRESULT OnGetText(const ListBoxState& state, int index, LPARAM buffer) {
  char* destination = reinterpret_cast<LPSTR>(buffer);
  if (!state.model.valid(index) || destination == nullptr) return LB_ERR;
  const std::string& line = state.model.line(index);
  std::memcpy(destination, line.c_str(), line.size() + 1);
  return static_cast<LRESULT>(line.size());
}

LRESULT OnGetTextLength(const ListBoxState& state, int index) {
  if (!state.model.valid(index)) return LB_ERR;
  return static_cast<LRESULT>(state.model.line(index).size());
}

}  // namespace

LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    States().create(window);
    return 0;
  }
  ListBoxState* state = States().find(window);
  if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      States().erase(window);
      return 0;
    case WM_SIZE:
      // The layout itself is not needed here; the call is made to give the model its new number of
      // visible lines.
      Fit(window, *state);
      Repaint(window);
      return 0;
    case WM_PAINT:
      OnPaint(window, *state);
      return 0;
    case WM_ERASEBKGND:
      return TRUE;  // painting covers the whole window
    case WM_ENABLE:
      Repaint(window);
      return 0;
    case WM_SETFOCUS:
      OnFocus(window, *state, true);
      return 0;
    case WM_KILLFOCUS:
      OnFocus(window, *state, false);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(window, *state, wParam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A double click arrives in place of the second press, so it must do all that a press does,
      // and also sets the flag for LBN_DBLCLK at release.
      OnButtonDown(window, lParam, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, *state, lParam);
      return 0;
    case WM_LBUTTONUP:
      EndTracking(window, *state);
      return 0;
    case WM_GETDLGCODE:
      return DIALOG_CODE;
    case LB_ADDSTRING:
      return OnAddString(window, *state, lParam);
    case LB_INSERTSTRING:
      return OnInsert(window, *state, Index(wParam), lParam);
    case LB_DELETESTRING:
      return OnDelete(window, *state, Index(wParam));
    case LB_RESETCONTENT:
      // Removes all lines without LBN_SELCHANGE, even if one of them was selected.
      state->model.clear();
      Repaint(window);
      return 0;
    case LB_SETCURSEL:
      return OnSetSelection(window, *state, Index(wParam));
    case LB_GETCURSEL:
      return Answer(state->model.selection());
    case LB_GETTEXT:
      return OnGetText(*state, Index(wParam), lParam);
    case LB_GETTEXTLEN:
      return OnGetTextLength(*state, Index(wParam));
    case LB_GETCOUNT:
      return state->model.count();
    case LB_GETTOPINDEX:
      return state->model.topIndex();
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace platform
