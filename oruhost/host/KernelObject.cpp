// The host's kernel objects: one template over the six description kinds,
// driven by a table of each kind's fields.
#include "oruhost/host/KernelObject.h"

#include <type_traits>
#include <variant>

#include "boundary/TARNCyclicHandler.h"
#include "boundary/TARNEventFlag.h"
#include "boundary/TARNFixedMemPool.h"
#include "boundary/TARNMailbox.h"
#include "boundary/TARNSemaphore.h"
#include "boundary/TARNTask.h"
#include "oruhost/host/DecimalNumber.h"
#include "oruhost/host/HostError.h"

namespace {

namespace pt = boost::property_tree;
using Kernel::CTARNKernelObjBase;
using namespace Kernel::Brevo;

// TypeName picks its words by the position of the type in this list, so the two must keep the same
// order.
template <class T>
using Member = std::variant<std::string T::*, uint32_t T::*, bool T::*>;

// One row of a kind's table. Listing, answering, setting, saving and loading all run over these
// rows, so a new field needs a row here and, if the element form has a place for it, a line in the
// kind's SaveElementForm.
template <class T>
struct Field {
  const char* name;  // the description's field
  Member<T> member;
  // A field without a key is still listed under its name, but it can be neither asked for nor set.
  const char* key;       // the key the host answers and sets it by, or null
  // Save writes this element and Load reads it back, so a field with neither this nor a place in
  // the element form depends on the description's own attributes.
  const char* extraTag;  // project-file element for a field the element form lacks, or null
};

// The base fields and the ID, then the kind's own fields.
template <class T>
std::vector<Field<T>> WithBase(std::initializer_list<Field<T>> own) {
  // The casts turn pointers to members of the base class into pointers to members of T, the type
  // that Member holds. The ID has no key here because Value answers it by the kind's kIdKey.
  std::vector<Field<T>> fields = {
      {"hostFlag1", static_cast<bool T::*>(&CTARNKernelObjBase::hostFlag1), nullptr, "host_flag1"},
      {"hostFlag2", static_cast<bool T::*>(&CTARNKernelObjBase::hostFlag2), nullptr, "host_flag2"},
      {"externalUse", static_cast<bool T::*>(&CTARNKernelObjBase::externalUse), nullptr, nullptr},
      {"name", static_cast<std::string T::*>(&CTARNKernelObjBase::name), nullptr, nullptr},
      {"objName", static_cast<std::string T::*>(&CTARNKernelObjBase::objName), nullptr, nullptr},
      {"id", &T::id, nullptr, nullptr},
  };
  fields.insert(fields.end(), own);
  return fields;
}

// ParseFlag reads both words back, so a flag that was saved loads unchanged.
std::string FlagText(bool flag) { return flag ? "true" : "false"; }

// Per kind: project-file tag, list keys, fields, and the element form the
// description reads back with Load(node, true).
template <class T>
struct KernelTraits;

// A task has more fields than its element form, so five of them carry an extra tag.
template <>
struct KernelTraits<CTARNTask> {
  static constexpr const char* kTag = "Task";
  static constexpr const char* kCountKey = "CFG_TSK_COUNT";
  static constexpr const char* kIdKey = "CFG_TSKID";
  static const std::vector<Field<CTARNTask>>& Fields() {
    // The table is built once, at the first call, and lives to the end of the program, so the
    // pointers that FieldOfKey returns into it stay valid.
    static const auto fields = WithBase<CTARNTask>({
        {"entry", &CTARNTask::entry, "CFG_TASK", nullptr},
        {"priority", &CTARNTask::priority, "CFG_ITSKPRI", nullptr},
        {"extendedInfo", &CTARNTask::extendedInfo, "CFG_TSKEXINF", nullptr},
        {"attrBit0", &CTARNTask::attrBit0, nullptr, nullptr},
        {"attrBits12", &CTARNTask::attrBits12, nullptr, nullptr},
        {"userAttribute", &CTARNTask::userAttribute, "CFG_TSKATR_USR", "user_attribute"},
        {"stackSize", &CTARNTask::stackSize, "CFG_STKSZ", nullptr},
        // The element form reads the shared stack's ID only while it is used.
        {"sharedStackId", &CTARNTask::sharedStackId, "CFG_SSTKID", "shared_stack_id"},
        {"useSharedStack", &CTARNTask::useSharedStack, "CFG_USESSTK", nullptr},
        {"usePriv", &CTARNTask::usePriv, "CFG_TSK_USEPRIV", "use_priv"},
        {"privSection", &CTARNTask::privSection, "CFG_TSK_PRIVSEC", "priv_section"},
    });
    return fields;
  }
  // The "name" element holds the entry, not the base field called name.
  static void SaveElementForm(const CTARNTask& task, pt::ptree& node) {
    node.put("name", task.entry);
    node.put("priority", std::to_string(task.priority));
    node.put("extended_info", task.extendedInfo);
    node.put("local_stack_size", std::to_string(task.stackSize));
    // Two fields share one number: 1 in the first and 2 in the second are written as 3.
    node.put("attribute", std::to_string(task.attrBit0 | task.attrBits12));
    node.put("shared_stack.use", FlagText(task.useSharedStack));
    // The ID is written here even when the shared stack is off; the extra tag in the table is what
    // brings it back in that case.
    node.put("shared_stack.id", task.sharedStackId);
  }
};

// The element form covers all three of the semaphore's own fields, so the table gives them no
// extra tags.
template <>
struct KernelTraits<CTARNSemaphore> {
  static constexpr const char* kTag = "Semaphore";
  static constexpr const char* kCountKey = "CFG_SEM_COUNT";
  static constexpr const char* kIdKey = "CFG_SEMID";
  static const std::vector<Field<CTARNSemaphore>>& Fields() {
    static const auto fields = WithBase<CTARNSemaphore>({
        {"initialCount", &CTARNSemaphore::initialCount, "CFG_ISEMCNT", nullptr},
        {"maxCount", &CTARNSemaphore::maxCount, "CFG_MAXSEM", nullptr},
        {"attribute", &CTARNSemaphore::attribute, "CFG_SEMATR", nullptr},
    });
    return fields;
  }
  static void SaveElementForm(const CTARNSemaphore& semaphore, pt::ptree& node) {
    // A dot in the path makes nested elements: "initial" inside "counter", with "limit" beside it.
    node.put("counter.initial", std::to_string(semaphore.initialCount));
    node.put("counter.limit", std::to_string(semaphore.maxCount));
    node.put("attribute", std::to_string(semaphore.attribute));
  }
};

// Both of the event flag's own fields have a key and a place in the element form.
template <>
struct KernelTraits<CTARNEventFlag> {
  static constexpr const char* kTag = "EventFlag";
  static constexpr const char* kCountKey = "CFG_FLG_COUNT";
  static constexpr const char* kIdKey = "CFG_FLGID";
  static const std::vector<Field<CTARNEventFlag>>& Fields() {
    static const auto fields = WithBase<CTARNEventFlag>({
        {"attribute", &CTARNEventFlag::attribute, "CFG_FLGATR", nullptr},
        {"initialPattern", &CTARNEventFlag::initialPattern, "CFG_IFLGPTN", nullptr},
    });
    return fields;
  }
  static void SaveElementForm(const CTARNEventFlag& flag, pt::ptree& node) {
    node.put("pattern", std::to_string(flag.initialPattern));
    node.put("attribute", std::to_string(flag.attribute));
  }
};

// The element form holds just the attribute. The two extra fields are kept by their tags and,
// having no keys, cannot be changed through Set.
template <>
struct KernelTraits<CTARNMailbox> {
  static constexpr const char* kTag = "Mailbox";
  static constexpr const char* kCountKey = "CFG_MBX_COUNT";
  static constexpr const char* kIdKey = "CFG_MBXID";
  static const std::vector<Field<CTARNMailbox>>& Fields() {
    static const auto fields = WithBase<CTARNMailbox>({
        {"attribute", &CTARNMailbox::attribute, "CFG_MBXATR", nullptr},
        {"extra1", &CTARNMailbox::extra1, nullptr, "extra1"},
        {"extra2", &CTARNMailbox::extra2, nullptr, "extra2"},
    });
    return fields;
  }
  static void SaveElementForm(const CTARNMailbox& mailbox, pt::ptree& node) {
    node.put("attribute", std::to_string(mailbox.attribute));
  }
};

// Four fields lie outside the element form and are kept by tags. Two of them, `direct` and `exp`,
// also have keys and can be set.
template <>
struct KernelTraits<CTARNFixedMemPool> {
  static constexpr const char* kTag = "FixedMemPool";
  static constexpr const char* kCountKey = "CFG_MPF_COUNT";
  static constexpr const char* kIdKey = "CFG_MPFID";
  static const std::vector<Field<CTARNFixedMemPool>>& Fields() {
    static const auto fields = WithBase<CTARNFixedMemPool>({
        {"attribute", &CTARNFixedMemPool::attribute, "CFG_MPFATR", nullptr},
        {"blockCount", &CTARNFixedMemPool::blockCount, "CFG_BLKCNT", nullptr},
        {"blockSize", &CTARNFixedMemPool::blockSize, "CFG_BLKSZ", nullptr},
        {"extraValue", &CTARNFixedMemPool::extraValue, nullptr, "extra_value"},
        {"direct", &CTARNFixedMemPool::direct, "CFG_MPFDIRECT", "direct"},
        {"extraText", &CTARNFixedMemPool::extraText, nullptr, "extra_text"},
        {"exp", &CTARNFixedMemPool::exp, "CFG_MPFEXP", "exp"},
    });
    return fields;
  }
  static void SaveElementForm(const CTARNFixedMemPool& pool, pt::ptree& node) {
    node.put("block.count", std::to_string(pool.blockCount));
    node.put("block.size", std::to_string(pool.blockSize));
    node.put("attribute", std::to_string(pool.attribute));
  }
};

// The user attribute is the one field of its own that the element form lacks.
template <>
struct KernelTraits<CTARNCyclicHandler> {
  static constexpr const char* kTag = "CyclicHandler";
  static constexpr const char* kCountKey = "CFG_CYC_COUNT";
  static constexpr const char* kIdKey = "CFG_CYCID";
  static const std::vector<Field<CTARNCyclicHandler>>& Fields() {
    static const auto fields = WithBase<CTARNCyclicHandler>({
        {"attribute", &CTARNCyclicHandler::attribute, "CFG_CYCATR", nullptr},
        {"userAttribute", &CTARNCyclicHandler::userAttribute, "CFG_CYCATR_USR", "user_attribute"},
        {"extendedInfo", &CTARNCyclicHandler::extendedInfo, "CFG_CYCEXINF", nullptr},
        {"handler", &CTARNCyclicHandler::handler, "CFG_CYCHDR", nullptr},
        {"cycleTime", &CTARNCyclicHandler::cycleTime, "CFG_CYCTIM", nullptr},
        {"phase", &CTARNCyclicHandler::phase, "CFG_CYCPHS", nullptr},
    });
    return fields;
  }
  static void SaveElementForm(const CTARNCyclicHandler& handler, pt::ptree& node) {
    // As with a task, the "name" element holds the function's name from `handler`, not the base
    // field.
    node.put("name", handler.handler);
    node.put("extended_info", handler.extendedInfo);
    node.put("cycle", std::to_string(handler.cycleTime));
    node.put("phase", std::to_string(handler.phase));
    node.put("attribute", std::to_string(handler.attribute));
  }
};

// The spelling must match exactly. On any other text `flag` keeps its value, which SetFieldText
// relies on.
bool ParseFlag(const std::string& text, bool& flag) {
  if (text == "1" || text == "true")
    flag = true;
  else if (text == "0" || text == "false")
    flag = false;
  else
    return false;
  return true;
}

// Field access by the member's type.
template <class T>
std::string FieldText(const T& object, const Member<T>& member) {
  // The lambda is compiled once for each type in Member. The choice has to be made at compile
  // time, since to_string would not compile for a text.
  return std::visit(
      [&](auto pointer) -> std::string {
        using Value = std::decay_t<decltype(object.*pointer)>;
        if constexpr (std::is_same_v<Value, std::string>)
          return object.*pointer;
        else if constexpr (std::is_same_v<Value, bool>)
          return FlagText(object.*pointer);
        else
          return std::to_string(object.*pointer);
      },
      member);
}

// Unlike FieldText, this keeps numbers as numbers, and a flag becomes 1 or 0.
template <class T>
KernelValue FieldValue(const T& object, const Member<T>& member) {
  KernelValue value;
  std::visit(
      [&](auto pointer) {
        using Value = std::decay_t<decltype(object.*pointer)>;
        if constexpr (std::is_same_v<Value, std::string>) {
          value.isText = true;
          value.text = object.*pointer;
        } else {
          value.number = static_cast<uint32_t>(object.*pointer);
        }
      },
      member);
  return value;
}

// False, leaving the field, when the text is not a value of its type.
template <class T>
bool SetFieldText(T& object, const Member<T>& member, const std::string& text) {
  // Any text fits a text field, the empty one too, so a refusal can come from flags and numbers
  // alone.
  return std::visit(
      [&](auto pointer) {
        using Value = std::decay_t<decltype(object.*pointer)>;
        if constexpr (std::is_same_v<Value, std::string>) {
          object.*pointer = text;
          return true;
        } else if constexpr (std::is_same_v<Value, bool>) {
          return ParseFlag(text, object.*pointer);
        } else {
          return ParseUint32(text, object.*pointer);
        }
      },
      member);
}

template <class T>
const char* TypeName(const Member<T>& member) {
  // The order follows Member's types: index 0 is the text, 1 the number, 2 the flag.
  static const char* const names[] = {"a text", "a decimal number", "0, 1, true or false"};
  return names[member.index()];
}

// Puts one description type behind the KernelObject interface, so callers handle all six kinds
// alike. What differs between kinds comes from KernelTraits.
template <class T>
class KernelObjectOf final : public KernelObject {
public:
  using Traits = KernelTraits<T>;

  KernelObjectOf(uint16_t core, const T& description) : KernelObject(core), description_(description) {}

  uint16_t Kind() const override { return T::kKind; }
  const std::string& Id() const override { return description_.id; }

  std::vector<std::pair<std::string, std::string>> Fields(Naming naming) const override {
    std::vector<std::pair<std::string, std::string>> fields;
    fields.reserve(Traits::Fields().size());
    // A field without a key falls back to its name even when keys are asked for: a task then lists
    // "CFG_ITSKPRI" for its priority but "attrBit0" under that name.
    for (const Field<T>& field : Traits::Fields())
      fields.emplace_back(naming == Naming::kKey && field.key ? field.key : field.name,
                          FieldText(description_, field.member));
    return fields;
  }

  bool Value(const std::string& key, KernelValue& value) const override {
    // The ID is answered first because its row in the table has no key and FieldOfKey would not
    // find it.
    if (key == Traits::kIdKey) {
      value.isText = true;
      value.text = description_.id;
      return true;
    }
    const Field<T>* field = FieldOfKey(key);
    if (field) value = FieldValue(description_, field->member);
    // For a key of another kind, or a count key, the result is false and `value` is untouched.
    return field != nullptr;
  }

  // Both errors are thrown before the description changes, so a refused setting leaves the object
  // as it was. The ID's key is refused too, since no row carries it.
  void Set(const std::string& key, const std::string& text) override {
    const Field<T>* field = FieldOfKey(key);
    if (!field)
      throw HostError(std::string("a ") + Traits::kTag + " has no key '" + key + "'; its keys are" + KeyList());
    // The copy serves to test the text against the field's type and is then dropped; the change
    // itself is made by the Load at the end.
    T checked = description_;
    if (!SetFieldText(checked, field->member, text))
      throw HostError(key + " takes " + TypeName(field->member) + ", not '" + text + "'");
    // The description's own reader applies the key, masks included.
    pt::ptree node;
    // The node carries the present attributes and ID along with the one changed key, because Load
    // gets everything it reads from this node.
    description_.SaveAttributes(node);
    node.put(std::string("<xmlattr>.") + Traits::kIdKey, description_.id);
    node.put(key, text);
    description_.Load(node, false);
  }

  void Save(pt::ptree& parent) const override {
    // push_back adds a new element each time, where put would overwrite an earlier object with the
    // same tag.
    pt::ptree& node = parent.push_back({Traits::kTag, pt::ptree()})->second;
    node.put("<xmlattr>.id", description_.id);
    // The core belongs to the host's object and not to the description, so it is written here and
    // read back by ReadCore.
    node.put("<xmlattr>.core", std::to_string(Core()));
    description_.SaveAttributes(node);
    Traits::SaveElementForm(description_, node);
    for (const Field<T>& field : Traits::Fields()) {
      // Load looks for the same tag, so what is written here must be text that SetFieldText
      // accepts.
      if (field.extraTag) node.put(field.extraTag, FieldText(description_, field.member));
    }
  }

  // The element form, then what it lacks: the base attributes and the extras.
  static std::unique_ptr<KernelObject> Load(uint16_t core, const pt::ptree& node) {
    T description;
    // A null result means the description refused the element; a core that is no number throws
    // earlier, in ReadCore.
    if (!description.Load(node, true)) return nullptr;
    // The qualified name calls the base class's reader, so the kind's own fields, just read from
    // the element form, are not read a second time.
    description.CTARNKernelObjBase::Load(node, false);
    for (const Field<T>& field : Traits::Fields()) {
      if (!field.extraTag) continue;
      // A missing tag, or a text that does not fit the field's type, leaves the field as the reads
      // above set it.
      if (auto text = node.get_optional<std::string>(field.extraTag)) SetFieldText(description, field.member, *text);
    }
    return std::make_unique<KernelObjectOf<T>>(core, description);
  }

  // Static, so that KernelKindOfKey can search a kind's table without an object. The null test
  // must come first, as a std::string cannot be compared with a null pointer.
  static const Field<T>* FieldOfKey(const std::string& key) {
    for (const Field<T>& field : Traits::Fields()) {
      if (field.key && key == field.key) return &field;
    }
    return nullptr;
  }

private:
  // Each key brings its own leading space, which also parts the list from the words "its keys are"
  // before it.
  static std::string KeyList() {
    std::string keys;
    for (const Field<T>& field : Traits::Fields()) {
      if (field.key) keys += std::string(" ") + field.key;
    }
    return keys;
  }

  // The object's own copy, so the caller's description may go once the object is made.
  T description_;
};

// Holds types and no data. A new kind must be added to AllKinds, needs its own KernelTraits, and
// belongs in the list of known names in LoadKernelObject's error.
template <class... Kinds>
struct KindList {};
using AllKinds =
    KindList<CTARNTask, CTARNSemaphore, CTARNEventFlag, CTARNMailbox, CTARNFixedMemPool, CTARNCyclicHandler>;

// Calls `visit` with a null pointer of each kind until it answers true.
template <class Visit, class... Kinds>
bool ForEachKind(KindList<Kinds...>, Visit&& visit) {
  // The kinds are tried from left to right and the first true ends the search; false means that
  // none matched. The null pointer just carries the type and must not be dereferenced.
  return (visit(static_cast<Kinds*>(nullptr)) || ...);
}

// A missing attribute means core 0. A text such as "70000" is outside 16 bits and throws instead
// of being cut down.
uint16_t ReadCore(const pt::ptree& node) {
  const std::string text = node.get<std::string>("<xmlattr>.core", "0");
  uint16_t core = 0;
  if (!ParseDecimalAs(text, 0, 0xFFFF, core))
    throw HostError("kernel object core '" + text + "' is not a number from 0 to 65535");
  return core;
}

}  // namespace

// The result is null for a null description and for a kind that is not in the list.
std::unique_ptr<KernelObject> CopyKernelObject(uint16_t kind, uint16_t core, const void* description) {
  std::unique_ptr<KernelObject> object;
  if (!description) return object;
  ForEachKind(AllKinds(), [&](auto* kindTag) {
    using T = std::remove_pointer_t<decltype(kindTag)>;
    if (T::kKind != kind) return false;
    // The cast trusts `kind`: a void pointer says nothing of its type, so the caller must pass the
    // number that belongs to the description.
    object = std::make_unique<KernelObjectOf<T>>(core, *static_cast<const T*>(description));
    return true;
  });
  return object;
}

// There are three outcomes: an object, a null pointer when the tag is known but its description
// refuses the element, and HostError for an unknown tag or a bad core.
std::unique_ptr<KernelObject> LoadKernelObject(const std::string& tag, const pt::ptree& node) {
  std::unique_ptr<KernelObject> object;
  const bool known = ForEachKind(AllKinds(), [&](auto* kindTag) {
    using T = std::remove_pointer_t<decltype(kindTag)>;
    if (tag != KernelTraits<T>::kTag) return false;
    object = KernelObjectOf<T>::Load(ReadCore(node), node);
    // The tag was recognised even if Load gave null, so the search ends here and the error for an
    // unknown tag is not thrown.
    return true;
  });
  if (!known)
    throw HostError("unknown kernel object '" + tag +
                    "' (known: Task, Semaphore, EventFlag, Mailbox, FixedMemPool, CyclicHandler)");
  return object;
}

// "CFG_SEM_COUNT" gives the semaphore's kind with `isCount` true, "CFG_MAXSEM" the same kind with
// it false. When no kind has the key, both outputs keep their values.
bool KernelKindOfKey(const std::string& key, uint16_t& kind, bool& isCount) {
  return ForEachKind(AllKinds(), [&](auto* kindTag) {
    using T = std::remove_pointer_t<decltype(kindTag)>;
    // The count and ID keys are compared apart because they are not in the field table that
    // FieldOfKey searches.
    if (key != KernelTraits<T>::kCountKey && key != KernelTraits<T>::kIdKey && !KernelObjectOf<T>::FieldOfKey(key))
      return false;
    kind = T::kKind;
    isCount = key == KernelTraits<T>::kCountKey;
    return true;
  });
}
