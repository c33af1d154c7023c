// The kernel objects' rows and the project's fingerprint.
#include "oruhost/ui/UiProjectView.h"

#include <sstream>

#include "oruhost/host/Host.h"
#include "windows.h"
#include "commctrl.h"

// Reads the fields of each object twice, under two namings, and pairs them by index, so both lists
// must have the same length and order.
std::vector<UiKernelObject> KernelRows(Host& host) {
  std::vector<UiKernelObject> rows;
  for (const KernelObject* object : host.State().kernel.All()) {
    UiKernelObject row{object->Kind(), object->Core(), object->Id(), {}};
    const auto byKey = object->Fields(KernelObject::Naming::kKey);
    const auto byName = object->Fields(KernelObject::Naming::kField);
    // The row shows the key and its value. A field counts as settable when its key differs from
    // its name in the other list; where the two are equal it is read-only on the page.
    for (size_t i = 0; i < byKey.size(); ++i)
      row.fields.push_back({byKey[i].first, byKey[i].second, byKey[i].first != byName[i].first});
    rows.push_back(std::move(row));
  }
  return rows;
}

// Reduces the form and the kernel objects to one string, leaving out what changes without an edit.
// Order matters: the same objects listed in another order give another fingerprint.
std::string Fingerprint(const std::vector<std::string>& dump, const std::vector<UiKernelObject>& kernel) {
  std::string fingerprint;
  for (std::string line : dump) {
    // Everything from the last rect= on is cut, so a moved control is no change, and then the
    // focus mark goes: 5 Edit focus rect=0,0,9,9 becomes 5 Edit. The line is a copy, so the
    // caller's dump stays whole.
    const size_t rect = line.rfind(" rect=");
    if (rect != std::string::npos) line.erase(rect);
    const size_t focus = line.find(" focus");
    if (focus != std::string::npos) line.erase(focus, 6);
    fingerprint += line + "\n";
  }
  for (const UiKernelObject& object : kernel) {
    fingerprint += std::to_string(object.kind) + " " + std::to_string(object.core) + " " + object.id;
    // The settable flag is left out; only names and values count.
    for (const UiKernelField& field : object.fields) fingerprint += " " + field.name + "=" + field.value;
    fingerprint += "\n";
  }
  return fingerprint;
}

// The ids let the page send /spin instead of /click for these controls.
std::vector<int> UpDownIds(const std::vector<std::string>& dump) {
  std::vector<int> ids;
  for (const std::string& line : dump) {
    std::istringstream words(line);
    int id = 0;
    std::string className;
    // A line counts only if it starts with a number followed by exactly the up-down class name;
    // lines that do not parse are passed over.
    if (words >> id >> className && className == UPDOWN_CLASSA) ids.push_back(id);
  }
  return ids;
}
