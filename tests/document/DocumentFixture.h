// The document under test with a scripted host: the plug-in's services, the
// host's answers to message 32774, the lines reported and the message boxes.
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BoxRecorder.h"
#include "DefaultBoxCaption.h"
#include "FakePluginServices.h"
#include "ReadAll.h"
#include "TempDir.h"
#include "document/CoreInfo.h"
#include "document/MWispDocument.h"
#include "filetimes.h"
#include "windows.h"

// One question of message 32774 as the host received it.
struct Question {
  WPARAM category;
  std::string key;
  int32_t type;
  int32_t index;
  int32_t reserved;
  CTARNpApp* sender;
};

struct ReportedLine {
  int32_t kind;
  std::string text;
  bool operator==(const ReportedLine& other) const { return kind == other.kind && text == other.text; }
};

inline std::ostream& operator<<(std::ostream& out, const ReportedLine& line) {
  return out << "{" << line.kind << ", \"" << line.text << "\"}";
}

// The lines the document hands to its output callback.
inline std::vector<ReportedLine>& ReportedLines() {
  static std::vector<ReportedLine> lines;
  return lines;
}

inline void RecordLine(const OutputLine* line) {
  EXPECT_EQ(line->reserved, 0);
  EXPECT_EQ(line->text[line->length], '\0');
  ReportedLines().push_back({line->kind, std::string(line->text, line->length)});
}

// Answers 32774 from its tables; routes the scripts' value requests to the document.
class DocumentHost : public FakePluginServices {
public:
  DocumentHost() {
    app = reinterpret_cast<CTARNpApp*>(&appTag);
    onSend = [this](UINT message, WPARAM wParam, LPARAM lParam) { return Answer(message, wParam, lParam); };
  }

  void SetInteger(const std::string& key, int32_t index, int32_t value) { integerAnswers[{key, index}] = value; }
  // Written with its terminating zero when that fits in the 256 bytes.
  void SetText(const std::string& key, int32_t index, const std::string& text) { textAnswers[{key, index}] = text; }

  void AddTask(const std::string& id, int32_t priority) {
    int32_t index = taskCount++;
    SetInteger("CFG_TSK_COUNT", 0, taskCount);
    SetText("CFG_TSKID", index, id);
    SetInteger("CFG_ITSKPRI", index, priority);
  }
  void AddPool(const std::string& id, int32_t direct, int32_t blockSize, int32_t attribute, int32_t blockCount) {
    int32_t index = poolCount++;
    SetInteger("CFG_MPF_COUNT", 0, poolCount);
    SetText("CFG_MPFID", index, id);
    SetInteger("CFG_MPFDIRECT", index, direct);
    SetInteger("CFG_BLKSZ", index, blockSize);
    SetInteger("CFG_MPFATR", index, attribute);
    SetInteger("CFG_BLKCNT", index, blockCount);
  }
  // A project the checks accept: three tasks of one priority and the event pool.
  void AddGoodKernelObjects() {
    AddTask("ID_BLE_CTL_TSK", 4);
    AddTask("ID_BLE_SDIO_TSK", 4);
    AddTask("ID_BLE_SM_TSK", 4);
    AddPool("ID_BLE_EVT_MPF", 1, 600, 0, 8);
  }
  void SetCores(int32_t cpuId, const std::vector<CoreInfo>& cores, int32_t first = 0) {
    SetInteger("CFG_CPUID", 0, cpuId);
    SetInteger("CFG_CPU_CORE_COUNT", 0, first + static_cast<int32_t>(cores.size()));
    for (std::size_t i = 0; i < cores.size(); ++i) {
      int32_t index = first + static_cast<int32_t>(i);
      SetInteger("CFG_CPU_COREID", index, cores[i].id);
      SetText("CFG_CPU_CORE", index, cores[i].name);
      SetText("CFG_CPU_CORE_DIR", index, cores[i].directory);
    }
  }

  int RequestValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result,
                   CTARNpApp* sender) override {
    return document ? document->GetValue(key, type, index, reserved, result, sender) : 0;
  }

  std::vector<Question> questions;
  CMWispDocument* document = nullptr;

private:
  LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kMsgParamQuery) return 0;
    const ParamRequest& request = *reinterpret_cast<const ParamRequest*>(lParam);
    questions.push_back({wParam, request.key, request.type, request.index, request.reserved, request.sender});
    std::pair<std::string, int32_t> slot(request.key, request.index);
    if (request.type == kParamInteger) {
      auto found = integerAnswers.find(slot);
      if (found == integerAnswers.end()) return 0;
      std::memcpy(request.result, &found->second, sizeof(int32_t));
      return 1;
    }
    auto found = textAnswers.find(slot);
    if (found == textAnswers.end()) return 0;
    std::size_t size = std::min<std::size_t>(found->second.size() + 1, kParamTextSize);
    std::memcpy(request.result, found->second.c_str(), size);
    return 1;
  }

  std::map<std::pair<std::string, int32_t>, int32_t> integerAnswers;
  std::map<std::pair<std::string, int32_t>, std::string> textAnswers;
  int32_t taskCount = 0;
  int32_t poolCount = 0;
  char appTag = 0;
};

// The document's boxes are plain error boxes: no owner, no caption of their own.
inline void ExpectPlainErrorBox(const RecordedBox& box, const std::string& noCaption) {
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.caption, noCaption) << "a box without a caption of its own";
  EXPECT_EQ(box.type, MB_ICONERROR);
}

// Times in the past, each a whole number of 100-nanosecond intervals as
// Windows keeps them. Reading the file's bytes may set its access time to
// now (Linux' relatime does for an access a day old), so times are checked
// before the content.
const FileTimes kPastTimes = {1600000000123456700LL, 1600000100987654300LL};

// A file's times through the system's calls, to its full precision
// (std::filesystem built by mingw sets and reads whole seconds only).
inline FileTimes TimesOf(const TempDir& dir, const std::string& name) {
  FileTimes times{};
  EXPECT_TRUE(ReadFileTimes(dir.Win(name).c_str(), &times)) << name;
  return times;
}

inline void SetTimes(const TempDir& dir, const std::string& name, const FileTimes& times) {
  EXPECT_TRUE(WriteFileTimes(dir.Win(name).c_str(), &times)) << name;
}

inline bool operator==(const FileTimes& a, const FileTimes& b) {
  return a.access == b.access && a.modification == b.modification;
}

inline std::ostream& operator<<(std::ostream& out, const FileTimes& times) {
  return out << "{access " << times.access << ", modification " << times.modification << "}";
}

// The system's reason for an error, in its own language: Windows' message
// text, the C library's elsewhere.
inline std::string SystemErrorText(DWORD windowsError, int posixError) {
#ifdef _WIN32
  (void)posixError;
  char text[512] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, windowsError, 0,
                                text, sizeof text, nullptr);
  while (length > 0 && std::strchr("\r\n ", text[length - 1])) --length;
  return std::string(text, length);
#else
  (void)windowsError;
  return std::strerror(posixError);
#endif
}

inline std::string AccessDeniedText() { return SystemErrorText(ERROR_ACCESS_DENIED, EACCES); }

// The plug-in's module is a copy of the test strings library in the
// temporary directory's "plugin" folder; its gen folder holds the scripts.
class DocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path.empty());
    ReportedLines().clear();
    std::filesystem::create_directories(dir.Native("plugin"));
    std::filesystem::copy_file(DOCUMENT_STRINGS, dir.Native("plugin/Wisp.dll"));
    module = LoadLibraryA(dir.Win("plugin/Wisp.dll").c_str());
    ASSERT_NE(module, nullptr);
    host.pluginModule = module;
    host.resourceModule = module;
    host.rootPath = dir.Win("root");
    host.configPath = dir.Win("cfg");
    host.document = &document;
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
  }

  // Writes a file below the temporary directory; its Windows path.
  std::string Write(const std::string& name, const std::string& content) {
    dir.Write(name, content);
    return dir.Win(name);
  }
  std::string Read(const std::string& name) const { return ReadAll(dir.Native(name)); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.Native(name)); }

  // Loads a definition written from `xml`; false when the document refused it.
  bool LoadDefinition(const std::string& xml) { return document.LoadDefinition(Write("definition.xml", xml).c_str()); }

  TempDir dir;
  const std::string noCaption = DefaultBoxCaption();
  BoxRecorder boxes{BoxRecorder::kDefaultButton,
                    [this](const RecordedBox& box) { ExpectPlainErrorBox(box, noCaption); }};
  DocumentHost host;
  CMWispDocument document;
  HMODULE module = nullptr;
};
