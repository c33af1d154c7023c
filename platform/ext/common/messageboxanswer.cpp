// The default button of a message box type.
#include "messageboxhandler.h"

namespace {

struct ButtonSet {
  int count;
  int buttons[3];
};

// The buttons of a box type, left to right.
ButtonSet ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {2, {IDOK, IDCANCEL, 0}};
    case MB_ABORTRETRYIGNORE: return {3, {IDABORT, IDRETRY, IDIGNORE}};
    case MB_YESNOCANCEL: return {3, {IDYES, IDNO, IDCANCEL}};
    case MB_YESNO: return {2, {IDYES, IDNO, 0}};
    case MB_RETRYCANCEL: return {2, {IDRETRY, IDCANCEL, 0}};
    default: return {1, {IDOK, 0, 0}};
  }
}

}  // namespace

int DefaultMessageBoxAnswer(UINT type) {
  ButtonSet set = ButtonsOf(type);
  int index = static_cast<int>((type & MB_DEFMASK) >> 8);
  // A default button the box does not have falls back to the first one.
  return index < set.count ? set.buttons[index] : set.buttons[0];
}
