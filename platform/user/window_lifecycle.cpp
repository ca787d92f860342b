// CreateWindowEx, CreateWindow and DestroyWindow.
#include "platform/user/window_lifecycle.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/core/cp932.h"
#include "platform/gdi/icons.h"
#include "platform/user/activation.h"
#include "platform/user/backend_refusal.h"
#include "platform/user/input_router.h"
#include "platform/user/output_covers.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_policy.h"
#include "platform/user/window_tree.h"
#include "platform/user/z_order.h"
#include "platform/win16.h"

using namespace platform;

namespace {

// The answer to WM_CREATE with which a window's procedure stops its own creation.
constexpr LRESULT CREATE_REFUSED = -1;

// A class given by number has no string behind its pointer, so IS_INTRESOURCE has to be tested
// before the first character is read.
bool IsClassName(LPCSTR name) { return name != nullptr && !IS_INTRESOURCE(name) && name[0] != '\0'; }

// Sets both directions of the link together; Free takes the handle out of the parent's list again.
void AttachChild(Window& record, Window& parent) {
  record.parent = parent.handle;
  parent.children.push_back(record.handle);
}

// False, with the backend's reason said on stderr, when the backend cannot
// make the window.
bool AttachTopLevel(Window& record, HWND ownerArgument) {
  // An owner argument that names a child is replaced by the child's top-level window; 0 stays 0.
  record.owner = TopLevelOf(ownerArgument);
  TopLevelDesc desc;
  desc.screenRect = record.rect;
  desc.titleUtf8 = Cp932ToUtf8(record.text);
  desc.icon = FindIconImage(record.windowClass->icon);
  // The backend's window starts hidden, in step with the record, whose WS_VISIBLE was held back;
  // ShowWindow reveals both.
  desc.visible = false;
  desc.policy = PolicyOf(record);
  // This comes before the handle enters the top-level list, so after a refusal the caller only has
  // to erase the record.
  if (Made made = CurrentBackend().createWindow(record.handle, desc); !made) {
    ReportBackendRefusal("cannot make a window", made.reason());
    return false;
  }
  // BringToFront ignores a handle that is not in the list, so the window is added first and then
  // moved to its proper place.
  User().windows.topLevels().push_back(record.handle);
  BringToFront(record.handle);
  record.surface = std::make_unique<Surface>();
  record.surface->keepChangedPoints(true);  // for a display that draws the changes themselves
  record.surface->resize(record.rect.width(), record.rect.height());
  CoverOtherOutputs(record.handle);
  return true;
}

// Marks the whole subtree, so a procedure that calls DestroyWindow on one of these windows during
// the destruction gets FALSE instead of starting a second one.
void MarkDestroying(Window& record) {
  record.destroying = true;
  for (HWND child : record.children) {
    if (Window* childRecord = LookupWindow(child)) MarkDestroying(*childRecord);
  }
}

void DestroyOwnedPopups(HWND owner) {
  // Walks a copy, because every DestroyWindow changes the list. The record is looked up anew each
  // time, since an earlier turn may have destroyed that window too.
  for (HWND window : std::vector<HWND>(User().windows.topLevels())) {
    Window* record = LookupWindow(window);
    if (record != nullptr && record->owner == owner) DestroyWindow(window);
  }
}

// The window leaves the screen: the activation and the focus move on, and a
// child uncovers its parent.
void TakeOffScreen(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return;
  if (record->isChild()) {
    // The rectangle of a child is in its parent's client coordinates, so it serves directly as the
    // area to redraw there.
    if (record->visible()) RedrawArea(record->parent, record->rect);
  } else {
    PassActivationOn(window);
  }
  // The focus may be on a descendant, which leaves the screen along with this window, so the whole
  // subtree is tested.
  if (IsWithin(window, User().focusWindow)) SetFocus(0);
  if (IsWithin(window, User().captureWindow)) ReleaseCapture();
}

void SendDestroy(HWND window) {
  SendMessage(window, WM_DESTROY, 0, 0);
  // The handler may have changed the tree, so the record is looked up again, and the children are
  // walked in a copy.
  Window* record = LookupWindow(window);
  if (record == nullptr) return;
  for (HWND child : std::vector<HWND>(record->children)) SendDestroy(child);
}

// Frees from the leaves upward: each child still finds its parent's record and unlinks itself
// there. The window's own record is needed until the end, so erasing it comes last.
void Free(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return;
  for (HWND child : std::vector<HWND>(record->children)) Free(child);
  UserState& user = User();
  user.timers.killAll(window);
  user.queue.forgetWindow(window);
  user.input.forgetWindow(window);
  user.menus.forgetWindow(window);
  ReleaseWindowDCs(window);
  // SendDestroy ran the program's code after TakeOffScreen, and that code may have set these
  // again; no state may keep a handle that is about to be erased.
  if (user.focusWindow == window) user.focusWindow = 0;
  if (user.captureWindow == window) user.captureWindow = 0;
  if (user.activeWindow == window) user.activeWindow = 0;
  if (record->isChild()) {
    if (Window* parent = LookupWindow(record->parent)) std::erase(parent->children, window);
  } else {
    CurrentBackend().destroyWindow(window);
  }
  user.windows.erase(window);
}

}  // namespace

// Returns 0 for an unknown class, a child without a live parent, a full window table, a backend
// refusal, a refused WM_CREATE, or a window destroyed by its own message handlers. For a child,
// the menu argument is its identifier.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  UserState& user = User();
  const WindowClass* windowClass = IsClassName(className) ? user.classes.find(className) : nullptr;
  if (windowClass == nullptr) return 0;
  Window* parentRecord = LookupWindow(parent);
  if ((style & WS_CHILD) != 0 && parentRecord == nullptr) return 0;
  Window* record = user.windows.create();
  if (record == nullptr) return 0;
  const HWND window = record->handle;
  record->windowClass = windowClass;
  record->proc = windowClass->proc;
  record->instance = instance;
  // With WS_VISIBLE already set, ShowWindow at the end would see no change and skip WM_SHOWWINDOW,
  // the backend call and the first painting.
  record->style = style & ~WS_VISIBLE;
  record->exStyle = exStyle;
  // A negative size counts as 0: x = 10 with width -5 gives left and right both 10.
  record->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
  record->text = windowName != nullptr ? windowName : "";
  record->extraBytes.assign(static_cast<std::size_t>(windowClass->windowExtra), 0);
  if (record->isChild()) {
    record->id = menu;
    AttachChild(*record, *parentRecord);
  } else {
    // Placement depends on the styles set above, and AttachTopLevel hands the result to the
    // backend and sizes the surface by it.
    record->rect = PlacementOf(*record);
    if (!AttachTopLevel(*record, parent)) {
      user.windows.erase(window);
      return 0;
    }
  }
  // Copied now, because the WM_CREATE handler may destroy the window and its record.
  const int placedWidth = record->rect.width();
  const int placedHeight = record->rect.height();

  // Carries the caller's arguments as they were given, WS_VISIBLE included. Where PlacementOf
  // chose another rectangle, the real size arrives with the WM_SIZE below.
  CREATESTRUCT create{param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                      windowName, className, exStyle};
  if (SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == CREATE_REFUSED) {
    // Refusing takes the full way out, so the window still gets WM_DESTROY.
    DestroyWindow(window);
    return 0;
  }
  if (!IsWindow(window)) return 0;
  SendMessage(window, WM_SIZE, SIZE_RESTORED,
              MAKELONG(static_cast<WORD>(placedWidth), static_cast<WORD>(placedHeight)));
  // The WM_SIZE handler may have destroyed the window, and so may whatever runs while it is shown;
  // hence the test here and again in the return.
  if ((style & WS_VISIBLE) != 0 && IsWindow(window)) ShowWindow(window, SW_SHOW);
  return IsWindow(window) ? window : 0;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menu, HINSTANCE instance, LPVOID param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

// Owned popups go first; then the window leaves the screen, gets WM_DESTROY
// and its children after it, and everything is freed.
BOOL DestroyWindow(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr || record->destroying) return FALSE;
  // The mark comes before anything that can run the program's code, and it also keeps
  // ActivatableTopLevels from offering this window.
  MarkDestroying(*record);
  // Read now, since the record is gone after Free.
  const bool topLevel = !record->isChild();
  if (topLevel) DestroyOwnedPopups(window);
  TakeOffScreen(window);
  // All of the WM_DESTROY messages go out before anything is freed, so a parent's handler can
  // still reach its children, and theirs can reach the parent.
  SendDestroy(window);
  Free(window);
  if (topLevel) RefreshCursor();
  return TRUE;
}

namespace platform {

void DestroyAllWindows() {
  UserState& user = User();
  // With these cleared first, TakeOffScreen finds no focus or capture inside a window and does not
  // call SetFocus or ReleaseCapture for it.
  user.activeWindow = 0;
  user.focusWindow = 0;
  user.captureWindow = 0;
  // The copy may still hold popups that went with their owner; DestroyWindow returns FALSE for
  // those.
  for (HWND window : std::vector<HWND>(user.windows.topLevels())) DestroyWindow(window);
}

// A surface's memory is handed out as it is first drawn on; touched once, the
// drawing after the first frame takes no page faults.
void TouchTopLevelSurfaces() {
  for (HWND handle : User().windows.topLevels()) {
    if (Window* window = LookupWindow(handle); window != nullptr && window->surface) window->surface->touchMemory();
  }
}

}  // namespace platform
