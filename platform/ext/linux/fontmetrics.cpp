// Font measurements from FreeType, the font found by fontconfig.
#include "fontmetrics.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

namespace {

// The file and family fontconfig matches to the face, asked for Japanese.
bool MatchFont(const std::string& face, std::string& file, std::string& family) {
  // fontconfig keeps its configuration until it is told to let it go.
  static const int released = std::atexit(FcFini);
  (void)released;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  // The family's name in English, whatever the locale: a picture names the same font everywhere.
  FcPatternAddString(pattern, FC_FAMILYLANG, reinterpret_cast<const FcChar8*>("en"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* path = nullptr;
  FcChar8* name = nullptr;
  const bool found = match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                     FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch;
  if (found) {
    file = reinterpret_cast<const char*>(path);
    family = reinterpret_cast<const char*>(name);
  }
  if (match != nullptr) FcPatternDestroy(match);
  return found;
}

// The next character of the UTF-8 text from `at`; a byte that starts no
// character stands for itself.
char32_t NextCharacter(const std::string& text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 0; i < extra && at < text.size(); ++i)
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  return code;
}

// Font units in pixels, rounded.
int Scaled(long units, int pixels, int unitsPerEm) {
  return static_cast<int>((units * pixels + unitsPerEm / 2) / unitsPerEm);
}

}  // namespace

// One FreeType face a font file, shared by every height measured in it.
struct FontMetrics::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::mutex loading;  // a height is set and a glyph loads into the face's one slot
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

std::mutex cacheLock;  // over the caches below, which outlive exit

// The font file and family fontconfig matched to each face name asked.
struct MatchedFont {
  bool found = false;
  std::string file;
  std::string family;
};

const MatchedFont& CachedMatch(const std::string& face) {
  static auto* matches = new std::map<std::string, MatchedFont>;
  auto found = matches->find(face);
  if (found != matches->end()) return found->second;
  MatchedFont& match = (*matches)[face];
  match.found = MatchFont(face, match.file, match.family);
  return match;
}

// The face opened for a font file; null when FreeType cannot open it.
FontMetrics::Face* CachedFace(const std::string& file) {
  static auto* faces = new std::map<std::string, std::unique_ptr<FontMetrics::Face>>;
  std::unique_ptr<FontMetrics::Face>& face = (*faces)[file];
  if (!face) {
    face = std::make_unique<FontMetrics::Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->face) != 0)
      face->face = nullptr;
  }
  return face->face != nullptr ? face.get() : nullptr;
}

}  // namespace

FontMetrics::FontMetrics(const std::string& face, int pixels)
    : face_(nullptr), family_(face), pixels_(pixels), ascent_(pixels - pixels / 6), descent_(pixels / 6) {
  const MatchedFont& match = CachedMatch(face);
  if (!match.found) return;
  family_ = match.family;
  face_ = CachedFace(match.file);
  if (face_ == nullptr) return;
  const std::lock_guard<std::mutex> held(face_->loading);
  if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixels)) != 0) {
    face_ = nullptr;
    return;
  }
  // GDI's cell: the OS/2 table's Windows ascent and descent.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_->face, FT_SFNT_OS2));
  const int unitsPerEm = face_->face->units_per_EM;
  if (os2 != nullptr && unitsPerEm > 0) {
    ascent_ = Scaled(os2->usWinAscent, pixels, unitsPerEm);
    descent_ = Scaled(os2->usWinDescent, pixels, unitsPerEm);
  }
}

FontMetrics::~FontMetrics() = default;

int FontMetrics::Width(const std::string& utf8) const {
  std::unique_lock<std::mutex> held;
  if (face_ != nullptr) {
    held = std::unique_lock<std::mutex>(face_->loading);
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixels_));
  }
  int width = 0;
  for (size_t at = 0; at < utf8.size();) {
    const char32_t code = NextCharacter(utf8, at);
    if (face_ == nullptr || FT_Load_Char(face_->face, code, FT_LOAD_DEFAULT) != 0) {
      width += code < 0x100 || (code >= 0xFF61 && code <= 0xFF9F) ? pixels_ / 2 : pixels_;
      continue;
    }
    width += static_cast<int>((face_->face->glyph->advance.x + 32) >> 6);
  }
  return width;
}

const FontMetrics& CachedFontMetrics(const std::string& face, int pixels) {
  static auto* fonts = new std::map<std::pair<std::string, int>, std::unique_ptr<FontMetrics>>;
  const std::lock_guard<std::mutex> held(cacheLock);
  std::unique_ptr<FontMetrics>& metrics = (*fonts)[{face, pixels}];
  if (!metrics) metrics = std::make_unique<FontMetrics>(face, pixels);
  return *metrics;
}
