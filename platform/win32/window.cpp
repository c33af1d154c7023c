// Window classes, window records, creation, destruction and messages.
#include <algorithm>
#include <cstring>
#include <memory>
#include <strings.h>
#include <unordered_map>

#include "windowrecord.h"
#include "winmodule.h"

namespace {

// Keeps windows as heap records keyed by handle and drives their lives by calling each record's
// procedure. Creation finds a class, adds a hidden record to the shared table and its sibling
// list, then sends WM_NCCREATE and WM_CREATE before showing it. Destruction sends WM_DESTROY down
// the tree first, then frees records from the leaves up. A procedure may destroy a window during a
// message, so code here looks the record up again by handle after a send instead of trusting an
// old pointer.
struct WindowTable {
  // Held by pointer because window records keep the address of their class; growing the vector
  // must not move the classes themselves.
  std::vector<std::unique_ptr<WindowClass>> classes;
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> windows;
  std::vector<HWND> topLevel;      // Z order, topmost first
  uintptr_t nextHandle = 0x10000;  // never reused, so a stale handle stays dead
  ATOM nextAtom = 0xC000;
  bool systemClassesRegistered = false;
};

// Leaked on purpose: windows may still be destroyed by static destructors.
WindowTable& Table() {
  static WindowTable* table = new WindowTable;
  return *table;
}

void EnsureSystemClasses() {
  WindowTable& table = Table();
  if (table.systemClassesRegistered) return;
  // Set before the registrations, so a call that leads back here returns at once instead of
  // registering twice.
  table.systemClassesRegistered = true;
  RegisterButtonClass();
  RegisterEditClass();
  RegisterStaticClass();
  RegisterUpDownClass();
  RegisterTabControlClass();
  RegisterDialogClass();
}

// The name may be a string or an atom packed into the pointer. Null is turned away first, since it
// would otherwise pass as atom 0. Strings match without regard to case, so "EDIT" finds "Edit".
WindowClass* FindClassOfKind(const char* className, bool system) {
  if (className == nullptr) return nullptr;
  for (auto& windowClass : Table().classes) {
    if (windowClass->system != system) continue;
    if (IS_INTRESOURCE(className) ? windowClass->atom == reinterpret_cast<uintptr_t>(className)
                                  : strcasecmp(windowClass->name.c_str(), className) == 0)
      return windowClass.get();
  }
  return nullptr;
}

// The program's own classes come before the built-in ones of the same name.
WindowClass* FindClass(const char* className) {
  WindowClass* own = FindClassOfKind(className, false);
  return own != nullptr ? own : FindClassOfKind(className, true);
}

// An atom of 0 draws the next free one. Duplicates are sought only among classes of the same kind,
// so a program may register its own class under a built-in name.
ATOM AddClass(const WNDCLASSA& windowClass, ATOM atom, bool system) {
  // A negative extra size must stop here: CreateWindowExA converts it to size_t, where it would
  // become enormous.
  if (windowClass.lpszClassName == nullptr || IS_INTRESOURCE(windowClass.lpszClassName) ||
      windowClass.lpfnWndProc == nullptr || windowClass.cbWndExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (FindClassOfKind(windowClass.lpszClassName, system) != nullptr) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  WindowTable& table = Table();
  auto record = std::make_unique<WindowClass>();
  record->name = windowClass.lpszClassName;
  record->atom = atom != 0 ? atom : table.nextAtom++;
  record->style = windowClass.style;
  record->proc = windowClass.lpfnWndProc;
  record->windowExtra = windowClass.cbWndExtra;
  record->instance = windowClass.hInstance;
  record->system = system;
  table.classes.push_back(std::move(record));
  return table.classes.back()->atom;
}

// A default x replaces y too, and a default width replaces the height too. With x CW_USEDEFAULT, y
// 40, width 300 and height -5 the result is {0, 0, 300, 0}.
RECT InitialRect(DWORD style, int x, int y, int width, int height) {
  bool child = (style & WS_CHILD) != 0;
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : 800;
    height = child ? 0 : 600;
  }
  return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

// Needs the parent's record to pick the right list, so it runs before the window's own record is
// erased.
void Unlink(const WindowRecord& record) {
  std::vector<HWND>& siblings = SiblingsOf(record);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), record.handle), siblings.end());
}

// Frees a record that has had its WM_DESTROY (or never got so far): children
// first, each after its WM_NCDESTROY, then the window itself.
void FreeWindow(HWND window) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) return;
  // A copy, because each freed child removes itself from the record's own list.
  std::vector<HWND> children = record->children;
  for (HWND child : children) {
    WindowRecord* childRecord = FindWindowRecord(child);
    if (childRecord == nullptr) continue;
    // The flag tells that SendDestroy has already reached the child. It is also missing when this
    // window's WM_CREATE was refused, as no WM_DESTROY pass ran; DestroyWindow then gives the
    // child both messages.
    if (childRecord->destroying)
      FreeWindow(child);
    else
      DestroyWindow(child);  // created while its parent was going
  }
  // The record is still in the table here, so the procedure can reach its extra bytes and release
  // what it stored there.
  SendMessageA(window, WM_NCDESTROY, 0, 0);
  record = FindWindowRecord(window);
  if (record == nullptr) return;
  ForgetFocusAndActivation(window);
  Unlink(*record);
  Table().windows.erase(window);
}

// WM_DESTROY goes down the tree, parents before children.
void SendDestroy(HWND window) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr || record->destroying) return;
  // Set before the message, so a WM_DESTROY handler that calls DestroyWindow on its own window
  // gets FALSE and no second round starts.
  record->destroying = true;
  SendMessageA(window, WM_DESTROY, 0, 0);
  record = FindWindowRecord(window);
  if (record == nullptr) return;
  // Copied after the message, so children the handler destroyed are already gone; those that
  // vanish later are skipped by the lookup.
  std::vector<HWND> children = record->children;
  for (HWND child : children) SendDestroy(child);
}

}  // namespace

// The table owns the record: the pointer dangles once the window is freed, which a message can
// cause.
WindowRecord* FindWindowRecord(HWND window) {
  auto& windows = Table().windows;
  auto found = windows.find(window);
  return found == windows.end() ? nullptr : found->second.get();
}

// Gives the live list, not a copy. Owned windows have no parent here, so they sit in the top-level
// list.
std::vector<HWND>& SiblingsOf(const WindowRecord& record) {
  if (record.parent != nullptr) {
    WindowRecord* parent = FindWindowRecord(record.parent);
    if (parent != nullptr) return parent->children;
  }
  return Table().topLevel;
}

// Does not call EnsureSystemClasses, since the registrations started there come through here.
ATOM RegisterSystemClass(const WNDCLASSA& windowClass, ATOM atom) { return AddClass(windowClass, atom, true); }

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
  EnsureSystemClasses();
  if (windowClass == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return AddClass(*windowClass, 0, false);
}

BOOL GetClassInfoA(HINSTANCE, const char* className, WNDCLASSA* windowClass) {
  EnsureSystemClasses();
  const WindowClass* found = FindClass(className);
  if (found == nullptr || windowClass == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return FALSE;
  }
  *windowClass = WNDCLASSA{};
  windowClass->style = found->style;
  windowClass->lpfnWndProc = found->proc;
  windowClass->cbWndExtra = found->windowExtra;
  windowClass->hInstance = found->instance;
  // Points into the class record, so the caller must not free it.
  windowClass->lpszClassName = found->name.c_str();
  return TRUE;
}

// Cuts a long name to fit with its terminator: "Button" with a maximum of 4 gives "But" and
// returns 3.
int GetClassNameA(HWND window, char* className, int classNameMax) {
  const WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr || className == nullptr || classNameMax <= 0) return 0;
  size_t length = std::min(record->windowClass->name.size(), static_cast<size_t>(classNameMax - 1));
  std::memcpy(className, record->windowClass->name.data(), length);
  className[length] = '\0';
  return static_cast<int>(length);
}

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  EnsureSystemClasses();
  const WindowClass* windowClass = FindClass(className);
  if (windowClass == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  WindowRecord* parentRecord = FindWindowRecord(parent);
  // A child must have a parent, other windows may do without one; a parent that is given must
  // exist and not be on its way out.
  if ((parent != nullptr || (style & WS_CHILD)) && (parentRecord == nullptr || parentRecord->destroying)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }

  bool child = (style & WS_CHILD) != 0;
  // An overlapped window always has a caption and a border.
  bool overlapped = !(style & (WS_CHILD | WS_POPUP));
  if (overlapped) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  // Made hidden, shown once it exists.
  bool visible = (style & WS_VISIBLE) != 0;
  style &= ~WS_VISIBLE;

  WindowTable& table = Table();
  auto record = std::make_unique<WindowRecord>();
  HWND window = reinterpret_cast<HWND>(table.nextHandle);
  table.nextHandle += 4;
  record->handle = window;
  record->windowClass = windowClass;
  record->style = style;
  record->exStyle = exStyle;
  record->id = child ? reinterpret_cast<LONG_PTR>(menuOrId) : 0;
  record->parent = child ? parent : nullptr;
  // The same argument is the parent of a child but only the owner of any other window.
  record->owner = child ? nullptr : parent;
  record->rect = InitialRect(style, x, y, width, height);
  record->client = record->rect;  // until WM_NCCREATE is answered
  record->proc = windowClass->proc;
  record->instance = instance;
  record->userData = 0;
  // Zeroed, so a procedure that reads its extra bytes before setting them gets 0.
  record->extra.assign(static_cast<size_t>(windowClass->windowExtra), 0);
  record->destroying = false;
  // Overlapped windows get no WM_SIZE and WM_MOVE from the creation steps below; the flag stays
  // set until SendSizeAndMove runs.
  record->needsSize = overlapped;
  // Must come before the first message, because SendMessageA finds the procedure through the
  // table.
  table.windows.emplace(window, std::move(record));
  SiblingsOf(*FindWindowRecord(window)).push_back(window);

  const RECT& rect = FindWindowRecord(window)->rect;
  // The structure takes height before width and top before left. The numbers come from the
  // resolved rectangle, so handlers never see CW_USEDEFAULT in them.
  CREATESTRUCTA create{param,
                       instance,
                       menuOrId,
                       parent,
                       rect.bottom - rect.top,
                       rect.right - rect.left,
                       rect.top,
                       rect.left,
                       static_cast<LONG>(style),
                       windowName,
                       className,
                       exStyle};
  // A nonzero answer refuses the window. It is removed without WM_NCDESTROY, as it has not had
  // WM_NCCREATE.
  if (CallCreationHooks(window, &create) != 0) {
    WindowRecord* failed = FindWindowRecord(window);
    if (failed != nullptr) {
      Unlink(*failed);
      table.windows.erase(window);
    }
    return nullptr;
  }
  // The hook may change the style; the extended style is the one asked for.
  FindWindowRecord(window)->exStyle = exStyle;
  if (!SendMessageA(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
    FreeWindow(window);
    return nullptr;
  }
  WindowRecord* framed = FindWindowRecord(window);
  if (framed == nullptr) return nullptr;
  // Done between the two creation messages, so a WM_CREATE handler already reads the real client
  // area.
  framed->client = CalculateClientRect(*framed);
  // A refused WM_CREATE frees the window without WM_DESTROY.
  if (SendMessageA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    FreeWindow(window);
    return nullptr;
  }
  WindowRecord* created = FindWindowRecord(window);
  if (created == nullptr) return nullptr;
  if (!created->needsSize) SendSizeAndMove(window);
  if (visible && IsWindow(window)) ShowWindow(window, SW_SHOW);
  // Showing the window runs handlers too, so it may be gone by now.
  return IsWindow(window) ? window : nullptr;
}

void SendSizeAndMove(HWND window) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) return;
  record->needsSize = false;
  // A copy, so both messages report the same rectangle even if the WM_SIZE handler resizes or
  // destroys the window. A client area of 640 by 480 is packed as 0x01E00280, width in the low
  // word.
  RECT now = record->client;
  SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(now.right - now.left, now.bottom - now.top));
  SendMessageA(window, WM_MOVE, 0, MAKELPARAM(now.left, now.top));
}

BOOL DestroyWindow(HWND window) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (record->destroying) return FALSE;
  // The focus itself goes to the parent; a focus further inside is dropped
  // without messages as its window is freed.
  if (GetFocus() == window) {
    SetFocus(record->parent);
    // The focus messages may have destroyed the window already, which counts as success.
    if (!IsWindow(window)) return TRUE;
  }
  // Two passes, so descendants hear WM_DESTROY while the tree around them still stands.
  SendDestroy(window);
  FreeWindow(window);
  return TRUE;
}

BOOL IsWindow(HWND window) { return FindWindowRecord(window) != nullptr; }

// Calls the procedure directly and returns its answer. A dead handle also gives 0; only the last
// error tells the two apart.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return record->proc(window, message, wParam, lParam);
}

// Lets a subclass pass a message to the procedure it replaced; SendMessageA would lead straight
// back to the subclass.
LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc == nullptr ? 0 : proc(window, message, wParam, lParam);
}

LRESULT CALLBACK DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) return 0;
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // A resource number in place of a title is not text, so the window's text stays empty.
      if (create != nullptr && create->lpszName != nullptr && !IS_INTRESOURCE(create->lpszName))
        record->text = create->lpszName;
      // Creation fails on 0, so procedures that handle WM_NCCREATE themselves must pass on this
      // TRUE or return their own.
      return TRUE;
    }
    case WM_SETTEXT: record->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : ""; return TRUE;
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      // A size of 0 would wrap around in the subtraction below. With the text "12345" and a size
      // of 4, three characters are copied and 3 is returned.
      if (buffer == nullptr || wParam == 0) return 0;
      size_t length = std::min(record->text.size(), static_cast<size_t>(wParam - 1));
      std::memcpy(buffer, record->text.data(), length);
      buffer[length] = '\0';
      return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(record->text.size());
    case WM_ACTIVATE:
      // Activated, the window takes the focus unless it holds it already.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && !IsSelfOrDescendant(window, GetFocus()))
        SetFocus(window);
      return 0;
    case WM_WINDOWPOSCHANGED: {
      const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (position == nullptr) return 0;
      // Copied before WM_MOVE, whose handler may free the record. A procedure that keeps
      // WM_WINDOWPOSCHANGED to itself gets neither message from here.
      RECT rect = record->client;
      if (!(position->flags & SWP_NOCLIENTMOVE)) SendMessageA(window, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
      if (!(position->flags & SWP_NOCLIENTSIZE))
        SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.right - rect.left, rect.bottom - rect.top));
      return 0;
    }
    // The 0 also accepts WM_CREATE, which only -1 refuses.
    default: return 0;
  }
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  const WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(record->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(record->instance);
    case GWLP_ID: return record->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(record->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(record->exStyle);
    case GWLP_USERDATA: return record->userData;
    default: break;
  }
  // Other indexes are byte offsets into the extra bytes, and the whole value must fit. With 8
  // extra bytes and an 8-byte LONG_PTR, offset 0 works and offset 1 fails.
  if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > record->extra.size()) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  LONG_PTR value;
  // Copied bytewise because the offset need not be aligned.
  std::memcpy(&value, record->extra.data() + index, sizeof value);
  return value;
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  WindowRecord* record = FindWindowRecord(window);
  if (record == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  LONG_PTR previous = GetWindowLongPtrA(window, index);
  switch (index) {
    case GWLP_WNDPROC:
      // SendMessageA calls the procedure without a null check, so null is refused here.
      if (value == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      // Takes effect with the next message sent. A subclass must keep the returned procedure to
      // pass messages on.
      record->proc = reinterpret_cast<WNDPROC>(value);
      return previous;
    case GWLP_HINSTANCE: record->instance = reinterpret_cast<HINSTANCE>(value); return previous;
    case GWLP_ID: record->id = value; return previous;
    // Only stores the bits; no message is sent and the client rectangle is not recalculated.
    case GWL_STYLE: record->style = static_cast<DWORD>(value); return previous;
    case GWL_EXSTYLE: record->exStyle = static_cast<DWORD>(value); return previous;
    case GWLP_USERDATA: record->userData = value; return previous;
    default: break;
  }
  if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > record->extra.size()) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  std::memcpy(record->extra.data() + index, &value, sizeof value);
  return previous;
}
