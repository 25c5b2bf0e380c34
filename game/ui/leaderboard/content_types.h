#pragma once

namespace UI::Leaderboard {

// Registers the leaderboard's configuration assets and components for scene data.
void RegisterContentTypes();

}  // namespace UI::Leaderboard
