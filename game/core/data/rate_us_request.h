#pragma once

namespace Data::RateUs {

// Asks for the rate-us screen.
struct RateUsRequest {
  bool IsCalledFromSettings = false;
  bool ShouldTransitionToLobby = false;

  friend bool operator==(const RateUsRequest&, const RateUsRequest&) = default;
};

}  // namespace Data::RateUs
