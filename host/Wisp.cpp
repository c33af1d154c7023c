// The plug-in object: construction, start, finish and the information queries.
#include "host/Wisp.h"

#include <cstdio>
#include <vector>

#include "afxmodule.h"
#include "host/ExtensionModule.h"
#include "resources/resource.h"
#include "support/Paths.h"
#include "support/ResourceString.h"
#include "support/TARNpModuleResource.h"
#include "support/TextConversion.h"

namespace {

const int kApiVersion = 110;
const LANGID kJapanese = 1041;
const char kPluginId[] = "{6F1C2A3B-8D4E-4F5A-9B6C-7D8E9FA0B1C2}";

// Building a std::string from a null pointer is undefined, so a missing text becomes an empty one
// here.
std::string TextOrEmpty(const char* text) { return text ? text : ""; }

// printf-style filling of a resource format with two texts.
std::string FormatMessage(const std::string& format, const std::string& first, const std::string& second) {
  // The first call only measures. With the format "%s: %s" and the texts "a.xml" and "bad" it
  // gives 10, and the buffer gets 11 bytes for the closing zero. The format may ask for no more
  // than these two strings; if it cannot be processed, it is returned unfilled.
  int length = std::snprintf(nullptr, 0, format.c_str(), first.c_str(), second.c_str());
  if (length < 0) return format;
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  std::snprintf(text.data(), text.size(), format.c_str(), first.c_str(), second.c_str());
  return text.data();
}

}  // namespace

CWisp::CWisp() : languageLibrary(nullptr), started(0), infoTexts{} { SetPluginServices(this); }

CWisp::~CWisp() {
  // Withdraws the registration only while it is still this object's, so that another object
  // registered since then stays in place.
  if (GetPluginServices() == this) SetPluginServices(nullptr);
}

int CWisp::Start(const TARNpStartInfo* start, const char* const* cpu, const char* definitionFile) {
  if (started) return 0;
  // Set first: a step that throws must not make a later start run it all again.
  started = 1;
  InitTextConversion();
  // The order matters from here on: the record supplies the language, the language selects the
  // library, and the library has to be linked before the texts are loaded from the resources.
  CopyStartRecord(start, cpu);
  LoadLanguageLibrary();
  LinkWispExtensionModule(languageLibrary);
  ReadVersionResource();
  LoadShortName();
  // These point into the strings' own buffers, so they are taken after the strings are filled.
  // Assigning shortName or version again later would leave them dangling; the check of `started`
  // keeps a repeated start from doing that.
  infoTexts[0] = shortName.c_str();
  infoTexts[1] = version.productName.c_str();
  infoTexts[2] = version.fileVersion.c_str();
  infoTexts[3] = version.fileDescription.c_str();
  infoTexts[4] = version.legalNotice.c_str();
  std::string message;
  // An unreadable definition file is reported to the user but does not make the start fail.
  if (!definitionReader->Load(definitionFile, message)) ShowDefinitionFileError(message);
  return 0;
}

// The texts are copied, so the host's buffers need not outlive the call; the frame is kept as a
// pointer and must. A null record or null CPU table leaves the members as they were, and a CPU
// table must reach as far as the three indices read here.
void CWisp::CopyStartRecord(const TARNpStartInfo* start, const char* const* cpu) {
  if (start) {
    language = start->language;
    hostFrame = start->hostFrame;
    rootPath = TextOrEmpty(start->rootPath);
    configPath = TextOrEmpty(start->configPath);
  }
  if (cpu) {
    cpuVendor = TextOrEmpty(cpu[kCpuVendor]);
    cpuName = TextOrEmpty(cpu[kCpuName]);
    cpuTarget = TextOrEmpty(cpu[kCpuTarget]);
  }
}

// "<directory>\<name>.<language>.dll" beside the plug-in library.
void CWisp::LoadLanguageLibrary() {
  // Japanese needs no library of its own. For language 1033 a plug-in named wisp.dll looks for
  // wisp.1033.dll; if that cannot be loaded, the handle is null and the plug-in's own resources
  // are linked instead.
  if (language == kJapanese) return;
  std::string file = GetModuleFilePath(GetWispModule());
  std::string path =
      GetDirectoryPart(file) + "\\" + RemoveExtension(GetFileNamePart(file)) + "." + std::to_string(language) + ".dll";
  languageLibrary = AfxLoadLibrary(path.c_str());
}

void CWisp::ReadVersionResource() {
  std::string fileName = GetModuleFilePath(GetWispModule());
  if (!fileName.empty()) version = CKVXFileVersion::Read(fileName.c_str());
}

void CWisp::LoadShortName() {
  CTARNpStaticModuleResource guard;
  shortName = LoadResourceString(IDS_SHORT_NAME);
}

void CWisp::ShowDefinitionFileError(const std::string& message) {
  CTARNpModuleResource guard;
  std::string format = LoadResourceString(IDS_DEFINITION_FILE_ERROR);
  // The format is already held in a string. The guard is given back before the message box, whose
  // modal loop lets other code of the process run.
  guard.Restore();
  AfxMessageBox(FormatMessage(format, definitionReader->path, message).c_str(), MB_ICONEXCLAMATION | MB_OK);
}

void CWisp::Finish() {
  // The forms go first, while the document and the language library they may use still exist.
  forms.DestroyForms();
  if (languageLibrary) AfxFreeLibrary(languageLibrary);
  languageLibrary = nullptr;
  UnlinkWispExtensionModule();
  // The object must come from `new`, as in TARNpStartPlugin, and the caller may not touch it after
  // this call.
  delete this;
}

int CWisp::GetApiVersion() { return kApiVersion; }

void CWisp::GetPluginInfo(TARNpPluginInfo* info) {
  if (!info) return;
  // Pointers are handed out, not copies: the host can read them until Finish deletes the object
  // that owns the strings.
  info->shortName = infoTexts[0];
  info->productName = infoTexts[1];
  info->fileVersion = infoTexts[2];
  info->fileDescription = infoTexts[3];
  info->legalNotice = infoTexts[4];
  info->pluginId = kPluginId;
}

int CWisp::GetIconId() { return IDI_WISP; }

int CWisp::GetBitmapId() { return IDB_WISP; }

// The icon and the bitmap always come from the plug-in library itself; the
// resource handle is switched for the call all the same.
template <typename Handle, typename Load>
Handle CWisp::LoadFromPluginModule(Load load) {
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(GetResourceModule());
  Handle handle = load(GetWispModule());
  AfxSetResourceHandle(previous);
  return handle;
}

HICON CWisp::GetSmallIcon() {
  return LoadFromPluginModule<HICON>([](HMODULE module) {
    // Without LR_SHARED each call loads a new icon in the system's small size; the plug-in keeps
    // no record of it, so releasing it is up to the receiver.
    return static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(IDI_WISP), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  });
}

HBITMAP CWisp::GetBitmap() {
  return LoadFromPluginModule<HBITMAP>([](HMODULE module) { return LoadBitmapA(module, MAKEINTRESOURCEA(IDB_WISP)); });
}

LRESULT CWisp::SendToHost(UINT message, WPARAM wParam, LPARAM lParam) {
  return CTARNpApp::SendToHost(message, wParam, lParam);
}

CTARNpApp* CWisp::GetApp() { return this; }

HMODULE CWisp::GetPluginModule() { return GetWispModule(); }

// The language library while one is linked, otherwise the plug-in library; GetPluginModule gives
// the plug-in library in both cases.
HINSTANCE CWisp::GetResourceModule() { return GetWispExtensionModule().hModule; }

LANGID CWisp::GetLanguage() { return language; }

const std::string& CWisp::GetRootPath() { return rootPath; }

const std::string& CWisp::GetConfigPath() { return configPath; }

const std::string& CWisp::GetStyleSheetPath() { return definitionReader->styleSheet; }
