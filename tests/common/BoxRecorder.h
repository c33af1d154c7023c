// Message boxes answered and recorded for one test.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "afxmodule.h"
#include "messageboxhandler.h"
#include "windows.h"

struct RecordedBox {
  HWND owner;
  std::string text;
  std::string caption;  // as the box shows it: the system's when given none
  UINT type;
  HINSTANCE resourceHandle;  // the one current while the box was shown
};

// While it lives, records every message box and answers it with `answer`,
// or with the box's default button when that is kDefaultButton. `check`,
// when given, sees each box as it is shown.
class BoxRecorder {
public:
  static constexpr int kDefaultButton = 0;
  using Check = std::function<void(const RecordedBox&)>;

  explicit BoxRecorder(int answer = kDefaultButton, Check check = {})
      : answer_(answer), check_(std::move(check)), outer_(Current()), previous_(SetMessageBoxHandler(&Record)) {
    Current() = this;
  }
  ~BoxRecorder() {
    SetMessageBoxHandler(previous_);
    Current() = outer_;
  }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  const std::vector<RecordedBox>& boxes() const { return boxes_; }
  std::vector<std::string> texts() const {
    std::vector<std::string> texts;
    for (const RecordedBox& box : boxes_) texts.push_back(box.text);
    return texts;
  }
  void clear() { boxes_.clear(); }

private:
  // The handler is a plain function: it finds the recorder installed last.
  static BoxRecorder*& Current() {
    static BoxRecorder* current = nullptr;
    return current;
  }
  static int Record(HWND owner, const char* text, const char* caption, UINT type) {
    BoxRecorder& recorder = *Current();
    recorder.boxes_.push_back({owner, text ? text : "", caption ? caption : "", type, AfxGetResourceHandle()});
    if (recorder.check_) recorder.check_(recorder.boxes_.back());
    return recorder.answer_ == kDefaultButton ? DefaultMessageBoxAnswer(type) : recorder.answer_;
  }

  int answer_;
  Check check_;
  std::vector<RecordedBox> boxes_;
  BoxRecorder* outer_;
  MessageBoxHandler previous_;
};
