// The system's reason in the host's lines: the system's own words, in UTF-8
// as every line is, in the system's language (Japanese under Wine).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CliRunner.h"

namespace {

using testing::HasSubstr;

#ifdef _WIN32
// The system's text for the error, taken in UTF-16 and written in UTF-8.
std::string SystemText(DWORD error) {
  wchar_t wide[512] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, wide,
                                sizeof wide / sizeof wide[0], nullptr);
  while (length > 0 && (wide[length - 1] == L'\r' || wide[length - 1] == L'\n' || wide[length - 1] == L' ')) --length;
  std::string text(4 * length, '\0');
  text.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), text.data(),
                                                      static_cast<int>(text.size()), nullptr, nullptr)));
  return text;
}
#endif

struct ReasonCase {
  std::string path;       // the project saved
  int posix;              // the error Linux answers
  unsigned long windows;  // and Windows
};

TEST(SystemReasonTest, ARefusedSaveIsToldInTheSystemsWordsInUtf8) {
  TempDir dir;
  const std::string definition = dir.Write("WispPlugin.xml", "<MiddlewarePlugin/>");
  std::filesystem::create_directory(dir.Native("adir"));
  const ReasonCase cases[] = {
      {dir.Native("nodir/p.3cf"), ENOENT, 3},  // ERROR_PATH_NOT_FOUND
      {dir.Native("adir"), EISDIR, 267},       // ERROR_DIRECTORY
  };
  for (const ReasonCase& c : cases) {
    const CliRun run =
        RunOruhost(dir, {"--plugin", FAKE_PLUGIN, "--plugin-def", definition, "-c", "new; save " + c.path});
    EXPECT_EQ(run.status, 1) << c.path;
#ifdef _WIN32
    const std::string reason = SystemText(c.windows);
#else
    const std::string reason = std::strerror(c.posix);
#endif
    ASSERT_FALSE(reason.empty());
    EXPECT_THAT(run.err, HasSubstr("cannot write the project file '" + c.path + "': " + reason + "; ")) << c.path;
  }
}

}  // namespace
