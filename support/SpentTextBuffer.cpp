#include "support/SpentTextBuffer.h"

#include <utility>

SpentTextBuffer::SpentTextBuffer(std::string text) : text_(std::move(text)) {
  setg(text_.data(), text_.data(), text_.data() + text_.size());
}

SpentTextBuffer::int_type SpentTextBuffer::underflow() {
  setg(nullptr, nullptr, nullptr);
  std::string().swap(text_);
  return traits_type::eof();
}
