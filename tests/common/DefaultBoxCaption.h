// The caption a message box shows when it is given none: the system's,
// which on Windows is in the system's language.
#pragma once

#include <string>

#include "messageboxhandler.h"
#include "windows.h"

// Learnt once, from a box shown without a caption. Not to be called from a
// message-box handler.
inline const std::string& DefaultBoxCaption() {
  static const std::string caption = [] {
    static std::string seen;
    const MessageBoxHandler previous = SetMessageBoxHandler([](HWND, const char*, const char* shown, UINT) {
      seen = shown ? shown : "";
      return IDOK;
    });
    MessageBoxA(nullptr, "", nullptr, MB_OK);
    SetMessageBoxHandler(previous);
    return seen;
  }();
  return caption;
}
