// The document: lifecycle, definition and version, project file, values.
#include "document/MWispDocument.h"

#include <cstdio>
#include <cstring>

#include "document/FileCopy.h"
#include "document/HostQuery.h"
#include "document/NoThrow.h"
#include "document/OutputLines.h"
#include "document/VersionHeader.h"
#include "fileidentity.h"
#include "support/Paths.h"
#include "support/PluginServices.h"
#include "winpath.h"

namespace {

// Keeps the state of one project: the definition tree, the configuration values and the cores the
// host reports. Reset gathers the cores; LoadDefinition and Open select the first of them, so the
// cores have to be collected before either runs. LoadDefinition also derives the header version,
// which saving later weighs against the installed versions to get the library version it writes.
// The host's questions about the document's own keys are answered from the same values.
const int32_t kFileVersion = 100;
const int32_t kPluginVersion = 101;
// Stands in when no version is installed, both as the name of the version element to look up and
// as the library version to write.
const uint32_t kNoInstalledVersion = 100;
const LANGID kJapanese = 1041;
const int32_t kCoresFromIndexOneCpu = 6;

CTARNpApp* OwnApp() {
  PluginServices* services = GetPluginServices();
  return services ? services->GetApp() : nullptr;
}

// The text of a parameter of the version element, when it has no children.
std::string ParameterText(const VELM::CTARNVelmElement& version, const char* symbol) {
  const VELM::CTARNVelmElement* parameter = version.FindChild(symbol);
  return parameter && parameter->children.empty() ? parameter->value : std::string();
}

bool IsFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Why the destination must not be written: it is one of the style sheets
// (by the file, whatever the spelling). Empty when it is none of them.
std::string OwnStyleSheet(const std::string& destination, const std::vector<std::string>& sources) {
  for (const std::string& source : sources)
    if (IsSameFile(destination.c_str(), source.c_str()))
      return destination + " is the plug-in's own style sheet; export into another directory";
  return {};
}

// Copying the bytes puts no alignment demand on the untyped result pointer.
void StoreInteger(void* result, int32_t value) { std::memcpy(result, &value, sizeof value); }

// The buffer must hold kParamTextSize bytes, since that is the only bound given to snprintf.
void StoreText(void* result, int32_t value) {
  std::snprintf(static_cast<char*>(result), kParamTextSize, "%d", static_cast<int>(value));
}

// Ties a key to a member of the values rather than to a number, so FindOwnValue reads the value
// current at the time of the question.
struct NumberKey {
  const char* key;
  int32_t CMWispConfigs::*field;
};

const NumberKey kNumberKeys[] = {
    {"CFG_WISP_MAX_CON_DEV_NUM", &CMWispConfigs::maxConnectedDevices},
    {"CFG_WISP_MAX_GATT_ATTR_NUM", &CMWispConfigs::maxGattAttributes},
    {"CFG_WISP_MTU", &CMWispConfigs::mtu},
    {"CFG_WISP_RPA_INTERVAL", &CMWispConfigs::rpaInterval},
};

// Why no style sheet went beside the export, as a detail line; false.
bool NoStyleSheet(OutputCallback callback, const std::string& exportPath, const std::string& reason) {
  SendOutputLine(callback, kLineDetail, "No style sheet placed beside " + exportPath + ": " + reason);
  return false;
}

}  // namespace

// The values hold a plain pointer to the tree in the same object. A copied document would point
// into the one it was copied from, which is why copying is deleted.
CMWispDocument::CMWispDocument() : configs(&settings) {}

CMWispDocument::~CMWispDocument() = default;

CTARNConfigs* CMWispDocument::GetConfigs() { return &configs; }

CMWispSettings* CMWispDocument::GetSettings() { return &settings; }

void CMWispDocument::NoOperation() {}

void CMWispDocument::Reset() {
  // CollectCores appends to the list, so without this a second Reset would list the cores twice.
  cores.clear();
  // Without the host's cores the rest of the reset still happens.
  CallNoThrow([this] { CollectCores(); });
  settings.ClearChildren();
  configs.ResetValues();
}

void CMWispDocument::CollectCores() {
  HostQuery host(kCategoryCpu, nullptr);
  int32_t cpuId = 0;
  host.AskInteger("CFG_CPUID", 0, cpuId);
  // An unanswered question leaves cpuId at 0 and the start at index 0. With CPU ID 6 and a count
  // of 3, cores 1 and 2 are collected; with a count of 1 the test below returns, as nothing is
  // left after the skipped index.
  int32_t first = cpuId == kCoresFromIndexOneCpu ? 1 : 0;
  HostQuery asApp(kCategoryCpu, OwnApp());
  int32_t count = 0;
  if (asApp.AskInteger("CFG_CPU_CORE_COUNT", 0, count) != 1 || count <= first) return;
  // Collected aside, so that a failure half-way leaves no half list.
  std::vector<CoreInfo> collected;
  for (int32_t index = first; index < count; ++index) {
    CoreInfo core;
    // Both buffers are made anew for each core, so an unanswered question gives an empty text and
    // not the one of the core before.
    HostText name;
    HostText directory;
    asApp.AskInteger("CFG_CPU_COREID", index, core.id);
    asApp.AskText("CFG_CPU_CORE", index, name);
    asApp.AskText("CFG_CPU_CORE_DIR", index, directory);
    core.name = name.Text();
    core.directory = directory.Text();
    collected.push_back(core);
  }
  cores.insert(cores.end(), collected.begin(), collected.end());
}

bool CMWispDocument::LoadDefinition(const char* path) {
  return CallNoThrow(false, [&] {
    configs.ResetValues();
    definitionPath = path ? path : "";
    definitionFailed = !path || !settings.LoadFile(path);
    if (definitionFailed) return false;
    configs.ApplyDefinitionDefaults(&settings);
    SelectFirstCore();
    configs.headerVersion = 0;
    LoadHeaderVersion();
    return true;
  });
}

void CMWispDocument::SelectFirstCore() {
  if (!cores.empty()) configs.selectedCoreId = cores.front().id;
}

void CMWispDocument::LoadHeaderVersion() {
  const VELM::CTARNVelmVersion* latest = GetLatestInstalledVersion();
  // Version elements are looked up by their number as text: 110 becomes the key "110".
  std::string key = std::to_string(latest ? latest->GetVersionNumber() : kNoInstalledVersion);
  // Without a Versions category there is no version element either.
  const VELM::CTARNVelmElement* versions = settings.FindChild("Versions");
  std::string text = ReadVersionHeader(versions ? versions->FindChild(key) : nullptr);
  if (!text.empty()) configs.headerVersion = HeaderVersionNumber(text);
}

VELM::CTARNVelmVersion* CMWispDocument::GetLatestInstalledVersion() const {
  VELM::CTARNVelmVersionList* list = settings.GetVersionList();
  if (!list) return nullptr;
  VELM::CTARNVelmVersion* latest = nullptr;
  uint32_t best = 0;
  for (VELM::CTARNVelmVersion* version : list->versions) {
    if (!version->IsInstalled()) continue;
    uint32_t number = version->GetVersionNumber();
    // Equal numbers pass, so of 100, 120 and 120 the last one wins. It also lets an installed
    // version numbered 0 be chosen although `best` starts at 0.
    if (number < best) continue;
    latest = version;
    best = number;
  }
  return latest;
}

std::string CMWispDocument::ReadVersionHeader(const VELM::CTARNVelmElement* version) const {
  if (!version) return {};
  std::string header = ParameterText(*version, "CFG_WISP_VERHDR");
  if (!header.empty()) header = ExpandPathMacros(header);
  return FindVersionText(header, ParameterText(*version, "CFG_WISP_VERSTR"));
}

bool CMWispDocument::Open(const char* path) {
  return CallNoThrow(false, [&] {
    // Filled by the read but not kept: a later save writes the versions from VersionsToWrite.
    SectionVersions versions = {};
    if (!configs.ReadSection(path, versions)) return false;
    // The section's read resets the selected core; a reopened project generates where a new one does.
    SelectFirstCore();
    return true;
  });
}

bool CMWispDocument::SaveFile(const char* path, OutputCallback callback) {
  return CallNoThrow(false, [&] {
    if (!path) return false;
    std::string extension = GetExtension(path);
    // The extension alone chooses between a plain section and an export with its style sheet; any
    // other one is refused.
    if (extension == "3cf") return SaveSection(path);
    if (extension == "xml") return ExportXml(path, callback);
    return false;
  });
}

int32_t CMWispDocument::LibraryVersion() const {
  const VELM::CTARNVelmVersion* latest = GetLatestInstalledVersion();
  // With nothing installed the header version is not considered. Otherwise the higher number wins:
  // installed 110 and a header text of 1.2.0, which counts as 120, give 120.
  if (!latest) return static_cast<int32_t>(kNoInstalledVersion);
  uint32_t number = latest->GetVersionNumber();
  return static_cast<int32_t>(number > configs.headerVersion ? number : configs.headerVersion);
}

SectionVersions CMWispDocument::VersionsToWrite() const {
  return SectionVersions{kFileVersion, kPluginVersion, 0, 0, LibraryVersion()};
}

bool CMWispDocument::SaveSection(const char* path) {
  return CallNoThrow(false, [&] { return configs.WriteSection(path, VersionsToWrite()); });
}

bool CMWispDocument::ExportXml(const char* path, OutputCallback callback) {
  return CallNoThrow(
      false, [&] { return configs.WriteExportSection(path, VersionsToWrite()) && CopyStyleSheet(path, callback); });
}

// The style sheet of the host's language beside the export, under its plain
// name; the plain one when the language has none. Never over one of them.
bool CMWispDocument::CopyStyleSheet(const std::string& exportPath, OutputCallback callback) const {
  PluginServices* services = GetPluginServices();
  if (!services) return false;
  const std::string& styleSheet = services->GetStyleSheetPath();
  std::string name = GetFileNamePart(styleSheet);
  std::vector<std::string> sources;
  LANGID language = services->GetLanguage();
  if (language != kJapanese) {
    std::string::size_type dot = name.rfind('.');
    std::string stem = name.substr(0, dot);
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    sources.push_back(GetDirectoryPart(styleSheet) + "\\" + stem + "." + std::to_string(language) + extension);
  }
  sources.push_back(styleSheet);
  const std::string directory = GetDirectoryPart(exportPath);
  const std::string destination = directory + "\\" + name;
  if (!WinPathIsWithin(destination, directory))
    return NoStyleSheet(callback, exportPath, destination + " leads out of " + directory);
  const std::string own = OwnStyleSheet(destination, sources);
  if (!own.empty()) return NoStyleSheet(callback, exportPath, own);
  for (const std::string& source : sources) {
    if (!IsFile(source)) continue;
    std::string error;
    return CopyFileStamped(source, destination, error, true);
  }
  return NoStyleSheet(callback, exportPath,
                      sources.size() == 1 ? sources[0] + " does not exist"
                                          : "neither " + sources[0] + " nor " + sources[1] + " exists");
}

// A question with a null sender passes the check below and is answered.
int CMWispDocument::GetValue(const char* key, int32_t type, int32_t index, int32_t reserved, void* result,
                             CTARNpApp* sender) {
  // The plug-in does not answer its own requests.
  if (sender && sender == OwnApp()) return 0;
  return GetOwnValue(key, type, index, reserved, result);
}

// Gives 1 only when something was written; for an unknown key the result area is not touched.
// Index and the reserved number play no part.
int CMWispDocument::GetOwnValue(const char* key, int32_t type, int32_t, int32_t, void* result) {
  return CallNoThrow(0, [&] {
    if (!key || !result) return 0;
    int32_t value = 0;
    if (!FindOwnValue(key, value)) return 0;
    if (type == kParamText)
      StoreText(result, value);
    else
      StoreInteger(result, value);
    return 1;
  });
}

bool CMWispDocument::FindOwnValue(const std::string& key, int32_t& value) const {
  if (key == "CFG_WISP_USE") {
    value = configs.use ? 1 : 0;
    return true;
  }
  for (const NumberKey& number : kNumberKeys) {
    if (key != number.key) continue;
    value = configs.*number.field;
    return true;
  }
  if (key != "CFG_WISP_TSK_PRIORITY") return false;
  // This key is not stored but asked of the host each time. When the host reports none, the 0 that
  // GetOwnValue started with is the answer.
  ReadTaskPriority(&value);
  return true;
}

int CMWispDocument::SetValue(ParamRequest*) { return 0; }

int CMWispDocument::AcceptRequest(int32_t, OutputCallback) { return 0; }

// Approval is given whatever the request, while AcceptRequest and SetValue above do nothing and
// return 0.
bool CMWispDocument::ApproveRequest(int32_t, OutputCallback) { return true; }
