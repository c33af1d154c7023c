// A stream buffer over a text it owns and frees once it is read to its end:
// a reader that copies the whole stream then holds the only copy.
#pragma once

#include <streambuf>
#include <string>

class SpentTextBuffer : public std::streambuf {
public:
  explicit SpentTextBuffer(std::string text);

protected:
  int_type underflow() override;

private:
  std::string text_;
};
