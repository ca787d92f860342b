// RegisterClass and UnregisterClass over the class registry.
#include "platform/user/window_class.h"

#include "platform/core/cp932.h"
#include "platform/user/user_state.h"
#include "platform/win16.h"

namespace platform {

const WindowClass* ClassRegistry::add(const WindowClass& windowClass) {
  const std::string key = Cp932Upper(windowClass.name);
  if (classes_.count(key) != 0) return nullptr;
  // The copy lives on the heap, so the pointer given out, which windows keep, stays valid while
  // other classes come and go.
  auto record = std::make_unique<WindowClass>(windowClass);
  const WindowClass* added = record.get();
  classes_.emplace(key, std::move(record));
  return added;
}

const WindowClass* ClassRegistry::find(std::string_view name) const {
  auto found = classes_.find(Cp932Upper(name));
  return found != classes_.end() ? found->second.get() : nullptr;
}

void ClassRegistry::remove(const WindowClass* windowClass) {
  if (windowClass == nullptr) return;
  // The record is freed here, so the caller's pointer is dead afterwards; the key is a fresh
  // string made before the erase.
  classes_.erase(Cp932Upper(windowClass->name));
}

}  // namespace platform

using namespace platform;

namespace {
// The resource test must come before name[0]: a pointer that carries only an integer cannot be
// read as text.
bool IsClassName(LPCSTR name) { return name != nullptr && !IS_INTRESOURCE(name) && name[0] != '\0'; }
}  // namespace

ATOM RegisterClass(const WNDCLASS* wndClass) {
  if (wndClass == nullptr || wndClass->lpfnWndProc == nullptr || !IsClassName(wndClass->lpszClassName)) return 0;
  // CreateWindowEx turns windowExtra into a size_t, where a negative count would become a huge
  // one.
  if (wndClass->cbWndExtra < 0 || wndClass->cbClsExtra < 0) return 0;
  UserState& user = User();
  // Looked up before the atom is added, so a duplicate name leaves the atom table as it was.
  if (user.classes.find(wndClass->lpszClassName) != nullptr) return 0;
  WindowClass record;
  record.name = wndClass->lpszClassName;
  record.atom = user.atoms.add(record.name);
  if (record.atom == 0) return 0;
  record.style = wndClass->style;
  record.proc = wndClass->lpfnWndProc;
  record.windowExtra = wndClass->cbWndExtra;
  record.instance = wndClass->hInstance;
  record.icon = wndClass->hIcon;
  record.cursor = wndClass->hCursor;
  record.background = wndClass->hbrBackground;
  const WindowClass* added = user.classes.add(record);
  return added != nullptr ? added->atom : 0;
}

// Refused while a window of the class exists.
BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  if (!IsClassName(className)) return FALSE;
  UserState& user = User();
  const WindowClass* windowClass = user.classes.find(className);
  // Windows hold a plain pointer to the record, which removing the class would leave dangling.
  if (windowClass == nullptr || user.windows.usesClass(windowClass)) return FALSE;
  user.classes.remove(windowClass);
  return TRUE;
}
