// The host: the plug-in's calling order and the lines it prints.
#include "oruhost/host/Host.h"

#include <cstring>
#include <filesystem>

#include "oruhost/host/BoxHook.h"
#include "oruhost/host/DefinitionKeys.h"
#include "oruhost/system/FilePath.h"
#include "oruhost/host/ForeignSettings.h"
#include "oruhost/host/GenerationReport.h"
#include "oruhost/host/HostAnswers.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/HostFrame.h"
#include "oruhost/host/HostPaths.h"
#include "oruhost/system/HostSystem.h"
#include "oruhost/host/ProjectFile.h"
#include "oruhost/host/QuietOutput.h"
#include "oruhost/host/TextFormat.h"
#include "winpath.h"

namespace {

// The message box handler is process-wide; it answers for the live host.
Host* activeHost = nullptr;

// Texts of the CPU record: vendor, name, target.
const char* const kCpuRecord[kCpuRecordSize] = {"Brevo", "RA6M5", "RA"};

std::string SizeText(LONG width, LONG height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string BitmapSize(HBITMAP bitmap, bool mask) {
  BITMAP info = {};
  if (!bitmap || GetObjectA(bitmap, sizeof info, &info) == 0) return SizeText(0, 0);
  // A monochrome icon's mask holds the AND and XOR images one above the other.
  return SizeText(info.bmWidth, mask ? info.bmHeight / 2 : info.bmHeight);
}

std::string IconSize(HICON icon) {
  ICONINFO info = {};
  if (!icon || !GetIconInfo(icon, &info)) return SizeText(0, 0);
  std::string size = info.hbmColor ? BitmapSize(info.hbmColor, false) : BitmapSize(info.hbmMask, true);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return size;
}

// A handle's value differs from run to run; the line says what it is.
std::string HandleResult(const void* handle, const char* kind) { return handle ? kind : "null"; }

// " FIELD=VALUE" for every field of the object.
std::string FieldsText(const KernelObject& object, KernelObject::Naming naming = KernelObject::Naming::kField) {
  const auto fields = object.Fields(naming);
  std::string text;
  text.reserve(fields.size() * 32);
  for (const auto& field : fields) {
    text += ' ';
    text += field.first;
    text += '=';
    text += QuoteValue(field.second);
  }
  return text;
}

// The path of a progress line "PATH :WORD" (in the plug-in's code page), as the host's.
std::string StepPath(const std::string& line) {
  const size_t end = line.rfind(" :");
  return HostPath(WinPathToNative(line.substr(0, end)));
}

// The native directory the plug-in generates a core into: the output
// directory (in the plug-in's form), a backslash and the core's directory;
// a HostError when that leads out of the output directory.
std::string CoreDirectory(const std::string& pluginDirectory, const CoreDescription& core) {
  const std::string directory = PluginSubdirectory(pluginDirectory, core.directory);
  if (directory.empty())
    throw HostError("the directory '" + core.directory + "' of core " + std::to_string(core.id) +
                    " leads out of the output directory; give a directory inside it (cpu cores ID:NAME:DIR)");
  return directory;
}

void CreateDirectory(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(FilePath(path), error);
  if (error)
    throw HostError("cannot create the directory '" + path + "': " + error.message() +
                    "; check the path and its permissions");
}

// What names one project file by any of its names: through its links, in
// the system's form.
std::filesystem::path::string_type ProjectKey(const std::string& path) {
  return PathKey(HostPath(FollowLinks(SystemPath(AbsolutePath(path)))));
}

// Creates OUTDIR and the directory of every core where the plug-in will
// write to it, all checked first; the cores with those directories under
// OUTDIR, for the notes (a\b is a/b).
std::vector<CoreDescription> MakeDirectories(const std::string& directory, const std::string& pluginDirectory,
                                             std::vector<CoreDescription> cores) {
  std::vector<std::string> made;
  for (const CoreDescription& core : cores) made.push_back(CoreDirectory(pluginDirectory, core));
  CreateDirectory(directory);
  for (size_t i = 0; i < cores.size(); ++i) {
    CreateDirectory(made[i]);
    const std::filesystem::path under = FilePath(made[i]).lexically_normal().lexically_relative(FilePath(directory));
    if (under != ".") cores[i].directory = under.generic_u8string();
  }
  return cores;
}

// Why the plug-in may have refused a save: it takes only two extensions.
std::string SaveHint(const std::string& path) {
  const std::string name = FilePath(path).filename().u8string();
  const size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos || dot == 0 ? "" : name.substr(dot + 1);
  if (extension == "3cf" || extension == "xml") return "";
  return "; the plug-in saves only a .3cf project or an .xml export, with the extension in lower case";
}

}  // namespace

int HostMessageBox(const char* text, UINT type) {
  try {
    if (activeHost) return activeHost->OnMessageBox(text, type);
  } catch (...) {
  }
  return ButtonFor(type, true);
}

Host::Host(const HostOptions& options, LineSink out)
    : options_(options), out_(options.quiet ? QuietSink(std::move(out)) : std::move(out)), boxes_(options.answerYes) {
  activeHost = this;
}

Host::~Host() {
  Finish();
  if (frame_) {
    frame_->DestroyWindow();
    RemoveBoxHook();
  }
  frame_.reset();
  library_.Unload();
  activeHost = nullptr;
}

void Host::PrintCall(const std::string& name, long long result) const {
  Print("= " + name + " " + std::to_string(result));
}

void Host::PrintFlagCall(const std::string& name, bool result) const {
  Print("= " + name + (result ? " true" : " false"));
}

void Host::PrintEntryCall(const std::string& name, int result, int success) {
  if (result != success) ++pluginFailures_;
  PrintCall(name, result);
}

std::string Host::Show(const char* text) const {
  return EscapeControls(ShowPluginText(text ? text : "", options_.raw));
}

void Host::Start() {
  if (finished_) throw HostError("the plug-in was already finished; a session starts it only once");
  if (!library_.IsLoaded()) {
    std::string error;
    if (!library_.Load(PluginPath(options_.plugin), options_.plugin, error))
      throw HostError(error + "; give the plug-in with --plugin FILE");
  }
  if (!frame_) {
    auto frame = std::make_unique<HostFrame>(static_cast<HostMessages&>(*this));
    if (!frame->CreateHostWindow()) throw HostError("cannot create the host frame window");
    if (!InstallBoxHook(HostMessageBox))
      throw HostError("cannot answer the plug-in's message boxes (error " + std::to_string(GetLastError()) + ")");
    frame_ = std::move(frame);
  }
  const std::string root = PluginPath(options_.root);
  const std::string cfg = PluginPath(options_.cfg);
  const std::string definition = PluginPath(options_.pluginDef);
  NoteJapaneseUnshown();
  TARNpStartInfo start = {frame_.get(), options_.language, root.c_str(), cfg.c_str()};
  const int result = library_.StartPlugin(&start, kCpuRecord, definition.c_str());
  started_ = true;
  PrintEntryCall("TARNpStartPlugin", result, 0);
}

// The plug-in's texts reach the host in the system's ANSI code page (the
// process cannot choose it): without 932, Japanese characters come as '?'.
void Host::NoteJapaneseUnshown() const {
  const UINT codePage = GetACP();
  if (options_.language == kLanguageJapanese && codePage != kPluginCodePage)
    Note("the system's ANSI code page is " + std::to_string(codePage) +
         ", not 932: the plug-in's Japanese texts come as '?'; give --lang 1033, or run where the code page is 932");
}

void Host::Finish() {
  if (!started_ || finished_) return;
  library_.FinishPlugin();
  finished_ = true;
  shownForm_ = nullptr;
}

void Host::Info() {
  const int api = library_.Entry<GetApiVersionFn>(kGetApiVersion)();
  PrintCall("GetApiVersion", api);
  Print("info api " + std::to_string(api));

  TARNpPluginInfo info = {};
  library_.Entry<GetPluginInfoFn>(kGetPluginInfo)(&info);
  const char* const texts[] = {info.shortName,       info.productName, info.fileVersion,
                               info.fileDescription, info.legalNotice, info.pluginId};
  for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i)
    Print("info text " + std::to_string(i + 1) + " " + Show(texts[i]));

  const int iconId = library_.Entry<GetIconIdFn>(kGetIconId)();
  PrintCall("GetIconId", iconId);
  const int bitmapId = library_.Entry<GetBitmapIdFn>(kGetBitmapId)();
  PrintCall("GetBitmapId", bitmapId);

  HICON icon = library_.Entry<GetSmallIconFn>(kGetSmallIcon)();
  Print("= GetSmallIcon " + HandleResult(icon, "icon"));
  Print("info icon " + std::to_string(iconId) + " " + IconSize(icon));
  if (icon) DestroyIcon(icon);

  HBITMAP bitmap = library_.Entry<GetBitmapFn>(kGetBitmap)();
  Print("= GetBitmap " + HandleResult(bitmap, "bitmap"));
  Print("info bitmap " + std::to_string(bitmapId) + " " + BitmapSize(bitmap, false));
  if (bitmap) DeleteObject(bitmap);
}

// A project entry point replaces the plug-in's forms.
void Host::NewProject(const std::string* path) {
  shownForm_ = nullptr;
  if (path)
    state_ = ReadProjectFile(AbsolutePath(*path), state_.target);
  else {
    state_.kernel = KernelObjectList();
    state_.document.clear();
    state_.pluginSection.clear();
    state_.encoding = HostState().encoding;
  }
  const std::string project = path ? PluginPath(*path) : std::string();
  const int failures = pluginFailures_;
  PrintEntryCall("NewProject", library_.Entry<NewProjectFn>(kNewProject)(path ? project.c_str() : nullptr), 0);
  NoteUnreadProject(path, failures);
}

void Host::OpenProject(const std::string& path) {
  shownForm_ = nullptr;
  state_ = ReadProjectFile(AbsolutePath(path), state_.target);
  const int failures = pluginFailures_;
  PrintEntryCall("OpenProject", library_.Entry<OpenProjectFn>(kOpenProject)(PluginPath(path).c_str()), 0);
  NoteUnreadProject(&path, failures);
}

// A failure the plug-in reported while it read the project (a box, most
// often the reader's): it holds its defaults, or part of the file, and a
// save would write them over the user's settings.
void Host::NoteUnreadProject(const std::string* path, int failuresBefore) {
  unreadProject_.clear();
  if (path && pluginFailures_ > failuresBefore) {
    unreadProject_ = *path;
    unreadProjectKey_ = ProjectKey(*path);
  }
}

void Host::ReloadProject() {
  shownForm_ = nullptr;
  PrintEntryCall("ReloadProject", library_.Entry<ReloadProjectFn>(kReloadProject)(0), 0);
}

// One transaction: PATH is replaced only when the plug-in has added its part
// to the host's; otherwise the new file is removed.
bool Host::SaveProject(const std::string& path, std::string& refusal) {
  if (!unreadProject_.empty() && ProjectKey(path) == unreadProjectKey_)
    throw HostError("the plug-in reported a failure when it opened '" + unreadProject_ +
                    "': it may not hold the file's settings, and a save over the file would replace them; save to "
                    "another path (save OTHER.3cf), or open the project again");
  const std::string target = AbsolutePath(path);
  NoteAbandonedFiles(path, RemoveAbandonedReplacements(SystemPath(target)));
  const std::unique_ptr<FileReplacement> file = WriteProjectPart(state_, target);
  const int saved = library_.Entry<SaveProjectFn>(kSaveProject)(PluginPath(HostPath(file->NewName()), path).c_str());
  PrintEntryCall("SaveProject", saved, 1);
  if (saved != 1) {
    refusal = "the plug-in did not save the project (SaveProject answered " + std::to_string(saved) + "); '" + path +
              "' is unchanged" + SaveHint(path);
    return false;
  }
  if (!file->Commit())
    throw HostError(file->Replaced()
                        ? "the project file '" + target +
                              "' was replaced, but its directory could not be flushed to disk: " +
                              ReplacementReason(*file) + "; the saved file may not survive a crash or a power loss"
                        : "cannot write the project file '" + target + "': " + ReplacementReason(*file));
  NoteForeignSettings(target);
  return true;
}

// What the saved section made of a newer plug-in's settings: the host
// compares it with the section it read, and the plug-in's answers to value
// requests say which keys it knows.
void Host::NoteForeignSettings(const std::string& path) {
  const KnowsKey knows = [this](const std::string& key) {
    int32_t value = 0;
    ParamRequest request = {key.c_str(), kParamInteger, 0, 0, &value, nullptr};
    return Execute(kCmdGetValue, kMiddlewareKind, &request) != 0;
  };
  for (const std::string& note : ForeignSettingsNotes(state_.pluginSection, ReadPluginSection(path), knows)) Note(note);
}

// What earlier saves of the file, killed before they ended, left beside it.
void Host::NoteAbandonedFiles(const std::string& path, const AbandonedFiles& files) const {
  const size_t shown = 3;
  if (!files.removed.empty()) {
    std::string names;
    for (size_t i = 0; i < files.removed.size() && i < shown; ++i)
      names += (i ? ", " : "") + HostPath(files.removed[i]);
    if (files.removed.size() > shown) names += " and " + std::to_string(files.removed.size() - shown) + " more";
    Note("removed " + std::to_string(files.removed.size()) + (files.removed.size() == 1 ? " file" : " files") +
         " that saves of '" + path + "' cut short left beside it: " + names);
  }
  if (!files.failure.empty())
    Note("cannot remove what saves of '" + path + "' cut short left beside it: " + HostPath(files.failure));
}

void Host::GenerateSources(const std::string& outputDir, const std::string& compiler) {
  const std::string directory = AbsolutePath(outputDir);
  const std::vector<CoreDescription> cores = PrepareOutput(directory);
  const FileContents before = ReadFileContents(directory);
  RunGeneration(directory, compiler);
  const FileContents after = ReadFileContents(directory);
  for (const std::string& file : FileResults(directory, before, after, stepPaths_)) Print("file " + file);
  if (stepPaths_.empty()) {
    NoteNothingGenerated(after.size());
    return;
  }
  for (const std::string& file : LeftoverFiles(directory, after, after, stepPaths_))
    Note(file + " is not made by this generation (left from an earlier one?); it was left as it is");
  for (const std::string& note : CoreNotes(directory, cores, stepPaths_)) Note(note);
}

// The output directory and, under it, the directory of each core.
std::vector<CoreDescription> Host::PrepareOutput(const std::string& directory) {
  return MakeDirectories(directory, PluginPath(directory), state_.target.cores);
}

// Entry 12; the steps' paths are gathered from the progress lines.
void Host::RunGeneration(const std::string& directory, const std::string& compiler) {
  NoteUnknownCompiler(compiler);
  stepPaths_.clear();
  generating_ = true;
  const int result =
      library_.Entry<GenerateSourcesFn>(kGenerateSources)(PluginPath(directory).c_str(), compiler.c_str());
  generating_ = false;
  PrintEntryCall("GenerateSources", result, 0);
}

// Why a generation ran no step: the host asks for the plug-in's use switch.
void Host::NoteNothingGenerated(size_t filesThere) {
  int32_t use = 0;
  const bool answered = AskInteger("CFG_WISP_USE", use);
  std::string note = "nothing was generated";
  if (answered && use == 0) note += ": the middleware is switched off in this project (CFG_WISP_USE is 0)";
  Note(note);
  if (filesThere > 0)
    Note(std::to_string(filesThere) + " files already under the output directory were left as they were");
}

void Host::Note(const std::string& text) const { Print("note " + text); }

void Host::CheckSettings() {
  const bool passed = library_.Entry<CheckSettingsFn>(kCheckSettings)();
  if (!passed) ++pluginFailures_;
  PrintFlagCall("CheckSettings", passed);
}

void Host::GetValue(const std::string& key, int32_t type, int32_t index) {
  int32_t number = 0;
  char text[kParamTextSize] = {};
  ParamRequest request = {key.c_str(), type, index, 0, type == kParamText ? static_cast<void*>(text) : &number,
                          nullptr};
  const int answer = Execute(kCmdGetValue, kMiddlewareKind, &request);
  const std::string result = type == kParamText
                                 ? QuoteValue(ShowPluginText(BoundedText(text, sizeof text), options_.raw))
                                 : std::to_string(number);
  Print("value " + key + " " + std::to_string(answer) + " " + result);
  if (answer == 0) Note(UnknownKeyNote(key, DefinitionNames()));
}

void Host::ListKernelObjects() const {
  for (const auto& object : state_.kernel.All())
    Print("kobj " + std::to_string(object->Kind()) + " " + QuoteValue(object->Id()) +
          FieldsText(*object, KernelObject::Naming::kKey));
}

void Host::OnOutputLine(const OutputLine& line) {
  const std::string text = BoundedText(line.text, line.length);
  Print("line " + std::to_string(line.kind) + " " + Show(text.c_str()));
  if (generating_ && line.kind == kLineProgress) stepPaths_.push_back(StepPath(text));
  // Only a failed step adds a detail line to its progress line.
  if (line.kind == kLineDetail && lastLineKind_ == kLineProgress) {
    ++progressFailures_;
    ++pluginFailures_;
  }
  lastLineKind_ = line.kind;
}

void Host::OnKernelObject(bool add, WPARAM wParam, LPARAM description) {
  const uint16_t kind = LOWORD(wParam);
  const uint16_t core = HIWORD(wParam);
  std::unique_ptr<KernelObject> object = CopyKernelObject(kind, core, reinterpret_cast<const void*>(description));
  const std::string head = std::string(add ? "add " : "remove ") + std::to_string(kind) + " " + std::to_string(core);
  if (!object) {
    Print(head + " ?");  // a kind the host does not know, or no description
    return;
  }
  const std::string id = object->Id();
  if (add) {
    Print(head + " " + QuoteValue(id) + FieldsText(*object));
    state_.kernel.Add(std::move(object));
  } else {
    Print(head + " " + QuoteValue(id));
    state_.kernel.Remove(id);
  }
}

LRESULT Host::OnParamQuery(WPARAM category, ParamRequest& request) {
  std::string shown;
  const int answer = AnswerQuery(state_, category, request, shown);
  if (options_.trace) {
    Print("ask " + std::to_string(category) + " " + QuoteValue(BoundedText(request.key, kParamTextSize)) + " " +
          std::to_string(request.type) + " " + std::to_string(request.index) + " -> " + std::to_string(answer) + " " +
          (answer ? shown : "-"));
  }
  return answer;
}

int Host::OnMessageBox(const char* text, UINT type) {
  const int answer = options_.askPerson ? options_.askPerson(Show(text), type) : boxes_.Answer(type);
  const UINT icon = type & MB_ICONMASK;
  if (icon == MB_ICONHAND || icon == MB_ICONEXCLAMATION) ++pluginFailures_;
  Print(std::string("box ") + BoxIconName(type) + " " + BoxButtonsName(type) + " " + Show(text) + " -> " +
        BoxAnswerName(answer));
  return answer;
}
