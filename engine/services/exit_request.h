#pragma once

namespace engine::services {

// SIGTERM, SIGINT and SIGHUP ask the game to stop; the main loop polls the request between frames
// and ends in the orderly way (raising the pause notification), instead of dying mid-frame.
class ExitRequest {
 public:
  // Installs the handlers; a second call changes nothing.
  static void InstallSignalHandlers();
  static bool Requested();
  static void Request();
  static void Clear();
};

}  // namespace engine::services
