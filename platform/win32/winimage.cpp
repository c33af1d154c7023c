// Icons and bitmaps loaded from resources, and the system metrics they use.
#include <cstdlib>
#include <mutex>
#include <set>

#include "fontrecord.h"
#include "imageformat.h"
#include "winmodule.h"
#include "winresource.h"

// The records behind icon and bitmap handles: no pixels, only their measures.
struct HICON__ {
  ImageInfo image;
};
struct HBITMAP__ {
  ImageInfo image;
};

namespace {

constexpr int kIconSide = 32;
constexpr int kSmallIconSide = 16;

// The handles handed out and not yet destroyed.
struct GdiObjects {
  // Guards both sets; the helpers below take it for each access.
  std::mutex lock;
  std::set<HICON> icons;
  std::set<HBITMAP> bitmaps;
};

GdiObjects& Objects() {
  // Allocated once and never deleted, so the sets still exist while static objects are destroyed
  // at exit.
  static GdiObjects* objects = new GdiObjects;
  return *objects;
}

template <class Handle>
Handle Register(std::set<Handle> GdiObjects::*kind, const ImageInfo& image) {
  // The handle is a pointer to a new record. The set passed as kind decides the handle type, and
  // so which struct is allocated.
  Handle handle = new typename std::remove_pointer<Handle>::type{image};
  std::lock_guard<std::mutex> guard(Objects().lock);
  (Objects().*kind).insert(handle);
  return handle;
}

template <class Handle>
bool IsLive(std::set<Handle> GdiObjects::*kind, const void* object) {
  std::lock_guard<std::mutex> guard(Objects().lock);
  // Only the pointer value is compared and nothing is read through it, so a stale handle or one of
  // another kind can be asked about. The answer holds only while no other thread destroys the
  // object.
  return (Objects().*kind).count(static_cast<Handle>(const_cast<void*>(object))) != 0;
}

template <class Handle>
bool Unregister(std::set<Handle> GdiObjects::*kind, Handle handle) {
  std::lock_guard<std::mutex> guard(Objects().lock);
  // The erase decides who deletes: if two threads destroy the same handle, one gets a count of 1
  // and the other 0. Null is never registered and ends here too.
  if ((Objects().*kind).erase(handle) == 0) return false;
  delete handle;
  return true;
}

// The data of a resource, or null (last error set).
const BYTE* ResourceData(HINSTANCE module, const char* name, const char* type, DWORD* size) {
  // size is written only when the resource is found.
  HRSRC resource = FindResourceA(module, name, type);
  if (!resource) return nullptr;
  *size = SizeofResource(module, resource);
  return static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
}

// The entry of the group nearest to the wanted size; of more colours among equals.
const GroupIconEntry& NearestEntry(const std::vector<GroupIconEntry>& entries, int cx, int cy) {
  // The list must not be empty, as its first entry is the starting candidate.
  const GroupIconEntry* best = &entries.front();
  auto distance = [cx, cy](const GroupIconEntry& entry) {
    return std::abs(entry.image.width - cx) + std::abs(entry.image.height - cy);
  };
  for (const GroupIconEntry& entry : entries) {
    // For a wanted 32 x 32, entries of 16 x 16 and 48 x 48 are both at distance 32, so the one
    // with more bits per pixel wins. If that is equal too, the earlier entry stays.
    int better = distance(*best) - distance(entry);
    if (better > 0 || (better == 0 && entry.image.bitCount > best->image.bitCount)) best = &entry;
  }
  return *best;
}

// Like the system, an icon or bitmap asked for at a size is that size; 0 keeps the resource's own.
ImageInfo Sized(ImageInfo image, int cx, int cy) {
  // Only the recorded measures change; there are no pixels to scale. A 48 x 48 image asked for
  // with cx 32 and cy 0 becomes 32 x 48.
  if (cx > 0) image.width = cx;
  if (cy > 0) image.height = cy;
  return image;
}

HANDLE LoadIconImage(HINSTANCE module, const char* name, int cx, int cy, UINT flags) {
  DWORD size = 0;
  const BYTE* group = ResourceData(module, name, RT_GROUP_ICON, &size);
  std::vector<GroupIconEntry> entries;
  if (!group || !ParseGroupIcon(group, size, &entries)) return nullptr;
  // With this flag a zero size becomes the system's icon size for the result as well. Without it,
  // the system size below only helps to choose the entry, and the icon keeps the measures of its
  // own image.
  if (flags & LR_DEFAULTSIZE) {
    if (cx == 0) cx = GetSystemMetrics(SM_CXICON);
    if (cy == 0) cy = GetSystemMetrics(SM_CYICON);
  }
  const GroupIconEntry& entry =
      NearestEntry(entries, cx ? cx : GetSystemMetrics(SM_CXICON), cy ? cy : GetSystemMetrics(SM_CYICON));
  const BYTE* data = ResourceData(module, MAKEINTRESOURCEA(entry.iconId), RT_ICON, &size);
  ImageInfo image;
  if (!data || !ParseIconImage(data, size, &image)) {
    // ResourceData has already set the error when there is no data, so only data that does not
    // parse sets one here.
    if (data) SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return Register(&GdiObjects::icons, Sized(image, cx, cy));
}

HANDLE LoadBitmapImage(HINSTANCE module, const char* name, int cx, int cy) {
  DWORD size = 0;
  const BYTE* data = ResourceData(module, name, RT_BITMAP, &size);
  ImageInfo image;
  if (!data || !ParseDib(data, size, &image)) {
    if (data) SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return Register(&GdiObjects::bitmaps, Sized(image, cx, cy));
}

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXICON:
    case SM_CYICON: return kIconSide;
    case SM_CXSMICON:
    case SM_CYSMICON: return kSmallIconSide;
    // Any metric not listed reads as 0, without an error.
    default: return 0;
  }
}

HANDLE LoadImageA(HINSTANCE module, const char* name, UINT type, int cx, int cy, UINT flags) {
  // A null module would ask for the system's own images, which the layer has none of.
  if (!module || !name || cx < 0 || cy < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  switch (type) {
    case IMAGE_ICON: return LoadIconImage(module, name, cx, cy, flags);
    case IMAGE_BITMAP: return LoadBitmapImage(module, name, cx, cy);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HBITMAP LoadBitmapA(HINSTANCE module, const char* name) {
  // The zero sizes keep the bitmap's own measures.
  return static_cast<HBITMAP>(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

BOOL DestroyIcon(HICON icon) {
  if (Unregister(&GdiObjects::icons, icon)) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL DeleteObject(HGDIOBJ object) {
  // Fonts are tried first, then bitmaps. An icon handle is in neither place and gives FALSE; icons
  // are released through DestroyIcon.
  if (DeleteFont(object)) return TRUE;
  return Unregister(&GdiObjects::bitmaps, static_cast<HBITMAP>(object)) ? TRUE : FALSE;
}

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
  if (!info || !IsLive(&GdiObjects::icons, icon)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  const ImageInfo& image = icon->image;
  info->fIcon = TRUE;
  // The hotspot is the centre, so a 32 x 32 icon reports (16, 16).
  info->xHotspot = static_cast<DWORD>(image.width / 2);
  info->yHotspot = static_cast<DWORD>(image.height / 2);
  if (image.bitCount == 1) {
    // A monochrome icon keeps colour and mask rows in one mask bitmap of double height.
    info->hbmColor = nullptr;
    // A 32 x 32 monochrome icon gives a mask of 32 x 64. The bitmaps made here and below are new
    // on each call, and the caller has to release them with DeleteObject.
    info->hbmMask = Register(&GdiObjects::bitmaps, ImageInfo{image.width, image.height * 2, 1});
  } else {
    info->hbmColor = Register(&GdiObjects::bitmaps, image);
    info->hbmMask = Register(&GdiObjects::bitmaps, ImageInfo{image.width, image.height, 1});
  }
  return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  if (IsFont(object)) return GetFontObject(object, size, buffer);
  if (!IsLive(&GdiObjects::bitmaps, object)) return 0;
  // A null buffer asks how many bytes are needed, whatever size says.
  if (!buffer) return static_cast<int>(sizeof(BITMAP));
  if (size < static_cast<int>(sizeof(BITMAP))) return 0;
  // The row length computed below is rounded up: 17 pixels of 1 bit give (17 + 15) / 16 * 2 = 4
  // bytes.
  const ImageInfo& image = static_cast<HBITMAP>(object)->image;
  BITMAP* bitmap = static_cast<BITMAP*>(buffer);
  bitmap->bmType = 0;
  bitmap->bmWidth = image.width;
  bitmap->bmHeight = image.height;
  // Device bitmap rows are whole 16-bit words.
  bitmap->bmWidthBytes = (image.width * image.bitCount + 15) / 16 * 2;
  bitmap->bmPlanes = 1;
  bitmap->bmBitsPixel = image.bitCount;
  // Null because the record keeps no pixels to point at.
  bitmap->bmBits = nullptr;
  return static_cast<int>(sizeof(BITMAP));
}
