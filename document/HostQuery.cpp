// Questions to the host.
#include "document/HostQuery.h"

#include <cstring>

#include "support/PluginServices.h"

// Puts each question into one record on the stack and sends it as a synchronous message, so the
// record and the caller's result area need to live only for the call.
void HostText::Clear() { std::memset(bytes, 0, sizeof bytes); }

std::string HostText::Text() const { return std::string(bytes, strnlen(bytes, sizeof bytes)); }

HostQuery::HostQuery(int32_t category, CTARNpApp* sender) : category(category), sender(sender) {}

LRESULT HostQuery::AskInteger(const char* key, int32_t index, int32_t& result) const {
  return Ask(key, kParamInteger, index, &result);
}

LRESULT HostQuery::AskText(const char* key, int32_t index, HostText& result) const {
  return Ask(key, kParamText, index, result.bytes);
}

LRESULT HostQuery::Ask(const char* key, int32_t type, int32_t index, void* result) const {
  PluginServices* services = GetPluginServices();
  // Zero is also the answer of a host that wrote nothing, so callers need one test; `result` keeps
  // its earlier content.
  if (!services) return 0;
  ParamRequest request = {key, type, index, 0, result, sender};
  return services->SendToHost(kMsgParamQuery, static_cast<WPARAM>(category), reinterpret_cast<LPARAM>(&request));
}
