#pragma once

#include "engine/services/file_system.h"
#include "game/progression/player_profile.h"
#include "tests/engine/services/simulated_disk.h"

namespace testing_support {

// A new player's profile, kept on a disk in memory for as long as it lives.
class FreshProfile {
 public:
  FreshProfile() {
    Profile::PlayerProfile::UseFileSystem(disk_);
    Profile::PlayerProfile::Init();
  }
  ~FreshProfile() { Profile::PlayerProfile::UseFileSystem(engine::services::RealFileSystem()); }
  FreshProfile(const FreshProfile&) = delete;
  FreshProfile& operator=(const FreshProfile&) = delete;

 private:
  testing_disk::SimulatedDisk disk_;
};

}  // namespace testing_support
