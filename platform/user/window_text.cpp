// SetWindowText, GetWindowText and GetWindowTextLength, which go through the
// window's procedure, and the text the default procedure keeps.
#include "platform/user/window_text.h"

#include <algorithm>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/core/cp932.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

namespace platform {

namespace {
constexpr int MAX_MESSAGE_BUFFER = 0xFFFF;  // what a 16-bit wParam can carry
}

// The text is copied into the record, and a null pointer stores an empty text.
LRESULT StoreWindowText(HWND window, LPCSTR text) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return FALSE;
  record->text = text != nullptr ? text : "";
  // Only a top-level window has a title on the desktop; a child's text stays in its record.
  if (!record->isChild()) CurrentBackend().setWindowTitle(window, Cp932ToUtf8(record->text));
  return TRUE;
}

LRESULT CopyWindowText(HWND window, LPSTR buffer, int size) {
  Window* record = LookupWindow(window);
  if (record == nullptr || buffer == nullptr || size <= 0) return 0;
  // One byte is kept back for the terminating zero. With size 3 and a text of one single-byte and
  // one double-byte character, 2 bytes are allowed but only 1 is copied.
  const std::size_t length = Cp932PrefixLength(record->text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, record->text.data(), length);
  buffer[length] = '\0';
  return static_cast<LRESULT>(length);
}

// Counts bytes, not characters, and leaves out the terminating zero.
LRESULT WindowTextLength(HWND window) {
  Window* record = LookupWindow(window);
  return record != nullptr ? static_cast<LRESULT>(record->text.size()) : 0;
}

}  // namespace platform

using namespace platform;

void SetWindowText(HWND window, LPCSTR text) {
  SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
}

int GetWindowText(HWND window, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // A procedure that does not answer WM_GETTEXT leaves the buffer as an empty string.
  buffer[0] = '\0';
  // Without the cap, a size of 70000 would reach the procedure as 4464.
  const int limit = std::min(size, MAX_MESSAGE_BUFFER);
  return static_cast<int>(
      SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(limit), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

namespace platform {

std::string WholeWindowText(HWND window) {
  const int length = GetWindowTextLength(window);
  if (length <= 0) return {};
  // The extra byte takes the terminating zero: a text of 5 bytes is fetched with size 6 and cut
  // back to the 5 reported as copied.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = GetWindowText(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace platform
