// What the person's window shows of the host beside the form: the kernel
// objects, and whether the project has changed since it was last saved.
#pragma once

#include <string>
#include <vector>

class Host;

struct UiKernelField {
  std::string name;  // the key `kernel set` takes, else the field's name
  std::string value;
  bool settable;  // named by its key
};

struct UiKernelObject {
  unsigned kind;
  unsigned core;
  std::string id;
  std::vector<UiKernelField> fields;
};

// The host's kernel objects, in its order.
std::vector<UiKernelObject> KernelRows(Host& host);

// What a save keeps, to compare with the same at the last save: the form's
// window tree as `dump` prints it (without the focus and the places, which a
// save does not keep) and every kernel object's fields.
std::string Fingerprint(const std::vector<std::string>& dump, const std::vector<UiKernelObject>& kernel);

// The IDs of the up-down controls in a dump ("  ID CLASS ...").
std::vector<int> UpDownIds(const std::vector<std::string>& dump);
