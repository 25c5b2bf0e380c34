#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace spellpath_tool {

// `profile dump [FILE]` and `profile write [OUT] PROFILE.json`; FILE and OUT default to the
// profile in the persistent data folder. Returns the exit code: 0, 1 when the file or the JSON
// is bad, 2 for a wrong command line.
int RunProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace spellpath_tool
