#include "platform/gdi/device_context.h"

#include <deque>
#include <vector>

namespace platform {

namespace {

// Handles run from 1 to this value; 0 means none.
constexpr std::size_t kMaxDeviceContexts = 0xFFFF;

struct Slot {
  DeviceContext dc;
  bool live = false;
};

// A deque keeps every slot where it is as the table grows, so the pointers
// that FindDeviceContext hands out stay valid until the DC is destroyed.
struct DeviceContextTable {
  std::deque<Slot> slots;  // slots[handle - 1]
  std::vector<HDC> freeHandles;
};

DeviceContextTable& Table() {
  static DeviceContextTable table;
  return table;
}

}  // namespace

HDC CreateDeviceContext(const DeviceContext& dc) {
  DeviceContextTable& table = Table();
  HDC handle = 0;
  if (!table.freeHandles.empty()) {
    handle = table.freeHandles.back();
    table.freeHandles.pop_back();
  } else {
    if (table.slots.size() >= kMaxDeviceContexts) return 0;
    table.slots.emplace_back();
    handle = static_cast<HDC>(table.slots.size());
  }
  Slot& slot = table.slots[handle - 1];
  slot.dc = dc;
  slot.live = true;
  return handle;
}

DeviceContext* FindDeviceContext(HDC dc) {
  DeviceContextTable& table = Table();
  if (dc == 0 || dc > table.slots.size()) return nullptr;
  Slot& slot = table.slots[dc - 1];
  return slot.live ? &slot.dc : nullptr;
}

void DestroyDeviceContext(HDC dc) {
  DeviceContextTable& table = Table();
  if (FindDeviceContext(dc) == nullptr) return;
  table.slots[dc - 1].live = false;
  table.freeHandles.push_back(dc);
}

}  // namespace platform
