/*
 * Turns icon names into small handles and handles back into pixels. LoadIcon reads a number from
 * the name, checks that a picture exists, then finds or adds an entry in the icon table of the GDI
 * state. DrawIcon looks the picture up again through that entry and blends it pixel by pixel, so
 * the table needs just a source flag and a number, not the image.
 */
#include "platform/gdi/icons.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/system_icons.h"
#include "platform/kernel/resources.h"
#include "platform/win16/user.h"

namespace platform {

namespace {

constexpr std::size_t MAX_ICONS = 0xFFFF;

std::vector<IconEntry>& Icons() { return Gdi().icons; }  // Icons()[handle - 1]

HICON HandleFor(bool system, WORD id) {
  std::vector<IconEntry>& icons = Icons();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (icons[i].system == system && icons[i].id == id) return static_cast<HICON>(i + 1);
  }
  // The table is full when a further index would no longer fit a 16-bit handle; 0 then reports
  // failure, which is why handles start at 1.
  if (icons.size() >= MAX_ICONS) return 0;
  icons.push_back({system, id});
  return static_cast<HICON>(icons.size());
}

// MAKEINTRESOURCE(n), or the name "#n" with n a decimal number up to 65535.
std::optional<WORD> ResourceNumber(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return RESOURCE_ID(name);
  const std::string_view text(name);
  // Six characters hold "#65535", so number cannot overflow in the loop; "#70000" passes here and
  // fails the range check below.
  if (text.size() < 2 || text.size() > 6 || text[0] != '#') return std::nullopt;
  unsigned long number = 0;
  for (char c : text.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<unsigned long>(c - '0');
  }
  if (number > 0xFFFF) return std::nullopt;
  return static_cast<WORD>(number);
}

}  // namespace

const IconImage* FindIconImage(HICON icon) {
  const std::vector<IconEntry>& icons = Icons();
  if (icon == 0 || icon > icons.size()) return nullptr;
  const IconEntry& entry = icons[icon - 1];
  return entry.system ? SystemIconImage(entry.id) : ProgramResources().icon(entry.id);
}

}  // namespace platform

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  // MAKEINTRESOURCE(0) is also a null pointer, so number 0 can be asked for only as "#0".
  if (name == nullptr) return 0;
  const std::optional<WORD> number = platform::ResourceNumber(name);
  if (!number) return 0;
  const bool system = instance == 0;
  const bool exists =
      system ? platform::SystemIconImage(*number) != nullptr : platform::ProgramResources().icon(*number) != nullptr;
  return exists ? platform::HandleFor(system, *number) : 0;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  platform::DeviceContext* context = platform::FindDeviceContext(dc);
  const platform::IconImage* image = platform::FindIconImage(icon);
  if (context == nullptr || image == nullptr || image->width <= 0 || image->height <= 0) return FALSE;
  platform::Painter painter(*context);
  // The smaller count keeps the loop inside pixels when the image holds fewer than width x height.
  const std::size_t count =
      std::min(image->pixels.size(), static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t argb = image->pixels[i];
    const int column = static_cast<int>(i % static_cast<std::size_t>(image->width));
    const int row = static_cast<int>(i / static_cast<std::size_t>(image->width));
    painter.blendPixel(x + column, y + row, argb & 0x00FFFFFF, static_cast<std::uint8_t>(argb >> 24));
  }
  return TRUE;
}
