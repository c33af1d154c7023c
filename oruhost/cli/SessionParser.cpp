// Splitting a session into commands and words.
#include "oruhost/cli/SessionParser.h"

#include "oruhost/host/HostError.h"

namespace {

class LineScanner {
public:
  LineScanner(const std::string& text, int line) : text_(text), line_(line) {}

  std::vector<SessionCommand> Scan() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ' ' || c == '\t' || c == '\r') {
        EndWord();
        ++pos_;
      } else if (c == ';') {
        EndCommand();
        ++pos_;
      } else if (c == '#' && !inWord_) {
        break;
      } else if (c == '"') {
        DoubleQuoted();
      } else if (c == '\'') {
        SingleQuoted();
      } else {
        StartWord();
        word_ += c;
        ++pos_;
      }
    }
    EndCommand();
    return commands_;
  }

private:
  void DoubleQuoted() {
    StartWord();
    const size_t start = pos_++;
    for (; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        return;
      }
      if (c == '\\' && pos_ + 1 < text_.size() && (text_[pos_ + 1] == '"' || text_[pos_ + 1] == '\\'))
        c = text_[++pos_];
      word_ += c;
    }
    Unterminated(start);
  }

  void SingleQuoted() {
    StartWord();
    const size_t start = pos_++;
    const size_t end = text_.find('\'', pos_);
    if (end == std::string::npos) Unterminated(start);
    word_.append(text_, pos_, end - pos_);
    pos_ = end + 1;
  }

  [[noreturn]] void Unterminated(size_t start) const {
    throw HostError(std::string("unterminated ") + text_[start] + " quote (line " + std::to_string(line_) +
                    ", column " + std::to_string(start + 1) + "); close it on the same line");
  }

  void StartWord() {
    if (!inWord_ && words_.empty()) commandStart_ = pos_;
    inWord_ = true;
  }

  void EndWord() {
    if (inWord_) {
      words_.push_back(word_);
      commandEnd_ = pos_;
    }
    word_.clear();
    inWord_ = false;
  }

  void EndCommand() {
    EndWord();
    if (!words_.empty()) {
      const int place = static_cast<int>(commands_.size()) + 1;
      commands_.push_back({line_, words_, text_.substr(commandStart_, commandEnd_ - commandStart_), place});
    }
    words_.clear();
  }

  const std::string& text_;
  const int line_;
  size_t pos_ = 0;
  std::string word_;
  bool inWord_ = false;
  size_t commandStart_ = 0;  // of the command's first word
  size_t commandEnd_ = 0;    // after its last word
  std::vector<std::string> words_;
  std::vector<SessionCommand> commands_;
};

}  // namespace

std::vector<SessionCommand> ParseSessionLine(const std::string& text, int line) {
  return LineScanner(text, line).Scan();
}
