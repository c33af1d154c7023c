// Splitting a session into commands and words.
#include "oruhost/SessionParser.h"

#include "oruhost/HostError.h"

namespace {

// Scans one line once, left to right. Quoted and plain pieces that touch form one word: `a"b c"d`
// gives `ab cd`.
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
        // Inside a word `#` is an ordinary character, so `a#b` stays whole.
        break;
      } else if (c == '"') {
        DoubleQuoted();
      } else if (c == '\'') {
        SingleQuoted();
      } else {
        word_ += c;
        inWord_ = true;
        ++pos_;
      }
    }
    EndCommand();
    return commands_;
  }

private:
  void DoubleQuoted() {
    const size_t start = pos_++;
    // Set even when nothing stands between the quotes, so `""` gives an empty word and not none.
    inWord_ = true;
    for (; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        return;
      }
      // A backslash escapes only a quote or another backslash; before anything else it is kept, so
      // `"C:\dir"` needs no doubling.
      if (c == '\\' && pos_ + 1 < text_.size() && (text_[pos_ + 1] == '"' || text_[pos_ + 1] == '\\'))
        c = text_[++pos_];
      word_ += c;
    }
    Unterminated(start);
  }

  void SingleQuoted() {
    const size_t start = pos_++;
    inWord_ = true;
    const size_t end = text_.find('\'', pos_);
    if (end == std::string::npos)
      Unterminated(start);
    word_.append(text_, pos_, end - pos_);
    pos_ = end + 1;
  }

  [[noreturn]] void Unterminated(size_t start) const {
    throw HostError(std::string("unterminated ") + text_[start] + " quote (line " + std::to_string(line_) +
                    ", column " + std::to_string(start + 1) + "); close it on the same line");
  }

  void EndWord() {
    if (inWord_)
      words_.push_back(word_);
    word_.clear();
    inWord_ = false;
  }

  // Commands without words are dropped, as in `;;`, so every command returned has a name at its
  // front.
  void EndCommand() {
    EndWord();
    if (!words_.empty())
      commands_.push_back({line_, words_});
    words_.clear();
  }

  // Held by reference: the text must outlive the scanner, as it does in ParseSessionLine.
  const std::string& text_;
  const int line_;
  size_t pos_ = 0;
  std::string word_;
  bool inWord_ = false;
  std::vector<std::string> words_;
  std::vector<SessionCommand> commands_;
};

}  // namespace

std::vector<SessionCommand> ParseSessionLine(const std::string& text, int line) {
  return LineScanner(text, line).Scan();
}
