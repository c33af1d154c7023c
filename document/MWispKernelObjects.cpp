// The middleware's kernel objects: registration with the host and the checks
// of what the user changed there.
#include <string>
#include <vector>

#include "document/HostQuery.h"
#include "document/MWispDocument.h"
#include "document/NoThrow.h"
#include "document/OutputLines.h"
#include "resources/resource.h"
#include "support/PluginServices.h"
#include "support/ResourceString.h"
#include "support/TARNpModuleResource.h"
#include "velm/TARNVelmBLEGeneral.h"

namespace {

// Announces the middleware's kernel objects to the host, or withdraws them, and later queries the
// host to see whether the user's edits still fit. Registration sends the lists held by the General
// settings category. The checks ask for a count and then go through the rows by index, so they
// judge what the host reports now, not what was registered. Check gathers the failures of the
// priority and pool checks and sends them as output lines.
const char* const kBleTasks[] = {"ID_BLE_CTL_TSK", "ID_BLE_SDIO_TSK", "ID_BLE_SM_TSK"};
const char kControlTask[] = "ID_BLE_CTL_TSK";
const char kEventPool[] = "ID_BLE_EVT_MPF";
const int32_t kPoolDirect = 1;
const int32_t kPoolBlockSize = 600;
const int32_t kPoolAttribute = 0;
// A lower bound, unlike the three pool values above, which must match exactly: 6 blocks pass, 5
// fail.
const int32_t kLeastBlockCount = 6;

bool IsBleTask(const std::string& id) {
  for (const char* task : kBleTasks)
    if (id == task) return true;
  return false;
}

// wParam: the core in the high 16 bits, the kind code in the low 16.
template <class Description>
void SendEach(PluginServices& services, UINT message, int32_t core, const std::vector<Description>& list) {
  // The host gets the address of the element inside the list itself, so the list must not change
  // during the sends.
  for (const Description& description : list)
    services.SendToHost(message, MAKEWPARAM(Description::kKind, core), reinterpret_cast<LPARAM>(&description));
}

// An integer the host must report as exactly `expected`.
bool HostReports(const HostQuery& host, const char* key, int32_t index, int32_t expected) {
  int32_t value = 0;
  // The answer is tested too, because `value` starts at 0: an unanswered query would otherwise
  // pass wherever 0 is expected, as for kPoolAttribute.
  return host.AskInteger(key, index, value) != 0 && value == expected;
}

}  // namespace

void CMWispDocument::RegisterKernelObjects(bool add, int32_t core) {
  CallNoThrow([&] {
    PluginServices* services = GetPluginServices();
    VELM::CTARNVelmElement* element = settings.FindChild("General");
    VELM::CTARNVelmCategory* category = element ? element->AsCategory() : nullptr;
    // A missing General element arrives here as null, and the cast also gives null for a category
    // of another class, so the one test below covers both and nothing is sent.
    auto* general = dynamic_cast<VELM::CTARNVelmBLEGeneral*>(category);
    if (!services || !general) return;
    UINT message = add ? kMsgAddKernelObject : kMsgRemoveKernelObject;
    SendEach(*services, message, core, general->tasks);
    SendEach(*services, message, core, general->semaphores);
    SendEach(*services, message, core, general->eventFlags);
    SendEach(*services, message, core, general->mailboxes);
    SendEach(*services, message, core, general->fixedMemPools);
    SendEach(*services, message, core, general->cyclicHandlers);
  });
}

// With `configs.use` off the host is not asked and the answer is true. An exception gives false.
bool CMWispDocument::Check(OutputCallback callback) {
  return CallNoThrow(false, [&] {
    if (!configs.use) return true;
    std::vector<UINT> failed;
    if (!CheckTaskPriorities()) failed.push_back(IDS_TASK_PRIORITY_CHECK);
    // Stays 0 unless CheckEventPool gets as far as the block count, so a missing pool or a wrong
    // block size reports both pool messages, while a correct pool of 5 blocks reports only the
    // second.
    int32_t count = 0;
    if (!CheckEventPool(count)) failed.push_back(IDS_MEMPOOL_PARAMETER_CHECK);
    if (count < kLeastBlockCount) failed.push_back(IDS_MEMPOOL_BLOCK_COUNT_CHECK);
    std::vector<std::string> texts;
    CTARNpModuleResource resources;
    for (UINT id : failed) texts.push_back(LoadResourceString(id));
    resources.Restore();
    for (const std::string& text : texts) SendOutputLine(callback, kLineDetail, text);
    return texts.empty();
  });
}

bool CMWispDocument::CheckTaskPriorities() const {
  HostQuery host(kCategoryKernel, nullptr);
  int32_t count = 0;
  if (!host.AskInteger("CFG_TSK_COUNT", 0, count)) return false;
  std::vector<int32_t> priorities;
  HostText id;
  for (int32_t index = 0; index < count; ++index) {
    if (!host.AskText("CFG_TSKID", index, id) || !IsBleTask(id.Text())) continue;
    int32_t priority = 0;
    if (host.AskInteger("CFG_ITSKPRI", index, priority)) priorities.push_back(priority);
  }
  // The size test guards the indexing and also catches a task that is absent or listed twice.
  // Priorities 4, 4, 4 pass; 4, 4, 5 fail.
  return priorities.size() == 3 && priorities[0] == priorities[1] && priorities[1] == priorities[2];
}

bool CMWispDocument::CheckEventPool(int32_t& count) const {
  HostQuery host(kCategoryKernel, nullptr);
  int32_t pools = 0;
  if (!host.AskInteger("CFG_MPF_COUNT", 0, pools)) return false;
  HostText id;
  int32_t index = 0;
  while (index < pools && !(host.AskText("CFG_MPFID", index, id) && id.Text() == kEventPool)) ++index;
  if (index >= pools) return false;  // also a count below 0: no pool at all
  if (!HostReports(host, "CFG_MPFDIRECT", index, kPoolDirect) ||
      !HostReports(host, "CFG_BLKSZ", index, kPoolBlockSize) || !HostReports(host, "CFG_MPFATR", index, kPoolAttribute))
    return false;
  // Only whether the count was answered matters here; Check compares its size, so too few blocks
  // get a message of their own.
  return host.AskInteger("CFG_BLKCNT", index, count) == 1;
}

// `*result` is passed on only for a matching task, so the caller sets it beforehand to recognise
// that none was found.
void CMWispDocument::ReadTaskPriority(int32_t* result) const {
  HostQuery host(kCategoryKernel, nullptr);
  int32_t count = 0;
  if (!host.AskInteger("CFG_TSK_COUNT", 0, count)) return;
  HostText id;
  for (int32_t index = 0; index < count; ++index) {
    // Every task is visited: the last ID_BLE_CTL_TSK decides.
    if (host.AskText("CFG_TSKID", index, id) && id.Text() == kControlTask)
      host.AskInteger("CFG_ITSKPRI", index, *result);
  }
}
