// The picture of the shown form, rendered by a real SVG renderer
// (rsvg-convert) and checked where a person looks: the check mark, a
// disabled box greyed, the Japanese texts, texts cut at their controls,
// the focus and the selection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <png.h>

#include <cmath>
#include <cstdlib>
#include <regex>

#include "ReadAll.h"
#include "TempDir.h"
#include "oruhost/cli/CommandLine.h"
#include "oruhost/cli/Session.h"

namespace {

using testing::HasSubstr;

std::string BinDir() {
  const char* dir = std::getenv("WISP_BIN_DIR");
  return dir ? dir : ".";
}

struct Pixels {
  png_uint_32 width = 0, height = 0;
  std::vector<png_byte> rgb;

  // The colour at (x, y) as 0xRRGGBB.
  unsigned At(long x, long y) const {
    size_t at = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 3;
    return (unsigned{rgb[at]} << 16) | (unsigned{rgb[at + 1]} << 8) | rgb[at + 2];
  }
};

Pixels ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Pixels pixels;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return pixels;
  image.format = PNG_FORMAT_RGB;
  pixels.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.rgb.data(), 0, nullptr)) {
    pixels.width = image.width;
    pixels.height = image.height;
  }
  return pixels;
}

struct Rect {
  long x = 0, y = 0, width = 0, height = 0;
};

// The rect=X,Y,W,H of control id in the dump.
Rect DumpedRectOf(const std::vector<std::string>& lines, int id) {
  const std::regex line("^ *" + std::to_string(id) + " .* rect=(-?[0-9]+),(-?[0-9]+),([0-9]+),([0-9]+)$");
  for (const std::string& text : lines) {
    std::smatch match;
    if (std::regex_match(text, match, line))
      return Rect{std::stol(match[1]), std::stol(match[2]), std::stol(match[3]), std::stol(match[4])};
  }
  ADD_FAILURE() << "no control " << id << " in the dump";
  return Rect{};
}

// The control's place in the picture, which shows the form's window whole:
// the dump places controls in the form's client area, inside its edge.
Rect RectOf(const std::vector<std::string>& lines, int id) {
  const int kFormId = 59648;
  const Rect form = DumpedRectOf(lines, kFormId);
  Rect rect = DumpedRectOf(lines, id);
  rect.x -= form.x;
  rect.y -= form.y;
  return rect;
}

class PicturePluginTest : public testing::Test {
protected:
  PicturePluginTest() : options(DefaultOptions(BinDir())) { options.language = kLanguageJapanese; }

  // The form after `actions`, drawn and rendered; the dump gives the places.
  Pixels Render(const std::string& actions, const std::string& name) {
    const std::string svg = dir.Native(name + ".svg");
    const std::string png = dir.Native(name + ".png");
    result = RunSession(options, "new; show 0; " + actions + "; dump; picture " + svg);
    EXPECT_EQ(result.status, kSessionOk) << (result.errors.empty() ? "" : result.errors[0]);
    const std::string command = std::string(RSVG_CONVERT) + " -o '" + png + "' '" + svg + "'";
    EXPECT_EQ(0, std::system(command.c_str())) << command;
    svgText = ReadAll(svg);
    return ReadPng(png);
  }

  TempDir dir;
  HostOptions options;
  SessionResult result;
  std::string svgText;
};

bool IsDark(unsigned colour) {
  return ((colour >> 16) & 0xFF) < 0x60 && ((colour >> 8) & 0xFF) < 0x60 && (colour & 0xFF) < 0x60;
}

// Whether any pixel in columns [left, right) and rows [top, bottom) is dark.
bool AnyDark(const Pixels& pixels, long left, long right, long top, long bottom) {
  for (long y = top; y < bottom; ++y)
    for (long x = left; x < right; ++x)
      if (IsDark(pixels.At(x, y))) return true;
  return false;
}

// The rect=X,Y,W,H of the n-th static in the dump.
Rect StaticRect(const std::vector<std::string>& lines, size_t n) {
  const std::regex line("^ *-1 Static .* rect=(-?[0-9]+),(-?[0-9]+),([0-9]+),([0-9]+)$");
  for (const std::string& text : lines) {
    std::smatch match;
    if (std::regex_match(text, match, line) && n-- == 0)
      return Rect{std::stol(match[1]), std::stol(match[2]), std::stol(match[3]), std::stol(match[4])};
  }
  ADD_FAILURE() << "too few statics in the dump";
  return Rect{};
}

TEST_F(PicturePluginTest, TheCheckMarkShowsTheSwitchAndADisabledBoxIsGrey) {
  struct Case {
    const char* actions;
    bool checked;
    unsigned mtuBox;  // inside the MTU box, right of its text
  };
  const Case cases[] = {
      {"click 1004", true, 0xFFFFFF},
      {"click 1004; answer yes; click 1004", false, 0xD4D0C8},
  };
  for (const Case& c : cases) {
    const Pixels pixels = Render(c.actions, c.checked ? "on" : "off");
    ASSERT_GT(pixels.width, 0u) << c.actions;
    const Rect use = RectOf(result.lines, 1004);
    const long boxTop = use.y + use.height / 2 - 6;
    // The tick crosses the middle of the 13-pixel box; its corner stays white.
    EXPECT_EQ(c.checked, IsDark(pixels.At(use.x + 6, boxTop + 6))) << c.actions;
    EXPECT_EQ(0xFFFFFFu, pixels.At(use.x + 10, boxTop + 10)) << c.actions;
    const Rect mtu = RectOf(result.lines, 1009);
    EXPECT_EQ(c.mtuBox, pixels.At(mtu.x + mtu.width - 8, mtu.y + mtu.height / 2)) << c.actions;
    EXPECT_THAT(svgText, HasSubstr(">Wispを使用する</text>")) << c.actions;
    EXPECT_THAT(svgText, HasSubstr(">MTU(Bytes)</text>")) << c.actions;
  }
}

// The label is 144 pixels wide at 9 points, its static 132: the static
// breaks it before its last character, and its second line lies below it.
TEST_F(PicturePluginTest, ATextIsCutAtItsStaticAsTheStaticBreaksIt) {
  const Pixels pixels = Render("click 1004", "cut");
  ASSERT_GT(pixels.width, 0u);
  Rect gatt = StaticRect(result.lines, 1);
  const Rect form = DumpedRectOf(result.lines, 59648);
  gatt.x -= form.x;
  gatt.y -= form.y;
  const long right = gatt.x + gatt.width, bottom = gatt.y + gatt.height;
  EXPECT_TRUE(AnyDark(pixels, right - 12, right, gatt.y, bottom)) << "the last character shown";
  EXPECT_FALSE(AnyDark(pixels, right, right + 14, gatt.y - 2, bottom + 14)) << "nothing past the static";
  EXPECT_THAT(svgText, HasSubstr(">最大GATTアトリビュート</text>"));
}

// The switch has the focus once the form is shown: the dotted rectangle
// holds its text whole, in either language.
TEST_F(PicturePluginTest, TheFocusRectangleHoldsTheText) {
  for (uint16_t language : {kLanguageJapanese, kLanguageEnglish}) {
    options.language = language;
    const Pixels pixels = Render("dump", "focus" + std::to_string(language));
    ASSERT_GT(pixels.width, 0u);
    std::smatch match;
    const std::regex focus(
        "<rect x=\"([0-9.]+)\" y=\"([0-9.]+)\" width=\"([0-9]+)\" height=\"([0-9]+)\" "
        "fill=\"none\"[^>]*stroke-dasharray");
    ASSERT_TRUE(std::regex_search(svgText, match, focus)) << language;
    std::smatch view;
    ASSERT_TRUE(std::regex_search(svgText, view, std::regex("viewBox=\"(-?[0-9]+) (-?[0-9]+) ")));
    const long left = std::lround(std::stod(match[1]) - 0.5) - std::stol(view[1]);
    const long top = std::lround(std::stod(match[2]) - 0.5) - std::stol(view[2]);
    const long right = left + std::stol(match[3]), bottom = top + std::stol(match[4]);
    const Rect use = RectOf(result.lines, 1004);
    EXPECT_TRUE(AnyDark(pixels, left + 1, right, top + 2, bottom - 1)) << language << ": the text inside";
    EXPECT_FALSE(AnyDark(pixels, right + 1, use.x + use.width, top, bottom + 1)) << language << ": nothing outside";
    EXPECT_FALSE(AnyDark(pixels, right - 1, right, top + 2, bottom - 1)) << language << ": a gap before the edge";
  }
}

// Typing into the MTU box moves the focus on to the RPA box, whose number
// is then selected whole: white on the highlight, the caret after it.
TEST_F(PicturePluginTest, TheSelectedNumberIsHighlightedAndTheCaretFollowsIt) {
  const Pixels pixels = Render("click 1004; type 1009 185", "selected");
  ASSERT_GT(pixels.width, 0u);
  const Rect rpa = RectOf(result.lines, 1011);
  const long top = rpa.y + 3, bottom = rpa.y + rpa.height - 3;
  // The caret is the last dark column in the box.
  long caret = 0;
  for (long x = rpa.x + 3; x < rpa.x + rpa.width - 3; ++x)
    if (AnyDark(pixels, x, x + 1, top, bottom)) caret = x;
  ASSERT_GT(caret, rpa.x + 3);
  unsigned highlighted = 0, white = 0;
  for (long y = top; y < bottom; ++y)
    for (long x = rpa.x + 3; x < caret; ++x) {
      highlighted += pixels.At(x, y) == 0x0A246Au;
      white += pixels.At(x, y) == 0xFFFFFFu;
    }
  EXPECT_GT(highlighted, 50u) << "the highlight behind the number";
  EXPECT_GT(white, 10u) << "the number in white";
  EXPECT_FALSE(AnyDark(pixels, rpa.x + 3, caret, top, bottom)) << "nothing dark before the caret";
  EXPECT_EQ(0x0A246Au, pixels.At(caret - 1, top)) << "the highlight up to the caret";
}

TEST_F(PicturePluginTest, AFileThatCannotBeWrittenIsASessionError) {
  const SessionResult failed = RunSession(options, "new; show 0; picture " + dir.Native("no/such/dir/form.svg"));
  EXPECT_EQ(failed.status, kSessionError);
  ASSERT_EQ(failed.errors.size(), 1u);
  EXPECT_THAT(failed.errors[0], HasSubstr("cannot write the picture"));
}

}  // namespace
