#include "apps/spellpath/page_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/spellpath/options.h"

namespace {

using spellpath::ArgumentsFromQuery;
using Words = std::vector<std::string>;

TEST(PageAddress, QueriesBecomeTheCommandLinesWords) {
  const struct {
    const char* query;
    Words words;
  } cases[] = {
      {"?seed=7&autoplay&frames=600", {"--seed", "7", "--autoplay", "--frames", "600"}},
      {"seed=7", {"--seed", "7"}},
      {"", {}},
      {"?", {}},
      {"?&&trace&", {"--trace"}},
      {"?hands=Ice%48and%2cFire+Hand", {"--hands", "IceHand,Fire Hand"}},
      // A '%' that starts no escape stays as it is.
      {"?seed=5%&x=%zz%4", {"--seed", "5%", "--x", "%zz%4"}},
      {"?frames=", {"--frames", ""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArgumentsFromQuery(c.query), c.words) << c.query;
}

TEST(PageAddress, BadValuesAreRefusedAsOnTheCommandLine) {
  for (const char* query : {"?frames=ten", "?seed=-1", "?frames", "?levels=2&frames=9", "?nope"}) {
    const spellpath::ParsedOptions parsed = spellpath::ParseOptions(ArgumentsFromQuery(query));
    EXPECT_FALSE(parsed.options) << query;
    EXPECT_FALSE(parsed.error.empty()) << query;
  }
  const auto good = spellpath::ParseOptions(ArgumentsFromQuery("?seed=7&autoplay&frames=3600"));
  ASSERT_TRUE(good.options) << good.error;
  EXPECT_EQ(good.options->seed, 7u);
  EXPECT_TRUE(good.options->autoplay);
  EXPECT_EQ(good.options->frames, 3600);
}

TEST(PageAddress, TheDesktopsOwnOptionsAreRefusedInThePageWithTheReason) {
  for (const char* refused :
       {"--headless", "--window", "--fullscreen", "--no-splash", "--screenshot", "--data-dir"}) {
    const std::string reason = spellpath::RefusedInThePage(refused);
    EXPECT_EQ(reason.rfind(std::string(refused) + " has no use in the browser (", 0), 0u) << reason;
  }
  for (const char* fine : {"--seed", "--autoplay", "--frames", "--trace", "--hands", "7"})
    EXPECT_EQ(spellpath::RefusedInThePage(fine), "") << fine;
}

}  // namespace
