// Logical fonts: records behind HFONT handles.
#include <memory>
#include <set>

#include "fontmetrics.h"
#include "fontrecord.h"
#include "winmodule.h"

struct HFONT__ {
  LOGFONTA logical;
};

namespace {

std::set<HFONT>& Fonts() {
  static auto* fonts = new std::set<HFONT>;  // outlives windows destroyed at exit
  return *fonts;
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (font == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HFONT handle = new HFONT__{*font};
  handle->logical.lfFaceName[LF_FACESIZE - 1] = '\0';
  Fonts().insert(handle);
  return handle;
}

bool IsFont(HGDIOBJ object) { return Fonts().count(static_cast<HFONT>(object)) != 0; }

bool DeleteFont(HGDIOBJ object) {
  if (!IsFont(object)) return false;
  HFONT font = static_cast<HFONT>(object);
  Fonts().erase(font);
  delete font;
  return true;
}

int GetFontObject(HGDIOBJ object, int size, void* buffer) {
  if (buffer == nullptr) return static_cast<int>(sizeof(LOGFONTA));
  if (size < static_cast<int>(sizeof(LOGFONTA))) return 0;
  *static_cast<LOGFONTA*>(buffer) = static_cast<HFONT>(object)->logical;
  return static_cast<int>(sizeof(LOGFONTA));
}

// As Windows takes them: the average width of the 52 Latin letters, rounded
// up to whole pixels, and the cell height, both measured in the font.
SIZE FontBaseUnits(HFONT font) {
  if (!IsFont(font)) return SIZE{DIALOG_BASE_UNIT_X, DIALOG_BASE_UNIT_Y};
  LONG height = font->logical.lfHeight < 0 ? -font->logical.lfHeight : font->logical.lfHeight;
  if (height == 0) return SIZE{DIALOG_BASE_UNIT_X, DIALOG_BASE_UNIT_Y};
  const FontMetrics& metrics = CachedFontMetrics(font->logical.lfFaceName, static_cast<int>(height));
  const int letters = metrics.Width("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return SIZE{(letters / 26 + 1) / 2, metrics.Height()};
}
