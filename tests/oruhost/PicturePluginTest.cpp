// The picture of the shown form, rendered by a real SVG renderer
// (rsvg-convert) and checked where a person looks: the check mark, a
// disabled box greyed, the Japanese texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "TempDir.h"
#include "oruhost/CommandLine.h"
#include "oruhost/Session.h"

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
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    svgText = text.str();
    return ReadPng(png);
  }

  TempDir dir;
  HostOptions options;
  SessionResult result;
  std::string svgText;
};

bool IsDark(unsigned colour) { return ((colour >> 16) & 0xFF) < 0x60 && ((colour >> 8) & 0xFF) < 0x60 && (colour & 0xFF) < 0x60; }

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

TEST_F(PicturePluginTest, AFileThatCannotBeWrittenIsASessionError) {
  const SessionResult failed = RunSession(options, "new; show 0; picture " + dir.Native("no/such/dir/form.svg"));
  EXPECT_EQ(failed.status, kSessionError);
  ASSERT_EQ(failed.errors.size(), 1u);
  EXPECT_THAT(failed.errors[0], HasSubstr("cannot write the picture"));
}

}  // namespace
