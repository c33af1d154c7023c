// oruhost ui on Linux: the page's server, the host on this thread, and
// Ctrl+C (or SIGTERM) to end: the first asks to quit as the page's Exit
// does, a second ends at once.
#include "oruhost/ui/UiJob.h"

#include <signal.h>

#include <atomic>
#include <thread>

#include "oruhost/host/HostError.h"
#include "oruhost/cli/Session.h"
#include "oruhost/ui/UiBridge.h"
#include "oruhost/ui/UiServer.h"

namespace {

// The signals that end the page, taken by one thread that waits for them:
// blocked here, before any thread starts, so every thread inherits the mask.
class EndSignals {
public:
  EndSignals() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, &saved_);
  }
  ~EndSignals() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  void Wait() const {
    int signal = 0;
    sigwait(&signals_, &signal);
  }
  // Ends a Wait on that thread.
  void Wake(std::thread& waiting) const { pthread_kill(waiting.native_handle(), SIGTERM); }

private:
  sigset_t signals_;
  sigset_t saved_;
};

}  // namespace

int RunUi(const HostOptions& options, const std::string& project, unsigned short port, const LineSink& print,
          const LineSink& errors) {
  const EndSignals signals;
  UiBridge bridge(options, project);
  try {
    UiServer server(bridge, port);
    print("ui " + server.Url());
    std::atomic<bool> ended(false);
    std::thread ending([&] {
      signals.Wait();
      if (ended) return;
      if (bridge.View().modified)
        errors("oruhost: the page asks what to do with the changes not saved; Ctrl+C again quits without saving");
      bridge.Quit();
      signals.Wait();
      bridge.Stop();
    });
    const int status = bridge.RunHost();
    ended = true;
    signals.Wake(ending);
    ending.join();
    server.Stop();
    return status;
  } catch (const HostError& error) {
    errors("oruhost: " + std::string(error.what()));
    return kSessionError;
  }
}
