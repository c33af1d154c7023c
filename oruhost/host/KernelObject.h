// The host's copy of one kernel-object description: what it prints, the
// keys it answers and changes, and its element in the project file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/property_tree/ptree.hpp>

struct KernelValue {
  bool isText = false;
  uint32_t number = 0;  // numbers, and flags as 0 or 1
  std::string text;
};

class KernelObject {
public:
  explicit KernelObject(uint16_t core) : core_(core) {}
  virtual ~KernelObject() = default;

  uint16_t Core() const { return core_; }
  virtual uint16_t Kind() const = 0;
  virtual const std::string& Id() const = 0;
  // Every field of the description in declaration order: name, value. By
  // key, a field that `Set` takes is named by its key (CFG_ITSKPRI, ...).
  enum class Naming { kField, kKey };
  virtual std::vector<std::pair<std::string, std::string>> Fields(Naming naming = Naming::kField) const = 0;
  // The value of a key such as CFG_ITSKPRI; false when the kind has none.
  virtual bool Value(const std::string& key, KernelValue& value) const = 0;
  // Sets a key as the host's kernel settings would; throws HostError for a
  // key the kind does not have or a value it cannot take.
  virtual void Set(const std::string& key, const std::string& value) = 0;
  // Appends the object's project-file element to `parent`.
  virtual void Save(boost::property_tree::ptree& parent) const = 0;

private:
  uint16_t core_;
};

// A copy of the description of this kind code at `description` (as the
// plug-in hands it over), or null for a kind the host does not know.
std::unique_ptr<KernelObject> CopyKernelObject(uint16_t kind, uint16_t core, const void* description);

// The object a project-file element describes; null for an element that is
// marked as used by the network, a device or the system. Throws HostError
// for an unknown tag or a bad core.
std::unique_ptr<KernelObject> LoadKernelObject(const std::string& tag, const boost::property_tree::ptree& node);

// The kind that has this key: its count (CFG_TSK_COUNT, ...), its IDs by
// index (CFG_TSKID, ...) or a field (CFG_ITSKPRI, ...).
bool KernelKindOfKey(const std::string& key, uint16_t& kind, bool& isCount);
