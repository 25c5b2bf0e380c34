/*
 * Hands the command line to the profile or validate command, without the command's name, and
 * returns its result as the exit code. A leading --data-dir is applied and removed first, so that
 * the override is in place before a command runs. Anything else prints the usage and returns 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "apps/tools/profile_command.h"
#include "apps/tools/validate_command.h"
#include "engine/services/data_folder.h"

// spellpath-tool: developer commands on the game's files.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--data-dir") {
    engine::services::DataFolder::Override(args[1]);
    args.erase(args.begin(), args.begin() + 2);
  }
  if (!args.empty() && args[0] == "profile") {
    return spellpath_tool::RunProfileCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "validate") {
    return spellpath_tool::RunValidateCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  std::cerr << "usage: spellpath-tool [--data-dir DIR] profile dump [FILE]\n"
               "       spellpath-tool [--data-dir DIR] profile write [OUT] PROFILE.json\n"
               "       spellpath-tool validate [DIR]\n";
  return 2;
}
