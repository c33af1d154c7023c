// The generator: a small deterministic random source and one drawing
// function per command, weighted by a table.
#include "SessionGenerator.h"

#include <array>

namespace {

// splitmix64: the same numbers for a seed with every compiler and library.
class Random {
public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // From 0 to count - 1.
  size_t Below(size_t count) { return static_cast<size_t>(Next() % count); }
  int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<size_t>(high - low + 1))); }
  bool Chance(int percent) { return Below(100) < static_cast<size_t>(percent); }
  template <typename T, size_t N>
  const T& Pick(const std::array<T, N>& items) { return items[Below(N)]; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) { return items[Below(items.size())]; }

private:
  uint64_t state_;
};

// A box of the form with its up-down control and range.
struct NumberBox {
  int edit;
  int updown;
  int low;
  int high;
};

const std::array<NumberBox, 4> kBoxes = {{{1005, 1006, 1, 8}, {1007, 1008, 10, 200}, {1009, 1010, 23, 247},
                                          {1011, 1012, 60, 3600}}};
const int kSwitch = 1004;
const std::array<int, 3> kOtherControls = {1015, 12320, 59648};

const std::array<const char*, 6> kValueKeys = {"CFG_WISP_USE", "CFG_WISP_MAX_CON_DEV_NUM",
                                               "CFG_WISP_MAX_GATT_ATTR_NUM", "CFG_WISP_MTU",
                                               "CFG_WISP_RPA_INTERVAL", "CFG_WISP_UNKNOWN"};

struct KernelKey {
  const char* object;
  const char* key;
};

const std::array<KernelKey, 9> kKernelKeys = {{{"ID_BLE_CTL_TSK", "CFG_ITSKPRI"},
                                               {"ID_BLE_CTL_TSK", "CFG_STKSZ"},
                                               {"ID_BLE_SDIO_TSK", "CFG_STKSZ"},
                                               {"ID_BLE_SM_TSK", "CFG_ITSKPRI"},
                                               {"ID_BLE_HCI_SEM", "CFG_ISEMCNT"},
                                               {"ID_BLE_HCI_SEM", "CFG_MAXSEM"},
                                               {"ID_BLE_EVT_MPF", "CFG_BLKCNT"},
                                               {"ID_BLE_EVT_MPF", "CFG_BLKSZ"},
                                               {"ID_BLE_TMR_CYC", "CFG_CYCTIM"}}};

const std::array<const char*, 16> kKeys = {"tab",    "shift+tab", "up",    "down",  "left", "right",
                                           "space",  "home",      "end",   "backspace", "delete", "enter",
                                           "escape", "0",         "5",     "9"};

const std::array<const char*, 4> kCompilers = {"e2studio", "gcc", "other", ""};

const std::array<const char*, 5> kCores = {"0:CM33:core0", "1:CM4:core1", "0:CM4:m4", "2:CM33:sub/dir",
                                           "1:CM7:core7"};

// What the session has made so far, so later commands can name it.
class SessionDraw {
public:
  explicit SessionDraw(uint64_t seed) : random_(seed) {}

  Session Draw() {
    Session session;
    if (random_.Chance(40)) session.options = {"--lang", "1033"};
    if (random_.Chance(15)) session.options.insert(session.options.end(), {"--answer", "no"});
    const int count = random_.Between(5, 30);
    while (static_cast<int>(session.commands.size()) < count)
      session.commands.push_back(Command());
    if (random_.Chance(10)) session.commands.push_back({"finish"});
    return session;
  }

private:
  using DrawCommand = SessionCommand (SessionDraw::*)();
  struct Weighted {
    int weight;
    DrawCommand draw;
  };

  SessionCommand Command() {
    // Most sessions work on a project with the form shown.
    if (!hasProject_ && random_.Chance(85)) return New();
    if (!shown_ && random_.Chance(70)) return Show();
    static const Weighted kTable[] = {
        {3, &SessionDraw::New},     {3, &SessionDraw::Open},     {2, &SessionDraw::Reload},
        {6, &SessionDraw::Save},    {2, &SessionDraw::Show},     {8, &SessionDraw::Click},
        {12, &SessionDraw::Type},   {8, &SessionDraw::Key},      {8, &SessionDraw::Spin},
        {4, &SessionDraw::Commit},  {2, &SessionDraw::Back},     {5, &SessionDraw::Value},
        {5, &SessionDraw::Dump},    {3, &SessionDraw::Check},    {4, &SessionDraw::Generate},
        {2, &SessionDraw::Kernel},  {3, &SessionDraw::KernelSet}, {2, &SessionDraw::Cpu},
        {2, &SessionDraw::Answer},  {1, &SessionDraw::Forms},    {1, &SessionDraw::Info},
    };
    int total = 0;
    for (const Weighted& entry : kTable) total += entry.weight;
    int pick = static_cast<int>(random_.Below(static_cast<size_t>(total)));
    for (const Weighted& entry : kTable) {
      if (pick < entry.weight) return (this->*entry.draw)();
      pick -= entry.weight;
    }
    return Dump();
  }

  SessionCommand New() {
    hasProject_ = true;
    shown_ = false;
    if (random_.Chance(25)) return {"new", Project()};
    return {"new"};
  }
  SessionCommand Open() {
    hasProject_ = true;
    shown_ = false;
    return {"open", Project()};
  }
  SessionCommand Reload() {
    shown_ = false;
    return {"reload"};
  }
  SessionCommand Save() {
    if (random_.Chance(15)) return {"save", "@export" + std::to_string(random_.Between(1, 2)) + ".xml"};
    if (random_.Chance(3)) return {"save", "@nodir/p.3cf"};
    std::string name = random_.Chance(50) || projects_.empty() ? "@p" + std::to_string(random_.Between(1, 3)) + ".3cf"
                                                               : random_.Pick(projects_);
    projects_.push_back(name);
    return {"save", name};
  }
  SessionCommand Show() {
    shown_ = true;
    return {"show", "0"};
  }
  SessionCommand Click() {
    if (random_.Chance(40)) return {"click", std::to_string(kSwitch)};
    if (random_.Chance(10)) return {"click", std::to_string(random_.Pick(kOtherControls))};
    const NumberBox& box = random_.Pick(kBoxes);
    return {"click", std::to_string(random_.Chance(70) ? box.edit : box.updown)};
  }
  SessionCommand Type() { 
    const NumberBox& box = random_.Pick(kBoxes);
    return {"type", std::to_string(box.edit), Number(box)};
  }
  SessionCommand Key() {
    SessionCommand command = {"key"};
    const int count = random_.Between(1, 4);
    for (int i = 0; i < count; ++i) command.push_back(random_.Pick(kKeys));
    return command;
  }
  SessionCommand Spin() {
    const NumberBox& box = random_.Pick(kBoxes);
    SessionCommand command = {"spin", std::to_string(box.updown), random_.Chance(50) ? "up" : "down"};
    if (random_.Chance(60)) command.push_back(std::to_string(random_.Chance(80) ? random_.Between(1, 12) : 300));
    return command;
  }
  SessionCommand Commit() { return {"commit"}; }
  SessionCommand Back() {
    shown_ = false;
    return {"back"};
  }
  SessionCommand Value() {
    SessionCommand command = {"value", random_.Pick(kValueKeys)};
    if (random_.Chance(50)) command.push_back(random_.Chance(50) ? "int" : "text");
    if (command.size() == 3 && random_.Chance(20)) command.push_back(std::to_string(random_.Between(0, 1)));
    return command;
  }
  SessionCommand Dump() { return {"dump"}; }
  SessionCommand Check() { return {"check"}; }
  SessionCommand Generate() {
    SessionCommand command = {"generate", "@out" + std::to_string(random_.Between(1, 2))};
    const std::string compiler = random_.Pick(kCompilers);
    if (!compiler.empty()) command.push_back(compiler);
    return command;
  }
  SessionCommand Kernel() { return {"kernel"}; }
  SessionCommand KernelSet() {
    const KernelKey& key = random_.Pick(kKernelKeys);
    std::string value = std::to_string(random_.Chance(80) ? random_.Between(0, 64) : random_.Between(65, 70000));
    if (random_.Chance(5)) value = "-1";
    return {"kernel", "set", key.object, key.key, value};
  }
  SessionCommand Cpu() {
    switch (random_.Below(3)) {
    case 0: return {"cpu", "id", std::to_string(random_.Between(0, 3))};
    case 1: return {"cpu", "fpu", random_.Pick(std::array<const char*, 3>{"0", "1", "none"})};
    default: {
      SessionCommand command = {"cpu", "cores"};
      const int count = random_.Between(1, 2);
      for (int i = 0; i < count; ++i) command.push_back(random_.Pick(kCores));
      return command;
    }
    }
  }
  SessionCommand Answer() { return {"answer", random_.Pick(std::array<const char*, 3>{"yes", "no", "ok"})}; }
  SessionCommand Forms() { return {"forms"}; }
  SessionCommand Info() { return {"info"}; }

  // A project to read: one saved before, or the sample every case starts with.
  std::string Project() {
    if (!projects_.empty() && random_.Chance(70)) return random_.Pick(projects_);
    return "@sample.3cf";
  }

  // A text for a box: mostly a number in its range, else at its limits,
  // outside it, empty, or with other characters.
  std::string Number(const NumberBox& box) {
    switch (random_.Below(10)) {
    case 0: return std::to_string(box.low);
    case 1: return std::to_string(box.high);
    case 2: return std::to_string(random_.Chance(50) ? box.low - random_.Between(1, 10) : box.high + random_.Between(1, 500));
    case 3: return random_.Chance(50) ? "''" : "0" + std::to_string(random_.Between(box.low, box.high));
    case 4: return random_.Chance(50) ? "12a" : std::to_string(random_.Between(0, 99999999));
    default: return std::to_string(random_.Between(box.low, box.high));
    }
  }

  Random random_;
  bool hasProject_ = false;
  bool shown_ = false;
  std::vector<std::string> projects_;
};

}  // namespace

Session GenerateSession(uint64_t seed) { return SessionDraw(seed).Draw(); }

std::string SessionText(const Session& session) {
  std::string text;
  for (const SessionCommand& command : session.commands) {
    for (size_t i = 0; i < command.size(); ++i)
      text += (i ? " " : "") + command[i];
    text += "\n";
  }
  return text;
}
