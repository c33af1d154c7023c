// What the host reads of the plug-in's definition markup, the file its
// definition file names: the compilers the generation lists name, and the
// parameters with the control that edits each.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct DefinitionParameter {
  enum class Control { kNone, kCheckBox, kSpinBox };

  std::string symbol;                // CFG_WISP_MTU
  Control control = Control::kNone;  // the first control element in it
  int32_t lower = 0;                 // a spin box's range, as written
  int32_t upper = 0;
  std::vector<std::pair<uint32_t, uint32_t>> accels;  // a spin box's Accel sec and inc, in order
};

struct PluginDefinition {
  std::vector<std::string> compilers;           // sorted, each once
  std::vector<DefinitionParameter> parameters;  // in document order

  const DefinitionParameter* FindParameter(const std::string& symbol) const;
  std::vector<std::string> ParameterNames() const;
};

// The path macros of the start record, in the plug-in's form: "$(ORU_ROOT)"
// and the others as a leading component of `path` give way to the root and
// configuration paths.
std::string ExpandMacros(const std::string& path, const std::string& root, const std::string& cfg);

// Reads the definition file (UTF-8 native path) and the markup it names,
// whose path takes the macros of root and cfg (Windows form); HostError
// when either cannot be read.
PluginDefinition ReadPluginDefinition(const std::string& definitionFile, const std::string& root,
                                      const std::string& cfg);

// The markup's own reading, from its text.
PluginDefinition ParseDefinitionMarkup(const std::string& text);
