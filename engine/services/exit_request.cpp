#include "engine/services/exit_request.h"

#include <csignal>

namespace engine::services {

namespace {

// The type that a signal handler may portably write.
volatile std::sig_atomic_t exitRequested = 0;

extern "C" void OnExitSignal(int) {
  exitRequested = 1;
}

}  // namespace

void ExitRequest::InstallSignalHandlers() {
  std::signal(SIGTERM, OnExitSignal);
  std::signal(SIGINT, OnExitSignal);
  // A closed terminal: the player is gone, so the game ends as it does when asked to.
  std::signal(SIGHUP, OnExitSignal);
}

bool ExitRequest::Requested() {
  return exitRequested != 0;
}

void ExitRequest::Request() {
  exitRequested = 1;
}

void ExitRequest::Clear() {
  exitRequested = 0;
}

}  // namespace engine::services
