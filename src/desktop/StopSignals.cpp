#include "desktop/StopSignals.h"

#include <semaphore.h>

#include <csignal>

namespace {

/// Posting to a semaphore is one of the few things that a signal handler may do.
sem_t signalled;

} // namespace

void StopSignals::intercept() {
    sem_init(&signalled, 0, 0);
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { sem_post(&signalled); });
    }
}

StopSignals::StopSignals(std::function<void()> onSignal)
    : listener([onSignal = std::move(onSignal)](const std::stop_token& finished) {
          while (!finished.stop_requested()) {
              if (sem_wait(&signalled) == 0 && !finished.stop_requested()) {
                  onSignal();
              }
          }
      }) {}

StopSignals::~StopSignals() {
    listener.request_stop();
    sem_post(&signalled);
}
