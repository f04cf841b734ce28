#include "app/QuitSignals.h"

namespace wp::app {

namespace {

volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int /*signal*/) {
  quitSignal = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
  quitSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &oldInt_);
  sigaction(SIGTERM, &action, &oldTerm_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &oldInt_, nullptr);
  sigaction(SIGTERM, &oldTerm_, nullptr);
}

bool QuitSignals::Caught() {
  return quitSignal != 0;
}

}  // namespace wp::app
