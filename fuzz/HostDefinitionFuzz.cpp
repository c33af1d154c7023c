// The definition markup as the host reads it: the compilers and the
// parameters with their controls.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/PluginDefinition.h"

// Parses the input as definition markup and checks that the result is consistent. A HostError is
// an accepted refusal; another exception escapes and counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  PluginDefinition definition;
  try {
    definition = ParseDefinitionMarkup(text);
  } catch (const HostError&) {
    return 0;
  }
  const std::vector<std::string>& compilers = definition.compilers;
  // Looks for a name not smaller than its successor; finding none proves strictly ascending order
  // without duplicates. A, B passes; A, A and B, A fail.
  FUZZ_CHECK(std::adjacent_find(compilers.begin(), compilers.end(), std::greater_equal<std::string>()) ==
             compilers.end());
  for (const DefinitionParameter& parameter : definition.parameters) {
    FUZZ_CHECK(definition.FindParameter(parameter.symbol) != nullptr);
    FUZZ_CHECK(parameter.control == DefinitionParameter::Control::kSpinBox ||
               (parameter.accels.empty() && parameter.lower == 0 && parameter.upper == 0));
  }
  FUZZ_CHECK(definition.ParameterNames().size() == definition.parameters.size());
  return 0;
}
