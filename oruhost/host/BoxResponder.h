// Answers the plug-in's message boxes: the session's answer for the next
// box, else the default answer of the options.
#pragma once

#include "windows.h"

enum class BoxWish { kYes, kNo, kOk };

class BoxResponder {
public:
  explicit BoxResponder(bool defaultYes) : defaultYes_(defaultYes) {}

  // The answer to the next box only.
  void SetNext(BoxWish wish) {
    next_ = wish;
    hasNext_ = true;
  }
  // The button (IDOK, IDYES, ...) the box of this type is answered with.
  int Answer(UINT type);

private:
  bool defaultYes_;  // answer of a box the session does not answer
  bool hasNext_ = false;
  BoxWish next_ = BoxWish::kYes;
};

// The button of a box of this type that says yes (or no).
int ButtonFor(UINT type, bool yes);
