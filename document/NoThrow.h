// The document's operations answer their failure value instead of throwing.
#pragma once

// Runs `body`; whatever it throws gives `failure`.
template <typename Result, typename Body>
Result CallNoThrow(Result failure, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

template <typename Body>
void CallNoThrow(Body body) noexcept {
  try {
    body();
  } catch (...) {
  }
}
