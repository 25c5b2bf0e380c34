#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spellpath {

// The options in a page's address (`?seed=7&autoplay&frames=600`) as the command line's words
// (`--seed 7 --autoplay --frames 600`), so that the browser's options are read and checked as
// the desktop's are. Each part is `name` or `name=value`; %XX escapes and '+' (a space) are
// decoded; empty parts are skipped. The leading '?' is optional.
std::vector<std::string> ArgumentsFromQuery(std::string_view query);

// The command line's options that have no use in a browser page, each with the reason; empty
// when `argument` (one word, `--name`) is fine there.
std::string RefusedInThePage(std::string_view argument);

}  // namespace spellpath
