// GetWindowLong, SetWindowLong, GetWindowWord and the relations of a window:
// GetParent, GetWindow, IsChild.
#include <algorithm>

#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

using namespace platform;

namespace {

// The sign is tested first because the cast turns a negative index into a huge number, and adding
// the size could wrap it round: -4 with size 4 would come to 0 and pass. With 8 extra bytes a long
// fits at 0 to 4 and a word at 0 to 6.
bool HoldsExtra(const Window& record, int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) + size <= record.extraBytes.size();
}

// Reads from the highest byte down, so the lowest address holds the lowest byte whatever the
// host's byte order: 78 56 34 12 gives 0x12345678. The caller must have asked HoldsExtra first.
LONG ReadExtraLong(const Window& record, int index) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | record.extraBytes[static_cast<std::size_t>(index + i)];
  return static_cast<LONG>(value);
}

// Mirrors ReadExtraLong, low byte first. The shifts are done on an unsigned copy so that a
// negative value is split like any other.
void WriteExtraLong(Window& record, int index, LONG value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i, bits >>= 8) record.extraBytes[static_cast<std::size_t>(index + i)] = bits & 0xFF;
}

// Uses the same byte order as the longs, so the word at the index of a stored 0x12345678 reads
// 0x5678 and the one two bytes on 0x1234.
WORD ReadExtraWord(const Window& record, int index) {
  const auto at = static_cast<std::size_t>(index);
  return static_cast<WORD>(record.extraBytes[at] | (record.extraBytes[at + 1] << 8));
}

// Siblings: the children of a child's parent, or the top-level windows.
const std::vector<HWND>* SiblingsOf(const Window& record) {
  if (!record.isChild()) return &User().windows.topLevels();
  Window* parent = LookupWindow(record.parent);
  return parent != nullptr ? &parent->children : nullptr;
}

// A record that is not in its sibling list still gets the first and last of that list, but 0 for
// next and previous, as does a window at the respective end.
HWND Sibling(const Window& record, UINT relation) {
  const std::vector<HWND>* siblings = SiblingsOf(record);
  if (siblings == nullptr || siblings->empty()) return 0;
  auto at = std::find(siblings->begin(), siblings->end(), record.handle);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings->front();
    case GW_HWNDLAST:
      return siblings->back();
    case GW_HWNDNEXT:
      return at != siblings->end() && at + 1 != siblings->end() ? *(at + 1) : 0;
    case GW_HWNDPREV:
      return at != siblings->end() && at != siblings->begin() ? *(at - 1) : 0;
    default:
      return 0;
  }
}

}  // namespace

LONG GetWindowLong(HWND window, int index) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return 0;
  switch (index) {
    case GWL_STYLE:
      return static_cast<LONG>(record->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(record->exStyle);
    default:
      // Negative indexes without a case of their own end here too, and HoldsExtra turns them down,
      // so they answer 0.
      return HoldsExtra(*record, index, 4) ? ReadExtraLong(*record, index) : 0;
  }
}

// The styles change as stored, without redrawing, as on Windows.
LONG SetWindowLong(HWND window, int index, LONG value) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return 0;
  // Read before the switch overwrites it. A previous value of 0 looks the same to the caller as a
  // failure.
  const LONG previous = GetWindowLong(window, index);
  switch (index) {
    case GWL_STYLE:
      record->style = static_cast<DWORD>(value);
      break;
    case GWL_EXSTYLE:
      record->exStyle = static_cast<DWORD>(value);
      break;
    default:
      if (!HoldsExtra(*record, index, 4)) return 0;
      WriteExtraLong(*record, index, value);
      break;
  }
  return previous;
}

// GWW_HWNDPARENT: the parent of a child, the owner of a top-level window.
WORD GetWindowWord(HWND window, int index) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return 0;
  switch (index) {
    case GWW_HINSTANCE:
      return record->instance;
    case GWW_HWNDPARENT:
      return record->isChild() ? record->parent : record->owner;
    case GWW_ID:
      return record->id;
    default:
      return HoldsExtra(*record, index, 2) ? ReadExtraWord(*record, index) : 0;
  }
}

// For a top-level window this is its owner, or 0 if it has none; GetWindow with GW_OWNER tells the
// two relations apart.
HWND GetParent(HWND window) { return GetWindowWord(window, GWW_HWNDPARENT); }

HWND GetWindow(HWND window, UINT relation) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return 0;
  switch (relation) {
    case GW_OWNER:
      return record->isChild() ? 0 : record->owner;
    case GW_CHILD:
      return record->children.empty() ? 0 : record->children.front();
    default:
      return Sibling(*record, relation);
  }
}

BOOL IsChild(HWND parent, HWND window) {
  // IsWithin counts a window as lying within itself, hence the separate test that the two differ.
  return parent != window && LookupWindow(parent) != nullptr && IsWithin(parent, window) ? TRUE : FALSE;
}
