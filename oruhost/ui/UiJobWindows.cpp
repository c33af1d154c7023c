// oruhost ui is not built for Windows yet.
#include "oruhost/ui/UiJob.h"

#include "oruhost/cli/Session.h"

int RunUi(const HostOptions&, const std::string&, unsigned short, const LineSink&, const LineSink& errors) {
  errors("oruhost: 'ui' is not built for Windows yet; drive the plug-in with a session or a job");
  return kUsageError;
}
