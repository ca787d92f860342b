// The state of GDI, a part of the platform's one state: the device
// contexts, the brushes made and the icons handed out. (The fonts belong to
// the installed glyph rasterizer, font.h: they are found and opened once for
// the process, whatever the runs of the platform.)
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/brushes.h"
#include "platform/gdi/device_context.h"

namespace platform {

// Each slot stays where it is as the table grows, so the pointers that
// FindDeviceContext hands out stay valid until the DC is destroyed.
struct DeviceContextTable {
  struct Slot {
    DeviceContext dc;
    bool live = false;
  };
  std::vector<std::unique_ptr<Slot>> slots;  // slots[handle - 1]
  std::vector<HDC> freeHandles;
};

struct BrushTable {
  struct Made {
    Brush brush;
    bool live = false;
  };
  std::vector<Made> made;  // made[handle - the first made handle]
  std::vector<HBRUSH> freeHandles;
};

struct IconEntry {
  bool system = false;  // a system icon, else a program resource
  WORD id = 0;
};

struct GdiState {
  DeviceContextTable deviceContexts;
  BrushTable brushes;
  std::vector<IconEntry> icons;  // icons[handle - 1]
};

GdiState& Gdi();
void AttachGdiState(GdiState* state);

}  // namespace platform
