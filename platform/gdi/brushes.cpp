/*
 * Keeps the brushes behind GDI handles and resolves a handle to the colour a fill uses. Low
 * handles index a constant table; the others index the made brushes in the GDI state. Deleting a
 * made brush only marks its entry dead and queues the handle for reuse, so the handles of the
 * other brushes keep their meaning.
 */
#include "platform/gdi/brushes.h"

#include <array>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"
#include "platform/win16/gdi.h"

namespace platform {

namespace {

// Stock brushes take the handles 1 to 6 (stock index + 1); made brushes follow.
constexpr std::array<Brush, 6> STOCK_BRUSHES = {{
    {false, 0xFFFFFF},  // WHITE_BRUSH
    {false, 0xC0C0C0},  // LTGRAY_BRUSH
    {false, 0x808080},  // GRAY_BRUSH
    {false, 0x404040},  // DKGRAY_BRUSH
    {false, 0x000000},  // BLACK_BRUSH
    {true, 0},          // NULL_BRUSH
}};
constexpr std::size_t FIRST_MADE_HANDLE = STOCK_BRUSHES.size() + 1;
constexpr std::size_t MAX_HANDLE = 0xFFFF;

using MadeBrush = BrushTable::Made;

BrushTable& Table() { return Gdi().brushes; }

bool IsStock(HGDIOBJ object) { return object >= 1 && object < FIRST_MADE_HANDLE; }

// Handle 7 is index 0 of the made brushes. The lower bound is tested before the subtraction, which
// is unsigned and would wrap for a smaller handle.
MadeBrush* FindMade(HGDIOBJ object) {
  BrushTable& table = Table();
  if (object < FIRST_MADE_HANDLE) return nullptr;
  const std::size_t index = object - FIRST_MADE_HANDLE;
  if (index >= table.made.size() || !table.made[index].live) return nullptr;
  return &table.made[index];
}

}  // namespace

// A pointer to a made brush points into a vector, so use it before the next CreateSolidBrush,
// which may move the entries.
const Brush* FindBrush(HBRUSH brush) {
  if (IsStock(brush)) return &STOCK_BRUSHES[brush - 1];
  const MadeBrush* made = FindMade(brush);
  return made != nullptr ? &made->brush : nullptr;
}

}  // namespace platform

using platform::Brush;

HGDIOBJ GetStockObject(int object) {
  if (object < 0 || object >= static_cast<int>(platform::STOCK_BRUSHES.size())) return 0;
  return static_cast<HGDIOBJ>(object + 1);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  platform::BrushTable& table = platform::Table();
  const Brush brush{false, platform::ColourToPixel(colour & 0xFFFFFF)};
  if (!table.freeHandles.empty()) {
    const HBRUSH handle = table.freeHandles.back();
    table.freeHandles.pop_back();
    table.made[handle - platform::FIRST_MADE_HANDLE] = {brush, true};
    return handle;
  }
  // With 65529 brushes made the last handle is 65535, and 65529 + 7 exceeds the limit, so the next
  // request fails with 0.
  if (table.made.size() + platform::FIRST_MADE_HANDLE > platform::MAX_HANDLE) return 0;
  table.made.push_back({brush, true});
  return static_cast<HBRUSH>(table.made.size() - 1 + platform::FIRST_MADE_HANDLE);
}

BOOL DeleteObject(HGDIOBJ object) {
  // Deleting a stock object is allowed and does nothing.
  if (platform::IsStock(object)) return TRUE;
  platform::MadeBrush* made = platform::FindMade(object);
  if (made == nullptr) return FALSE;
  // Once dead, the entry is no longer found, so deleting it again returns FALSE and the handle is
  // not queued twice.
  made->live = false;
  platform::Table().freeHandles.push_back(object);
  return TRUE;
}
