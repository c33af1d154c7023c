// The hint for a key the plug-in does not answer.
#include "oruhost/host/DefinitionKeys.h"

#include <algorithm>

#include "oruhost/host/NearestName.h"
#include "oruhost/host/TextFormat.h"

std::string UnknownKeyNote(const std::string& key, const std::vector<std::string>& keys) {
  const std::string note = "the plug-in answered no value for '" + key + "'";
  if (std::find(keys.begin(), keys.end(), key) != keys.end())
    return note + "; it is a parameter of the definition that the plug-in does not answer";
  if (keys.empty()) return note;
  return note + DidYouMean(key, keys, "the definition's parameters are " + NameList(keys));
}
