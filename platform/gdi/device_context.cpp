/*
 * Hands out device contexts by number from a table in the GDI state and resolves the numbers back
 * to pointers. Destroying one marks its slot dead and queues the handle, which a later creation
 * takes before the table grows.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/gdi_state.h"

#include <memory>
#include <vector>

namespace platform {

namespace {

// Handles run from 1 to this value; 0 means none.
constexpr std::size_t MAX_DEVICE_CONTEXTS = 0xFFFF;

using Slot = DeviceContextTable::Slot;

}  // namespace

HDC CreateDeviceContext(const DeviceContext& dc) {
  DeviceContextTable& table = Gdi().deviceContexts;
  HDC handle = 0;
  if (!table.freeHandles.empty()) {
    handle = table.freeHandles.back();
    table.freeHandles.pop_back();
  } else {
    if (table.slots.size() >= MAX_DEVICE_CONTEXTS) return 0;
    table.slots.push_back(std::make_unique<Slot>());
    handle = static_cast<HDC>(table.slots.size());
  }
  Slot& slot = *table.slots[handle - 1];
  // The whole context is overwritten, so a reused slot keeps no colours or clip of its previous
  // owner.
  slot.dc = dc;
  slot.live = true;
  return handle;
}

DeviceContext* FindDeviceContext(HDC dc) {
  DeviceContextTable& table = Gdi().deviceContexts;
  if (dc == 0 || dc > table.slots.size()) return nullptr;
  Slot& slot = *table.slots[dc - 1];
  return slot.live ? &slot.dc : nullptr;
}

void DestroyDeviceContext(HDC dc) {
  // A handle already dead stops here and so cannot enter the free list twice.
  if (FindDeviceContext(dc) == nullptr) return;
  DeviceContextTable& table = Gdi().deviceContexts;
  table.slots[dc - 1]->live = false;
  table.freeHandles.push_back(dc);
}

}  // namespace platform
