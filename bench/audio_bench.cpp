// The tween update and the sound mixer: one frame of many running tweens against a plain loop
// that does the same arithmetic, starting a tween from a warm pool, and mixing many voices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<engine::GameObject*> MakeObjects(engine::World& world, int count) {
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < count; ++i)
    objects.push_back(&world.MainScene().CreateObject("Tweened"));
  return objects;
}

void ReportPerTween(benchmark::State& state) {
  state.counters["per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame of the world with N tweens running (moves that bounce for ever).
void BM_TweenUpdate(benchmark::State& state) {
  engine::World world;
  auto objects = MakeObjects(world, static_cast<int>(state.range(0)));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    engine::tween::Tweens::LocalMove(objects[i]->GetTransform(), {1.0f, 2.0f, 3.0f},
                                     1.0f + 0.001f * static_cast<float>(i))
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
  }
  world.Step(kFrame);
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    world.Step(kFrame);
    benchmark::ClobberMemory();
  }
  allocations.Report(state);
  ReportPerTween(state);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000);

// The floor: the same frame with the same eased moves written by a plain loop.
void BM_TweenPlainLoop(benchmark::State& state) {
  engine::World world;
  auto objects = MakeObjects(world, static_cast<int>(state.range(0)));
  std::vector<float> elapsed(objects.size(), 0.0f);
  world.Step(kFrame);
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    world.Step(kFrame);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      elapsed[i] += kFrame;
      const float duration = 1.0f + 0.001f * static_cast<float>(i);
      const float loop = std::floor(elapsed[i] / duration);
      float t = elapsed[i] / duration - loop;
      if (static_cast<int>(loop) % 2 == 1) t = 1.0f - t;
      const float k = engine::tween::Evaluate(engine::tween::kDefaultEase, t);
      objects[i]->GetTransform().SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f) * k);
    }
    benchmark::ClobberMemory();
  }
  allocations.Report(state);
  ReportPerTween(state);
}
BENCHMARK(BM_TweenPlainLoop)->Arg(1000);

// Starting a tween and completing it, once the pool is warm.
void BM_TweenStart(benchmark::State& state) {
  engine::World world;
  engine::Transform& t = world.MainScene().CreateObject("Tweened").GetTransform();
  engine::tween::Tweens::Move(t, {1.0f, 0.0f, 0.0f}, 1.0f).Complete();
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    engine::tween::Tweens::Move(t, {1.0f, 0.0f, 0.0f}, 1.0f).SetDelay(0.1f).Complete();
  }
  allocations.Report(state);
}
BENCHMARK(BM_TweenStart);

// One second of N voices mixed at 48 kHz stereo, in 512-frame callbacks, each voice a looping
// stereo clip at 44.1 kHz with its own pitch (so every sample is interpolated).
void BM_Mix(benchmark::State& state) {
  constexpr int kRate = 48000;
  constexpr std::size_t kBlock = 512;
  std::vector<float> samples(44100 * 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::sin(static_cast<float>(i) * 0.01f) * 0.1f;
  const auto clip = std::make_shared<const engine::audio::AudioClip>("tone", 44100, 2, samples);
  std::vector<engine::audio::Voice> voices(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < voices.size(); ++i) {
    auto& v = voices[i];
    v.clip = clip.get();
    v.playId = 1;
    v.step = (0.8 + 0.01 * static_cast<double>(i)) * 44100.0 / kRate;
    v.gainLeft = v.gainRight = 0.5f;
    v.loop = true;
    v.playing = true;
  }
  std::vector<float> out(kBlock * engine::audio::kOutputChannels);
  bench::AllocationProbe allocations;
  for (auto _ : state) {
    for (std::size_t done = 0; done < kRate; done += kBlock)
      engine::audio::MixVoices(voices, out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  allocations.Report(state);
  // Seconds of sound mixed per second of work.
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mix)->Arg(32);

}  // namespace
