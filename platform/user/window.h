// The record of one window: its class, styles, place in the window tree,
// rectangle, text, extra bytes, update area and, for a top-level window,
// the surface it and its children draw into.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"
#include "platform/win16/messages.h"
#include "platform/win16/types.h"

namespace platform {

struct WindowClass;

struct Window {
  HWND handle = 0;
  const WindowClass* windowClass = nullptr;
  WNDPROC proc = nullptr;
  HINSTANCE instance = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  WORD id = 0;                 // a child's identifier (the menu argument of CreateWindow)
  HWND parent = 0;             // child windows only
  HWND owner = 0;              // top-level windows only: a top-level window or 0
  std::vector<HWND> children;  // front to back, which is the order of creation
  Rect rect;                   // a child: in its parent's client coordinates; a top-level window: on the screen
  std::string text;            // CP932
  std::vector<std::uint8_t> extraBytes;
  Rect update;  // client coordinates; empty when nothing waits to be painted
  bool eraseNeeded = false;
  std::unique_ptr<Surface> surface;  // top-level windows only
  std::vector<Output> covers;        // a full-screen window's covers of the other outputs
  bool destroying = false;

  bool isChild() const { return (style & WS_CHILD) != 0; }
  bool visible() const { return (style & WS_VISIBLE) != 0; }
  bool enabled() const { return (style & WS_DISABLED) == 0; }
  // There is no non-client area: the desktop draws the frame of a top-level
  // window outside its rectangle, and controls draw their own borders.
  Rect clientRect() const { return {0, 0, rect.width(), rect.height()}; }
};

}  // namespace platform
