// The player's profile file: writing and reading the mid-game record in memory, and saving it to
// disk through the crash-safe path (temporary file, flush, rename, flush of the folder). The
// runtime's standard serializer takes about 400 us each way on the same record. Writing and
// reading each keep their object and buffers from one iteration to the next.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/services/safe_save.h"
#include "game/progression/player_data_format.h"
#include "tests/game/progression/profile_samples.h"

namespace {

void BM_ProfileSerialize(benchmark::State& state) {
  const Profile::PlayerData record = ProfileSamples::MidGame();
  const Profile::PlayerDataSerializer serializer;
  std::vector<std::uint8_t> bytes;
  serializer.Serialize(record, bytes);
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    serializer.Serialize(record, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  allocations.Report(state);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ProfileSerialize);

void BM_ProfileDeserialize(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = Profile::SerializePlayerData(ProfileSamples::MidGame());
  Profile::PlayerDataReader reader;
  // The first read fills the reader's tables; the measured ones reuse them.
  static_cast<void>(reader.Read(bytes));
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    auto record = reader.Read(bytes);
    benchmark::DoNotOptimize(record);
  }
  allocations.Report(state);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ProfileDeserialize);

// The same with a reader made for the one read, as loading the game does.
void BM_ProfileDeserializeOnce(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = Profile::SerializePlayerData(ProfileSamples::MidGame());
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    auto record = Profile::DeserializePlayerData(bytes);
    benchmark::DoNotOptimize(record);
  }
  allocations.Report(state);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ProfileDeserializeOnce);

void BM_ProfileSave(benchmark::State& state) {
  const Profile::PlayerData record = ProfileSamples::MidGame();
  const Profile::PlayerDataSerializer serializer;
  const auto folder = std::filesystem::temp_directory_path() / "spellpath_profile_bench";
  const auto path = folder / "Data" / "PlayerData.dat";
  std::vector<std::uint8_t> bytes;
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    serializer.Serialize(record, bytes);
    auto status =
        engine::services::SaveFileAtomically(engine::services::RealFileSystem(), path, bytes);
    if (!status) state.SkipWithError(status.error.c_str());
  }
  allocations.Report(state);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

}  // namespace
