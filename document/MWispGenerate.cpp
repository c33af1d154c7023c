// Source generation: the scripts and copies of the common lists and of the
// target core's entry, one output line per step.
#include <string>

#include "document/FileCopy.h"
#include "document/HostQuery.h"
#include "document/MWispDocument.h"
#include "document/NoThrow.h"
#include "document/OutputLines.h"
#include "resources/resource.h"
#include "script/TARNScriptEngine.h"
#include "shellapi.h"
#include "support/Cp932Text.h"
#include "support/Paths.h"
#include "support/PluginServices.h"
#include "support/ResourceString.h"
#include "support/TARNpModuleResource.h"
#include "winpath.h"

namespace {

// Generates the project's sources by running scripts and copying files, first from the
// definition's common lists and then from the entry named after the target core. Generate picks
// one of two paths by whether cores were collected, and both feed the same list runners. A list
// keeps going after a failed step, and each step that takes part is reported through the callback.
// The runners' results are not passed on, so those lines are where the caller learns of failures.
const char kEntryPrefix[] = "Generic";
const char kFilteredCompiler[] = "e2studio";
// Keeps the shell from showing progress, questions or errors, so the return value is the only sign
// of failure. FOF_MULTIDESTFILES makes the target a full destination path instead of a directory
// to copy into.
const FILEOP_FLAGS kShellCopyFlags =
    FOF_MULTIDESTFILES | FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;

// The words of the progress lines, loaded from the plug-in's resources.
struct ResultWords {
  std::string success;
  std::string failure;
};

ResultWords LoadResultWords() {
  CTARNpModuleResource resources;
  // Both words are copied into strings before Restore, so the progress lines can use them after
  // the resources are put back.
  ResultWords words = {LoadResourceString(IDS_SUCCESS), LoadResourceString(IDS_FAILURE)};
  resources.Restore();
  return words;
}

// The progress line of one step and, on failure, the detail line.
void Report(OutputCallback callback, const ResultWords& words, const std::string& path, bool succeeded,
            const std::string& error) {
  SendOutputLine(callback, kLineProgress, path + " :" + (succeeded ? words.success : words.failure));
  if (!succeeded) SendOutputLine(callback, kLineDetail, "\t" + error);
}

// A step whose path the system would open outside the directory it writes
// into fails, and says so.
bool LeadsOut(OutputCallback callback, const ResultWords& words, const std::string& path,
              const std::string& directory) {
  if (WinPathIsWithin(path, directory)) return false;
  Report(callback, words, path, false, path + " leads out of " + directory);
  return true;
}

// Entries for every compiler (empty name) and for this one take part.
bool TakesPart(const std::string& entryCompiler, const std::string& compiler) {
  return entryCompiler.empty() || entryCompiler == compiler;
}

std::string PluginDirectory() {
  PluginServices* services = GetPluginServices();
  return services ? GetModuleDirectory(services->GetPluginModule()) : std::string();
}

// The directory, a backslash and the script's file name without its last extension.
std::string ScriptOutputPath(const std::string& directory, const std::string& scriptPath) {
  std::string name = GetFileNamePart(scriptPath);
  // Only the last extension goes: "main.c.lua" gives "main.c". A name without a dot is kept whole,
  // since substr then runs to the end.
  return directory + "\\" + name.substr(0, name.rfind('.'));
}

// The system's text for an error code, without its line end; empty when it has none.
std::string SystemText(DWORD code) {
  char text[512] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' ')) --length;
  return std::string(text, length);
}

// A failed copy's error: the source and the system's reason, the shell's
// own or else why the source's attributes could not be read.
bool ShellCopy(HWND owner, const std::string& source, const std::string& destination, DWORD sourceError,
               std::string& error) {
  // Each list is one path and a second terminating zero.
  std::string from = source + '\0';
  std::string to = destination + '\0';
  SHFILEOPSTRUCTA operation = {};
  operation.hwnd = owner;
  operation.wFunc = FO_COPY;
  operation.pFrom = from.c_str();
  operation.pTo = to.c_str();
  operation.fFlags = kShellCopyFlags;
  const int result = SHFileOperationA(&operation);
  if (result == 0) return true;
  std::string reason = SystemText(static_cast<DWORD>(result));
  if (reason.empty() && sourceError != ERROR_SUCCESS) reason = SystemText(sourceError);
  error = source + ": " + (reason.empty() ? "error " + std::to_string(result) : reason);
  return false;
}

// Whether a code page 932 text contains `part` as whole characters: no match
// starts on the trail byte of a double-byte character.
bool ContainsCharacters(const std::string& text, const std::string& part) {
  for (std::size_t at = 0; at < text.size(); at = NextCp932Character(text, at))
    if (text.compare(at, part.size(), part) == 0) return true;
  return false;
}

}  // namespace

int CMWispDocument::Generate(const char* outputDir, const char* compiler, OutputCallback callback) {
  CallNoThrow([&] {
    if (!configs.use) return;
    if (definitionFailed) {
      SendOutputLine(callback, kLineDetail,
                     "Nothing was generated: the definition " + definitionPath + " did not load");
      return;
    }
    std::string directory = outputDir ? outputDir : "";
    std::string compilerName = compiler ? compiler : "";
    if (cores.empty())
      GenerateWithoutCores(directory, compilerName, callback);
    else
      GenerateForCore(directory, compilerName, callback);
  });
  return 0;
}

void CMWispDocument::GenerateWithoutCores(const std::string& directory, const std::string& compiler,
                                          OutputCallback callback) const {
  RunScriptList(compiler, callback, directory, settings.scriptFiles);
  // Common files are copied even over newer ones, while the core entry's files below are skipped
  // when the destination is not older than the source.
  CopyFileList(compiler, callback, directory, settings.copyFiles, true);
  PluginServices* services = GetPluginServices();
  HostText core;
  HostQuery(kCategoryCpu, services ? services->GetApp() : nullptr).AskText("CFG_CPU_CORE", 0, core);
  // If the host gives no core name the lookup is for plain "Generic". Without an entry only the
  // common lists have been handled.
  const VELM::CTARNVelmSourceGen* entry = settings.sourceGenerationList.FindEntry(kEntryPrefix + core.Text());
  if (!entry) return;
  RunScriptList(compiler, callback, directory, entry->scriptFiles);
  CopyFileList(compiler, callback, directory, entry->copyFiles, false);
}

void CMWispDocument::GenerateForCore(const std::string& outputDir, const std::string& compiler,
                                     OutputCallback callback) const {
  const CoreInfo* chosen = &cores.front();
  std::string directory = outputDir;
  for (const CoreInfo& core : cores) {
    if (core.id != configs.selectedCoreId) continue;
    chosen = &core;
    directory = outputDir + "\\" + core.directory;
    break;
  }
  if (LeadsOut(callback, LoadResultWords(), directory, outputDir)) return;
  RunScriptList(compiler, callback, directory, settings.scriptFiles);
  CopyFileList(compiler, callback, directory, settings.copyFiles, true);
  const VELM::CTARNVelmSourceGen* entry = settings.sourceGenerationList.FindEntry(kEntryPrefix + chosen->name);
  if (!entry) return;
  RunScriptList(compiler, callback, directory, entry->scriptFiles);
  CopyFileListFiltered(compiler, callback, directory, entry->copyFiles);
}

bool CMWispDocument::RunScriptList(const std::string& compiler, OutputCallback callback, const std::string& directory,
                                   const VELM::CompilerFileMap& list) const {
  ResultWords words = LoadResultWords();
  CTARNScriptEngine engine;
  engine.CreateState();
  std::string pluginDirectory = PluginDirectory();
  bool succeeded = true;
  for (const auto& entry : list) {
    if (!TakesPart(entry.first, compiler)) continue;
    std::string scriptPath = pluginDirectory + "\\" + entry.second;
    std::string outputPath = ScriptOutputPath(directory, scriptPath);
    if (LeadsOut(callback, words, outputPath, directory)) {
      succeeded = false;
      continue;
    }
    std::string error;
    bool ran = engine.RunScript(scriptPath, outputPath, error);
    Report(callback, words, outputPath, ran, error);
    succeeded = succeeded && ran;
  }
  return succeeded;
}

bool CMWispDocument::CopyFileList(const std::string& compiler, OutputCallback callback, const std::string& directory,
                                  const VELM::CompilerFileMap& list, bool always) const {
  ResultWords words = LoadResultWords();
  HWND owner = GetActiveWindow();
  bool succeeded = true;
  for (const auto& entry : list) {
    if (!TakesPart(entry.first, compiler)) continue;
    std::string source = ExpandPathMacros(entry.second);
    std::string destination = directory + "\\" + GetFileNamePart(source);
    if (LeadsOut(callback, words, destination, directory)) {
      succeeded = false;
      continue;
    }
    std::string error;
    DWORD attributes = GetFileAttributesA(source.c_str());
    DWORD sourceError = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_SUCCESS;
    // A directory, or a source that is not there, goes to the shell.
    bool copied = attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)
                      ? ShellCopy(owner, source, destination, sourceError, error)
                      : CopyFileStamped(source, destination, error, always);
    Report(callback, words, destination, copied, error);
    succeeded = succeeded && copied;
  }
  return succeeded;
}

bool CMWispDocument::CopyFileListFiltered(const std::string& compiler, OutputCallback callback,
                                          const std::string& directory, VELM::CompilerFileMap list) const {
  // Other compilers get the whole list. The list is passed by value, so the erasing below leaves
  // the definition's own list intact for the next run.
  if (compiler == kFilteredCompiler) {
    int32_t fpu = 0;
    if (!HostQuery(kCategoryKernel, nullptr).AskInteger("CFG_FPU", 0, fpu)) return false;
    // With an FPU the non-FPU files go, without one the FPU files.
    std::string unwanted = fpu != 0 ? "nl" : "fl";
    // The whole entry is searched as written, directories included and macros not yet expanded.
    // The iterator moves on through erase's return value, because the erased one can no longer be
    // advanced.
    for (auto entry = list.begin(); entry != list.end();)
      entry = ContainsCharacters(entry->second, unwanted) ? list.erase(entry) : std::next(entry);
  }
  return CopyFileList(compiler, callback, directory, list, true);
}
