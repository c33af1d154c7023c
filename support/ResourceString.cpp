// Loading a string from the current resource module.
#include "support/ResourceString.h"

#include <vector>

#include "afxmodule.h"
#include "support/PluginServices.h"

namespace {

std::string LoadStringFrom(HINSTANCE module, UINT id) {
  // LoadStringA cuts a text that does not fit; grow until it fits.
  for (std::size_t size = 256;; size *= 2) {
    std::vector<char> buffer(size);
    int length = LoadStringA(module, id, buffer.data(), static_cast<int>(size));
    if (length <= 0) return {};
    if (static_cast<std::size_t>(length) + 1 < size) return std::string(buffer.data(), length);
  }
}

}  // namespace

std::string LoadResourceString(UINT id) {
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA((id >> 4) + 1), RT_STRING);
  std::string text = LoadStringFrom(module, id);
  if (!text.empty()) return text;
  // A language library without the string: the plug-in's own text.
  PluginServices* services = GetPluginServices();
  HMODULE own = services ? services->GetPluginModule() : nullptr;
  return own && own != module ? LoadStringFrom(own, id) : text;
}
