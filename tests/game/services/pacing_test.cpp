#include <gtest/gtest.h>

#include "game/services/ad_service_settings.h"
#include "game/services/interstitial_pacing.h"

namespace {

using Services::InterstitialBlocked;
using Services::InterstitialMoment;

struct PacingCase {
  const char* name;
  InterstitialMoment moment;
  const char* blockedBy;  // null: shown
};

TEST(InterstitialPacing, EveryLimitOfTheDefaultsHoldsOneBack) {
  // 30 s grace time, 2 grace levels, 45 s between interstitials, 30 s after a rewarded video.
  const Services::RemoteConfigValues pacing = Services::AdServiceSettings().Defaults();
  const PacingCase cases[] = {
      {"all passed, none shown yet", {30.0, 2, {}, {}, false}, nullptr},
      {"all passed, both cooldowns over", {500.0, 9, 45.0, 30.0, false}, nullptr},
      {"in the grace time", {29.9, 5, {}, {}, false}, "the grace time since start"},
      {"too few levels", {100.0, 1, {}, {}, false}, "the grace levels"},
      {"right after an interstitial",
       {100.0, 5, 44.9, {}, false},
       "the cooldown between interstitials"},
      {"right after a video", {100.0, 5, 90.0, 29.9, false}, "the cooldown after a rewarded video"},
      {"while an ad shows", {100.0, 5, {}, {}, true}, "an ad is showing"},
  };
  for (const PacingCase& c : cases) {
    const auto blocked = InterstitialBlocked(pacing, c.moment);
    if (c.blockedBy == nullptr) {
      EXPECT_FALSE(blocked) << c.name << ": held back by " << *blocked;
    } else {
      EXPECT_EQ(blocked.value_or("shown"), c.blockedBy) << c.name;
    }
  }
}

}  // namespace
