#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Every input the fuzzer kept, and every reference profile, through the fuzz target again: what
// once crashed it stays a test.
TEST(ProfileReaderCorpus, ReplaysEverySavedInput) {
  int replayed = 0;
  for (const char* folder : {SPELLPATH_FUZZ_CORPUS, SPELLPATH_TEST_DATA "/profile"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().extension() == ".cs") continue;
      std::ifstream file(entry.path(), std::ios::binary);
      std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 8);
}

}  // namespace
