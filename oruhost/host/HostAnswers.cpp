// Answering message 32774.
#include "oruhost/host/HostAnswers.h"

#include <algorithm>
#include <cstring>

#include "oruhost/host/TextFormat.h"

namespace {

// Writes the value in the form the request asks for.
int WriteAnswer(const ParamRequest& request, const KernelValue& value, std::string& shown) {
  if (request.type == kParamInteger) {
    if (value.isText) return 0;
    *static_cast<int32_t*>(request.result) = static_cast<int32_t>(value.number);
    shown = std::to_string(static_cast<int32_t>(value.number));
    return 1;
  }
  if (request.type != kParamText) return 0;
  const std::string text = value.isText ? value.text : std::to_string(static_cast<int32_t>(value.number));
  const size_t length = std::min(text.size(), static_cast<size_t>(kParamTextSize - 1));
  char* buffer = static_cast<char*>(request.result);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  shown = QuoteValue(text.substr(0, length));
  return 1;
}

KernelValue Number(int64_t number) {
  KernelValue value;
  value.number = static_cast<uint32_t>(number);
  return value;
}

KernelValue Text(const std::string& text) {
  KernelValue value;
  value.isText = true;
  value.text = text;
  return value;
}

// The objects of one kind answer their keys by their position in the list.
bool KernelAnswer(const KernelObjectList& kernel, const std::string& key, int32_t index, KernelValue& value) {
  uint16_t kind = 0;
  bool isCount = false;
  if (!KernelKindOfKey(key, kind, isCount)) return false;
  if (isCount) {
    value = Number(static_cast<int64_t>(kernel.CountOfKind(kind)));
    return true;
  }
  const KernelObject* object = index < 0 ? nullptr : kernel.OfKind(kind, static_cast<size_t>(index));
  return object && object->Value(key, value);
}

bool CpuAnswer(const Target& target, const std::string& key, int32_t index, KernelValue& value) {
  if (key == "CFG_CPUID") {
    value = Number(target.cpuId);
    return true;
  }
  if (key == "CFG_CPU_CORE_COUNT") {
    value = Number(static_cast<int64_t>(target.cores.size()));
    return true;
  }
  if (index < 0 || static_cast<size_t>(index) >= target.cores.size()) return false;
  const CoreDescription& core = target.cores[static_cast<size_t>(index)];
  if (key == "CFG_CPU_COREID")
    value = Number(core.id);
  else if (key == "CFG_CPU_CORE")
    value = Text(core.name);
  else if (key == "CFG_CPU_CORE_DIR")
    value = Text(core.directory);
  else
    return false;
  return true;
}

}  // namespace

int AnswerQuery(const HostState& state, WPARAM category, const ParamRequest& request, std::string& shown) {
  if (!request.key || !request.result) return 0;
  const std::string key = request.key;
  KernelValue value;
  bool known = false;
  if (category == kCategoryKernel && key == "CFG_FPU") {
    known = state.target.fpu != FpuState::kNotAnswered;
    value = Number(state.target.fpu == FpuState::kPresent ? 1 : 0);
  } else if (category == kCategoryKernel) {
    known = KernelAnswer(state.kernel, key, request.index, value);
  } else if (category == kCategoryCpu) {
    known = CpuAnswer(state.target, key, request.index, value);
  }
  return known ? WriteAnswer(request, value, shown) : 0;
}
