// The generator: a small deterministic random source and one drawing
// function per command, weighted by a table.
#include "SessionGenerator.h"

#include <array>
#include <iterator>
#include <map>
#include <optional>

namespace {

// splitmix64: the same numbers for a seed with every compiler and library.
class Random {
public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // Unsigned 64-bit arithmetic wraps the same everywhere, which keeps the sequence fixed. Every
  // draw takes one number, so a draw added, removed or moved in this file changes what the later
  // ones give, and a seed then stands for another session.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // From 0 to count - 1.
  size_t Below(size_t count) { return static_cast<size_t>(Next() % count); }
  // Both ends are included: Between(5, 30) adds 0 to 25 to 5. low must not be above high, and low
  // may be negative.
  int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<size_t>(high - low + 1))); }
  // Chance(40) holds for 0 to 39 out of 0 to 99.
  bool Chance(int percent) { return Below(100) < static_cast<size_t>(percent); }
  template <typename T, size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[Below(N)];
  }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }

private:
  uint64_t state_;
};

// A box of the form with its up-down control and range.
struct NumberBox {
  // The control that type and click name.
  int edit;
  // The control that spin names.
  int updown;
  // Both limits belong to the range.
  int low;
  int high;
};

const std::array<NumberBox, 4> kBoxes = {
    {{1005, 1006, 1, 8}, {1007, 1008, 10, 200}, {1009, 1010, 23, 247}, {1011, 1012, 60, 3600}}};
// The click on this control is what ClickSwitch tracks in use_; the commands on the boxes wait
// until it is on.
const int kSwitch = 1004;
const std::array<int, 3> kOtherControls = {1015, 12320, 59648};

const std::array<const char*, 6> kValueKeys = {"CFG_WISP_USE", "CFG_WISP_MAX_CON_DEV_NUM", "CFG_WISP_MAX_GATT_ATTR_NUM",
                                               "CFG_WISP_MTU", "CFG_WISP_RPA_INTERVAL",    "CFG_WISP_UNKNOWN"};

// The two words that 'kernel set' takes before its value.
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

const std::array<const char*, 16> kKeys = {"tab", "shift+tab", "up",     "down",  "left",   "right", "space", "home",
                                           "end", "backspace", "delete", "enter", "escape", "0",     "5",     "9"};

const std::array<const char*, 4> kCompilers = {"e2studio", "gcc", "other", ""};

// Descriptions of the cores 0, 1 and 2.
const std::array<std::array<const char*, 2>, 3> kCores = {
    {{"0:CM33:core0", "0:CM4:m4"}, {"1:CM4:core1", "1:CM7:core7"}, {"2:CM33:sub/dir", "2:CM4:core2"}}};

// Whether the use switch is on, as far as the session's commands tell.
enum class Use { kOff, kOn, kUnknown };

// What the session has made so far, so later commands can name it, and the
// state of the form, so that most commands find what they need: a session
// ends at its first session error (a control the form has disabled, no form).
class SessionDraw {
public:
  explicit SessionDraw(uint64_t seed) : random_(seed) {}

  // The options come first because the answer they set decides whether a later click can turn the
  // switch off. The commands are then drawn one by one, as each changes the state that the next
  // one relies on.
  Session Draw() {
    Session session;
    if (random_.Chance(40)) session.options = {"--lang", "1033"};
    if (random_.Chance(15)) {
      session.options.insert(session.options.end(), {"--answer", "no"});
      answerNo_ = true;
    }
    const int count = random_.Between(5, 30);
    while (static_cast<int>(session.commands.size()) < count) session.commands.push_back(Command());
    if (random_.Chance(10)) session.commands.push_back({"finish"});
    return session;
  }

private:
  using DrawCommand = SessionCommand (SessionDraw::*)();
  // The weight is a share of the table's sum, not a percentage.
  struct Weighted {
    int weight;
    DrawCommand draw;
  };

  SessionCommand Command() {
    static const Weighted kTable[] = {
        {3, &SessionDraw::New},     {3, &SessionDraw::Open},      {2, &SessionDraw::Reload},
        {6, &SessionDraw::Save},    {2, &SessionDraw::Show},      {8, &SessionDraw::Click},
        {12, &SessionDraw::Type},   {8, &SessionDraw::Key},       {8, &SessionDraw::Spin},
        {4, &SessionDraw::Commit},  {2, &SessionDraw::Back},      {5, &SessionDraw::Value},
        {5, &SessionDraw::Dump},    {3, &SessionDraw::Check},     {4, &SessionDraw::Generate},
        {2, &SessionDraw::Kernel},  {3, &SessionDraw::KernelSet}, {2, &SessionDraw::Cpu},
        {2, &SessionDraw::Answer},  {1, &SessionDraw::Forms},     {1, &SessionDraw::Info},
        {1, &SessionDraw::Mistake},
    };
    // The first command is always new or open, and either sets hasProject_, so the table is used
    // from the second command on.
    if (!hasProject_) return random_.Chance(80) ? New() : Open();
    int total = 0;
    for (const Weighted& entry : kTable) total += entry.weight;
    // The weights add up to 87, so Type comes up 12 times in 87. A pick of 7 passes New (3,
    // leaving 4) and Open (3, leaving 1) and lands on Reload, as 1 is below its 2.
    int pick = static_cast<int>(random_.Below(static_cast<size_t>(total)));
    for (const Weighted& entry : kTable) {
      if (pick < entry.weight) return (this->*entry.draw)();
      pick -= entry.weight;
    }
    return Dump();
  }

  // Before a command on the boxes: the form shown, the switch on.
  bool FormReady(SessionCommand& first) {
    // When something is missing, first becomes the command that provides it and the caller returns
    // that in place of its own, which is dropped. One call mends one thing: a hidden form with the
    // switch off takes a show, then a click at a later draw. An unknown switch counts as ready.
    if (!shown_)
      first = Show();
    else if (use_ == Use::kOff)
      first = ClickSwitch();
    else
      return true;
    return false;
  }

  SessionCommand New() {
    Loaded(Use::kOff);
    if (random_.Chance(25)) return {"new", Project()};
    return {"new"};
  }
  SessionCommand Open() {
    const std::string project = Project();
    const auto saved = saved_.find(project);
    // A project saved in this session comes back with the switch it was saved with, unknown
    // included. Otherwise it is the sample, whose switch is taken to be on.
    Loaded(saved == saved_.end() ? Use::kOn : saved->second);
    return {"open", project};
  }
  // Loading hides the form, so the next command on a box shows it first.
  void Loaded(Use use) {
    hasProject_ = true;
    shown_ = false;
    use_ = use;
  }
  SessionCommand Reload() {
    // The switch keeps its tracked state; only the form has to be shown again.
    shown_ = false;
    return {"reload"};
  }
  SessionCommand Save() {
    // Exports are not remembered in saved_, so no later command opens one.
    if (random_.Chance(15)) return {"save", "@export" + std::to_string(random_.Between(1, 2)) + ".xml"};
    std::string name =
        random_.Chance(50) || saved_.empty() ? "@p" + std::to_string(random_.Between(1, 3)) + ".3cf" : Saved();
    // With only three names to draw from, a save may overwrite an earlier project; its switch
    // state must then follow, or a later open would start from the wrong one.
    saved_[name] = use_;
    return {"save", name};
  }
  SessionCommand Show() {
    shown_ = true;
    return {"show", "0"};
  }
  SessionCommand ClickSwitch() {
    // Turning on always succeeds, while turning off fails when the answer is no. An answer given
    // for the next box goes before the one from --answer. An unknown switch stays unknown, as a
    // click on it could go either way.
    if (use_ == Use::kOff)
      use_ = Use::kOn;
    else if (use_ == Use::kOn && !(nextAnswerNo_ ? *nextAnswerNo_ : answerNo_))
      use_ = Use::kOff;
    // The single answer is used up by a click on the switch, even one that turned it on.
    nextAnswerNo_.reset();
    return {"click", std::to_string(kSwitch)};
  }
  SessionCommand Click() {
    SessionCommand first;
    if (!FormReady(first)) return first;
    // The switch gets 40 percent of the clicks, the other controls 5 percent of the rest (3 in
    // all), and the boxes the remaining 57.
    if (random_.Chance(40)) return ClickSwitch();
    if (random_.Chance(5)) return {"click", std::to_string(random_.Pick(kOtherControls))};
    return {"click", std::to_string(random_.Pick(kBoxes).edit)};
  }
  SessionCommand Type() {
    SessionCommand first;
    if (!FormReady(first)) return first;
    const NumberBox& box = random_.Pick(kBoxes);
    return {"type", std::to_string(box.edit), Number(box)};
  }
  // After a space or enter the switch stays unknown until a project is loaded again, since
  // ClickSwitch does not settle it. Until then FormReady lets commands on the boxes through,
  // though some may meet a disabled control.
  SessionCommand Key() {
    SessionCommand first;
    if (!FormReady(first)) return first;
    SessionCommand command = {"key"};
    const int count = random_.Between(1, 4);
    for (int i = 0; i < count; ++i) command.push_back(random_.Pick(kKeys));
    // Space or Enter on the switch may turn it.
    for (const std::string& key : command)
      if (key == "space" || key == "enter") use_ = Use::kUnknown;
    return command;
  }
  SessionCommand Spin() {
    SessionCommand first;
    if (!FormReady(first)) return first;
    const NumberBox& box = random_.Pick(kBoxes);
    SessionCommand command = {"spin", std::to_string(box.updown), random_.Chance(50) ? "up" : "down"};
    // Without a count the command ends at the direction. 300 is more than the number of values in
    // any of the first three boxes, the widest of which, 23 to 247, has 225.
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
    // The last word has its place behind the type, so it is drawn only when a type was given and
    // the command has three words.
    if (command.size() == 3 && random_.Chance(20)) command.push_back(std::to_string(random_.Between(0, 1)));
    return command;
  }
  // A hidden form is shown in place of the dump.
  SessionCommand Dump() { return shown_ ? SessionCommand{"dump"} : Show(); }
  SessionCommand Check() { return {"check"}; }
  SessionCommand Generate() {
    // Two names for many draws let a later generate meet a directory that an earlier one filled.
    SessionCommand command = {"generate", "@out" + std::to_string(random_.Between(1, 2))};
    const std::string compiler = random_.Pick(kCompilers);
    // An empty pick leaves the word out, so that generate also runs without a compiler named.
    if (!compiler.empty()) command.push_back(compiler);
    return command;
  }
  SessionCommand Kernel() { return {"kernel"}; }
  // The plug-in's kernel objects are there while the switch is on.
  SessionCommand KernelSet() {
    SessionCommand first;
    if (!FormReady(first)) return first;
    const KernelKey& key = random_.Pick(kKernelKeys);
    // The rare large values reach past 65535, the limit of 16 bits.
    const std::string value = std::to_string(random_.Chance(80) ? random_.Between(0, 64) : random_.Between(65, 70000));
    return {"kernel", "set", key.object, key.key, value};
  }
  SessionCommand Cpu() {
    switch (random_.Below(3)) {
      // The ids go up to 3, one past the cores that kCores describes.
      case 0: return {"cpu", "id", std::to_string(random_.Between(0, 3))};
      case 1: return {"cpu", "fpu", random_.Pick(std::array<const char*, 3>{"0", "1", "none"})};
      default: {
        // One description for some of the core ids 0, 1 and 2, at least one.
        SessionCommand command = {"cpu", "cores"};
        // A size of 2 means that no core has been added yet, so the last group adds one whatever
        // its chance says. The loop must go by reference, since the last group is recognised by
        // its address.
        for (const auto& choices : kCores)
          if (random_.Chance(50) || (command.size() == 2 && &choices == &kCores.back()))
            command.push_back(random_.Pick(choices));
        return command;
      }
    }
  }
  SessionCommand Answer() {
    const char* answer = random_.Pick(std::array<const char*, 3>{"yes", "no", "ok"});
    // Yes and ok store false rather than nothing, so they override --answer no for the next click
    // on the switch.
    nextAnswerNo_ = std::string(answer) == "no";
    return {"answer", answer};
  }
  SessionCommand Forms() { return {"forms"}; }
  SessionCommand Info() { return {"info"}; }
  // What a user gets wrong now and then: each is a session error, which ends the session.
  SessionCommand Mistake() {
    // None of these changes the tracked state, not even 'show 1', because the session ends there.
    switch (random_.Below(5)) {
      case 0: return {"save", "@nodir/p.3cf"};
      case 1: return {"open", "@missing.3cf"};
      case 2: return {"show", "1"};
      case 3: return {"click", std::to_string(random_.Pick(kBoxes).updown)};
      default: return {"kernel", "set", random_.Pick(kKernelKeys).object, "CFG_STKSZ", "-1"};
    }
  }

  // A project to read: one saved before, or the sample every case starts with.
  std::string Project() { return !saved_.empty() && random_.Chance(70) ? Saved() : "@sample.3cf"; }
  std::string Saved() {
    // saved_ must not be empty, or Below would divide by zero; both callers check that first. The
    // map's sorted order makes the same number pick the same name each time.
    auto it = saved_.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(random_.Below(saved_.size())));
    return it->first;
  }

  // A text for a box: mostly a number in its range, else at its limits,
  // outside it, empty, or with other characters.
  std::string Number(const NumberBox& box) {
    // Cases 5 to 9 share the default, so at least half of the texts are in range. For the box from
    // 1 to 8, case 2 gives -9 to 0 or 9 to 508.
    switch (random_.Below(10)) {
      case 0: return std::to_string(box.low);
      case 1: return std::to_string(box.high);
      case 2:
        return std::to_string(random_.Chance(50) ? box.low - random_.Between(1, 10)
                                                 : box.high + random_.Between(1, 500));
      // The empty text is written as two quotes, since a word without characters would vanish from
      // the command line. The other choice puts a zero before a number in range, such as 05.
      case 3: return random_.Chance(50) ? "''" : "0" + std::to_string(random_.Between(box.low, box.high));
      case 4: return random_.Chance(50) ? "12a" : std::to_string(random_.Between(0, 99999999));
      default: return std::to_string(random_.Between(box.low, box.high));
    }
  }

  Random random_;
  bool hasProject_ = false;
  bool shown_ = false;
  Use use_ = Use::kOff;
  bool answerNo_ = false;             // --answer no
  std::optional<bool> nextAnswerNo_;  // the next box's answer, when given
  std::map<std::string, Use> saved_;  // the projects saved, with their switch
};

}  // namespace

// Each call starts with a new SessionDraw, so the session depends on the seed alone and not on
// sessions drawn before.
Session GenerateSession(uint64_t seed) { return SessionDraw(seed).Draw(); }

std::string SessionText(const Session& session) {
  std::string text;
  for (const SessionCommand& command : session.commands) {
    // The @ names stay as they are, so the text is the same for both hosts; their paths are filled
    // in only when a session is run. No quotes are added, so a word that needs them must carry its
    // own.
    for (size_t i = 0; i < command.size(); ++i) text += (i ? " " : "") + command[i];
    text += "\n";
  }
  return text;
}
