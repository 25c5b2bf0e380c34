#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace spellpath_tool {

struct ValidationResult {
  int files = 0;
  engine::assets::LoadReport report;
  // Content that works but is likely a mistake; printed, but the content still passes.
  engine::assets::LoadReport warnings;
};

// Loads every scene (under scenes/), template and configuration asset (every other .json file)
// under `root`, as the game would, and collects every problem of every file.
ValidationResult ValidateContent(const std::filesystem::path& root);

// `validate [DIR]`: DIR defaults to the game's own content. Prints each problem, each warning
// (after "warning: ") and a summary;
// returns 0 if there were none, 1 if there were, 2 for a wrong command line.
int RunValidateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace spellpath_tool
