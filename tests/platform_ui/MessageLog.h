// Records the messages windows receive, as lines such as "edit WM_KILLFOCUS"
// or "dialog WM_COMMAND 1005 EN_KILLFOCUS", to compare with an expected table.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows.h"
#include "commctrl.h"

class MessageLog {
public:
  // Only these messages are recorded.
  explicit MessageLog(std::set<UINT> messages);
  ~MessageLog();
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  // A window of the logging class "LoggedWindow" (default handling otherwise).
  HWND Create(const std::string& name, DWORD style = WS_OVERLAPPED, HWND parent = nullptr, int id = 0,
              RECT rect = RECT{0, 0, 100, 100});
  // Subclasses an existing window so that its messages are recorded too.
  void Watch(HWND window, const std::string& name);

  std::vector<std::string> Take();

  static const char* kClassName;
  // The answer of the logging windows to UDN_DELTAPOS; none answers 0.
  std::function<LRESULT(NMUPDOWN*)> deltaPos;

private:
  static LRESULT CALLBACK LoggedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  std::string NameOf(HWND window) const;

  std::set<UINT> messages_;
  std::vector<std::string> lines_;
};

// "expected X, got Y" at the first line that differs.
testing::AssertionResult SameSequence(const std::vector<std::string>& expected, const std::vector<std::string>& actual);
