// The host's checks around a generation: a compiler the definition does not
// know, and whether an output directory holds what the project generates.
#include "oruhost/host/Host.h"

#include <algorithm>
#include <filesystem>

#include "oruhost/host/GenerationReport.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/HostPaths.h"
#include "oruhost/host/NearestName.h"
#include "oruhost/host/PluginDefinition.h"
#include "oruhost/host/TextFormat.h"
#include "oruhost/system/FilePath.h"
#include "oruhost/system/HostSystem.h"

PluginDefinition Host::Definition() const {
  return ReadPluginDefinition(options_.pluginDef, PluginPath(options_.root), PluginPath(options_.cfg));
}

std::vector<std::string> Host::DefinitionNames() const {
  std::vector<std::string> names;
  try {
    names = Definition().ParameterNames();
  } catch (const HostError&) {
  }
  names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
  return names;
}

// Files for a compiler come only under its exact name: a slip drops them
// without a failed step.
void Host::NoteUnknownCompiler(const std::string& compiler) const {
  if (compiler.empty()) return;
  std::vector<std::string> known;
  try {
    known = Definition().compilers;
  } catch (const HostError&) {
    return;  // the plug-in reports a definition it cannot read itself
  }
  if (known.empty() || std::find(known.begin(), known.end(), compiler) != known.end()) return;
  Note("the definition knows no compiler '" + compiler + "', only " + NameList(known) +
       ": only the files for every compiler are generated, none of a compiler's own (its libraries)" +
       DidYouMean(compiler, known, "give one of those as the compiler"));
}

// The generation runs into a directory of OUTDIR's name, so that a script
// that writes where it is writes the same.
void Host::CheckGeneratedSources(const std::string& outputDir, const std::string& compiler) {
  const std::string directory = AbsolutePath(outputDir);
  const PrivateDirectory scratch;
  std::filesystem::path top = FilePath(directory);
  if (top.filename().empty())  // "out/"
    top = top.parent_path();
  const std::string name = top.filename().u8string();
  const std::string generated = scratch.Path() + "/" + (name.empty() ? "out" : name);
  PrepareOutput(generated);
  RunGeneration(generated, compiler);
  const FileContents made = ReadFileContents(generated);
  const FileContents there = ReadFileContents(directory);
  auto outdated = [this](const char* how, const std::string& file) {
    ++outdatedFiles_;
    Print(std::string("file ") + how + " " + file);
  };
  for (const std::string& file : ProducedFiles(generated, made, stepPaths_)) {
    const auto found = there.find(file);
    if (found == there.end())
      outdated("missing", file);
    else if (found->second != made.at(file))
      outdated("stale", file);
  }
  for (const std::string& file : LeftoverFiles(generated, made, there, stepPaths_)) outdated("extra", file);
  if (stepPaths_.empty()) NoteNothingGenerated(there.size());
}
