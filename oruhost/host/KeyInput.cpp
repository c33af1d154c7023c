// Key names of the session commands.
#include "oruhost/host/KeyInput.h"

#include <algorithm>
#include <iterator>

#include "oruhost/host/HostError.h"

namespace {

struct NamedKey {
  const char* name;
  WPARAM key;
};

const NamedKey kKeys[] = {
    {"tab", VK_TAB},      {"up", VK_UP},         {"down", VK_DOWN},      {"space", VK_SPACE},
    {"home", VK_HOME},    {"end", VK_END},       {"backspace", VK_BACK}, {"delete", VK_DELETE},
    {"enter", VK_RETURN}, {"escape", VK_ESCAPE}, {"left", VK_LEFT},      {"right", VK_RIGHT},
};

std::vector<KeyStroke> PressAndRelease(WPARAM key) { return {{WM_KEYDOWN, key}, {WM_KEYUP, key}}; }

}  // namespace

ShiftState::ShiftState(bool down) {
  GetKeyboardState(saved_);
  BYTE state[256];
  std::copy(std::begin(saved_), std::end(saved_), state);
  state[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(state);
}

ShiftState::~ShiftState() { SetKeyboardState(saved_); }

std::vector<KeyStroke> KeyStrokes(const std::string& name) {
  for (const NamedKey& named : kKeys) {
    if (name == named.name) return PressAndRelease(named.key);
  }
  if (name == "shift+tab")
    return {{WM_KEYDOWN, VK_SHIFT, true}, {WM_KEYDOWN, VK_TAB, true}, {WM_KEYUP, VK_TAB, true}, {WM_KEYUP, VK_SHIFT}};
  if (name.size() == 1 && name[0] > ' ' && name[0] <= '~') return {{WM_CHAR, static_cast<unsigned char>(name[0])}};
  throw HostError("unknown key '" + name +
                  "'; keys are tab, shift+tab, up, down, left, right, space, home, end, backspace, delete, enter, "
                  "escape, or one printable character");
}
