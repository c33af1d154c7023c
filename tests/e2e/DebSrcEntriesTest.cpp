// scripts/deb-src-entries: the source entries scripts/setup adds for the
// Windows leg's apt-get source, taken from the machine's own deb entries.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include "CliRunner.h"

namespace {

// Each case is one row of the table test below: its files are written under a temporary root, the
// script gets that root as its argument, and what it prints must equal the expected text exactly.
// An entry the script should leave out is therefore tested by its absence from that text.
struct EntriesCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // under the root
  // Stanzas come in the order of the files and are parted by one blank line, with none after the
  // last. An empty string means that nothing is printed, still with exit status 0.
  std::string expected;                                    // standard output
};

// Shared by the table's cases, so bookworm decides which suites count: bookworm-updates and
// bookworm/updates belong to it, while cloud-sdk-bookworm, trixie and nodistro do not.
const char kOsRelease[] = "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_CODENAME=bookworm\n";

TEST(DebSrcEntries, EachDebEntryOfTheReleaseBecomesASourceEntryAtItsAddress) {
  // In the first case six lines of sources.list give three stanzas: the commented line, the
  // deb-src line and cloud-sdk-bookworm add none. Of the options signed-by is carried over and
  // arch is dropped, and the file ending in .disabled is not used. The second case also covers a
  // field name in lower case and a last line without a newline.
  const EntriesCase cases[] = {
      {"one-line entries, with options and comments",
       {{"etc/apt/sources.list",
         "# deb http://archive.example/debian bookworm main\n"
         "deb [ arch=amd64 signed-by=/usr/share/keyrings/a.gpg ] http://archive.example/debian bookworm main contrib # "
         "x\n"
         "  deb http://archive.example/debian bookworm-updates main\n"
         "deb-src http://archive.example/debian bookworm main\n"
         "deb http://other.example/apt cloud-sdk-bookworm main\n"
         "deb http://archive.example/security bookworm/updates main\n"},
        {"etc/apt/sources.list.d/off.list.disabled", "deb http://archive.example/off bookworm main\n"}},
       "Types: deb-src\nURIs: http://archive.example/debian\nSuites: bookworm\nComponents: main contrib\n"
       "Signed-By: /usr/share/keyrings/a.gpg\n\n"
       "Types: deb-src\nURIs: http://archive.example/debian\nSuites: bookworm-updates\nComponents: main\n\n"
       "Types: deb-src\nURIs: http://archive.example/security\nSuites: bookworm/updates\nComponents: main\n"},
      {"deb822 stanzas: another release's suites, other repositories and disabled stanzas are left out",
       {{"etc/apt/sources.list.d/debian.sources",
         "# the release\ntypes: deb\nURIs: http://archive.example/debian\nSuites: bookworm bookworm-backports trixie\n"
         "Components: main non-free-firmware\nSigned-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n"
         " -----END PGP PUBLIC KEY BLOCK-----\n\n"
         "Types: deb\nURIs: http://other.example/node\nSuites: nodistro\nComponents: main\n\n"
         "Types: deb deb-src\nEnabled: no\nURIs: http://archive.example/off\nSuites: bookworm\nComponents: main\n"},
        {"etc/apt/sources.list.d/z.sources",
         "Types: deb\nURIs: http://archive.example/last\nSuites: bookworm\nComponents: main"}},
       "Types: deb-src\nURIs: http://archive.example/debian\nSuites: bookworm bookworm-backports\n"
       "Components: main non-free-firmware\nSigned-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n"
       " -----END PGP PUBLIC KEY BLOCK-----\n\n"
       "Types: deb-src\nURIs: http://archive.example/last\nSuites: bookworm\nComponents: main\n"},
      {"both formats at once",
       {{"etc/apt/sources.list", "deb http://a.example/d bookworm main\n"},
        {"etc/apt/sources.list.d/b.list", "deb http://b.example/d bookworm-updates main\n"},
        {"etc/apt/sources.list.d/c.sources",
         "Types: deb\nURIs: http://c.example/d\nSuites: bookworm\nComponents: main\n"}},
       "Types: deb-src\nURIs: http://a.example/d\nSuites: bookworm\nComponents: main\n\n"
       "Types: deb-src\nURIs: http://b.example/d\nSuites: bookworm-updates\nComponents: main\n\n"
       "Types: deb-src\nURIs: http://c.example/d\nSuites: bookworm\nComponents: main\n"},
      {"nothing of the release",
       {{"etc/apt/sources.list.d/x.sources",
         "Types: deb\nURIs: http://x.example/d\nSuites: nodistro\nComponents: main\n"}},
       ""},
  };
  for (const EntriesCase& c : cases) {
    // A new root for each case keeps the files of one from adding entries to the next.
    TempDir root;
    root.Write("etc/os-release", kOsRelease);
    for (const auto& file : c.files) root.Write(file.first, file.second);
    // The script's path is quoted for the shell, so a checkout path with spaces stays one word.
    const CliRun run = RunCommand(root, ShellQuoted(std::string(SOURCE_DIR) + "/scripts/deb-src-entries"), {root.path});
    // A failed expectation does not end the loop, so the message names the case it belongs to.
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.err;
    EXPECT_EQ(run.out, c.expected) << c.what;
  }
}

TEST(DebSrcEntries, AReleaseWithoutACodenameIsAnError) {
  TempDir root;
  root.Write("etc/os-release", "NAME=x\n");
  // This entry would be usable with a codename, so the failure comes from the os-release file and
  // not from a lack of entries.
  root.Write("etc/apt/sources.list", "deb http://a.example/d bookworm main\n");
  const CliRun run = RunCommand(root, ShellQuoted(std::string(SOURCE_DIR) + "/scripts/deb-src-entries"), {root.path});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("names no VERSION_CODENAME"), std::string::npos) << run.err;
}

}  // namespace
