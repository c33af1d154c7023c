// Message box answers.
#include "oruhost/host/BoxResponder.h"

int ButtonFor(UINT type, bool yes) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return yes ? IDOK : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return yes ? IDRETRY : IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return yes ? IDYES : IDNO;
    case MB_RETRYCANCEL: return yes ? IDRETRY : IDCANCEL;
    default: return IDOK;
  }
}

int BoxResponder::Answer(UINT type) {
  bool yes = defaultYes_;
  if (hasNext_) {
    yes = next_ != BoxWish::kNo;
    hasNext_ = false;
  }
  return ButtonFor(type, yes);
}
