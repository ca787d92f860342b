// Window classes: what RegisterClass records and every window of the class
// shares (style, procedure, extra bytes, icon, cursor, background brush).
// Class names compare without regard to letter case.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win16/types.h"

namespace platform {

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int windowExtra = 0;
  HINSTANCE instance = 0;
  HICON icon = 0;
  HCURSOR cursor = 0;
  HBRUSH background = 0;
};

class ClassRegistry {
 public:
  // nullptr when a class of that name exists already.
  const WindowClass* add(const WindowClass& windowClass);
  const WindowClass* find(std::string_view name) const;
  void remove(const WindowClass* windowClass);

 private:
  // Keyed by the upper-cased name; the records never move.
  std::map<std::string, std::unique_ptr<WindowClass>> classes_;
};

}  // namespace platform
