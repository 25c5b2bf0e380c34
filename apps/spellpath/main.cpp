#include <cstdio>
#include <string>
#include <vector>

#include "apps/spellpath/headless_run.h"
#include "apps/spellpath/options.h"
#include "engine/services/data_folder.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const spellpath::ParsedOptions parsed = spellpath::ParseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "spellpath: %s\n%s", parsed.error.c_str(), spellpath::Usage().c_str());
    return 2;
  }
  const spellpath::Options& options = *parsed.options;
  if (options.dataDir) engine::services::DataFolder::Override(*options.dataDir);
  if (options.showHelp) {
    std::fputs(spellpath::Usage().c_str(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::printf("spellpath %s\n", SPELLPATH_VERSION);
    return 0;
  }
  if (!options.headless) {
    std::printf("spellpath: the game has no window yet; running the headless demo instead.\n");
  }
  return spellpath::RunHeadless(options);
}
