// Layer extension, Linux only: a font's measurements as GDI takes them, the
// font fontconfig finds for a face name opened with FreeType at a pixel
// height. The layer's dialog units and tab rows come from them, and the
// host's picture measures its texts with them; on Windows GDI measures.
#pragma once
#include "exportsbegin.h"

#include <string>

class FontMetrics {
public:
  // The face at `pixels` (the em height, as a negative lfHeight gives it);
  // a face the system lacks is the one fontconfig puts in its place for
  // Japanese. Without any font the measurements are estimates.
  FontMetrics(const std::string& face, int pixels);
  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  // The family of the font measured, for a renderer to draw the same one.
  const std::string& Family() const { return family_; }
  int Pixels() const { return pixels_; }
  // tmAscent and tmDescent; their sum is tmHeight.
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  // The advance of each character of the UTF-8 text, summed.
  int Width(const std::string& utf8) const;

  struct Face;

private:
  Face* face_;  // shared with every height of the same font file; null without a font
  std::string family_;
  int pixels_;
  int ascent_;
  int descent_;
};

// The face and height once measured, kept for the process.
const FontMetrics& CachedFontMetrics(const std::string& face, int pixels);
#include "exportsend.h"
