#include "game/services/ad_presenter.h"

namespace Services {

namespace {
struct OutcomeNames {
  RewardedOutcome outcome;
  std::string_view traced;
  std::string_view scripted;
};
constexpr OutcomeNames kNames[] = {
    {RewardedOutcome::Failed, "failed", "failed"},
    {RewardedOutcome::Closed, "closed", "closed"},
    {RewardedOutcome::RewardedThenClosed, "rewarded+closed", "rewarded"},
    {RewardedOutcome::ClosedThenRewarded, "closed+rewarded", "closed-rewarded"},
};
}  // namespace

std::string_view ToString(RewardedOutcome outcome) {
  for (const OutcomeNames& names : kNames) {
    if (names.outcome == outcome) return names.traced;
  }
  return "unknown";
}

std::optional<RewardedOutcome> ParseScriptedAnswer(std::string_view answer) {
  for (const OutcomeNames& names : kNames) {
    if (names.scripted == answer) return names.outcome;
  }
  return std::nullopt;
}

}  // namespace Services
