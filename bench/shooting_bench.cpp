// The same stop under the shooting hands' fire: pellets, meteors and bubbles from the game's own
// templates, a third each, fired from the player's hands at the grunts' bones with the hands'
// numbers (and no damage, not even a condition's, and no bubbling, so that the crowd keeps
// standing). Whatever came down (a hit, a life run out) is fired again before the frame, so the
// same number is always in the air.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "bench/crowd_stop.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/shooting/projectile.h"
#include "game/hands/shooting/pump_projectile.h"
#include "game/hands/shooting/shot_gun_projectile.h"

namespace {

using bench::CrowdStop;
using bench::Load;

class Range {
 public:
  Range(engine::assets::AssetDatabase& assets, int perKind)
      : crowd(assets),
        shotGun_(Load<Data::Hands::ShotGunHandConfig>(assets, "config/hands/shot_gun_hand.json")),
        meteor_(Load<Data::Hands::MeteorHandConfig>(assets, "config/hands/meteor_hand.json")),
        bubble_(Load<Data::Hands::BubleHandConfig>(assets, "config/hands/buble_hand.json")),
        pellet_(Load<engine::assets::Template>(assets, "templates/projectiles/pellet.json")),
        meteorShot_(Load<engine::assets::Template>(assets, "templates/projectiles/meteor.json")),
        bubbleShot_(Load<engine::assets::Template>(assets, "templates/projectiles/bubble.json")),
        pellets_(static_cast<std::size_t>(perKind)),
        meteors_(static_cast<std::size_t>(perKind)),
        bubbles_(static_cast<std::size_t>(perKind)) {
    const engine::Vector3 away(0, -100, 0);
    for (const auto* source : {&pellet_, &meteorShot_, &bubbleShot_})
      Pooling::PoolingExt::SustainPool(*source, perKind + 4, away);
    // A meteor reaches the crowd in about 0.4 s and its hit sparks last 1.5 s: room for four
    // hits of each meteor and some.
    Pooling::PoolingExt::SustainPool(
        Load<engine::assets::Template>(assets, "templates/fx/meteor_hit.json"), 5 * perKind, away);
  }

  void Frame() {
    crowd.Follow();
    Refill();
    crowd.world.Step(CrowdStop::kStep);
  }

  int InTheAir() const { return Flying(pellets_) + Flying(meteors_) + Flying(bubbles_); }

  CrowdStop crowd;

 private:
  template <class P>
  static int Flying(const std::vector<P*>& shots) {
    int n = 0;
    for (const P* shot : shots)
      n += shot != nullptr && shot->IsCommissioned() ? 1 : 0;
    return n;
  }

  // A returned copy may already be back in service for another slot: every slot whose shot came
  // down is emptied before any is filled.
  template <class P>
  static void Empty(std::vector<P*>& shots) {
    for (P*& shot : shots)
      if (shot != nullptr && !shot->IsCommissioned()) shot = nullptr;
  }

  template <class P>
  P* Fire(const engine::assets::Template& source, const Data::Hands::ProjectileHandConfig& config) {
    const engine::Vector3 from = crowd.HandPoint();
    P* shot = Hands::TakeProjectile<P>(&source);
    if (shot == nullptr) return nullptr;
    shot->GetTransform().SetPosition(from);
    shot->Element = config.Element();
    shot->SetDirection(crowd.AimPoint() - crowd.Player());
    shot->Lifetime = config.ProjectileLifetime();
    shot->Speed = config.ProjectileSpeed();
    shot->Damage = 0.0f;
    // The condition is applied as the hand applies it, without its damage over time.
    shot->Effect = config.Condition();
    shot->Effect.DamagePerSecond = 0.0f;
    shot->Layers = CrowdStop::kLayers;
    return shot;
  }

  void Refill() {
    Empty(pellets_);
    Empty(meteors_);
    Empty(bubbles_);
    for (auto& pellet : pellets_) {
      if (pellet != nullptr) continue;
      pellet = Fire<Hands::ShotGunProjectile>(pellet_, shotGun_);
      if (pellet != nullptr) pellet->MaxPuppetPushForce = shotGun_.MaxPuppetPushForce();
    }
    for (auto& meteor : meteors_)
      if (meteor == nullptr) meteor = Fire<Hands::Projectile>(meteorShot_, meteor_);
    for (auto& bubble : bubbles_) {
      if (bubble != nullptr) continue;
      bubble = Fire<Hands::PumpProjectile>(bubbleShot_, bubble_);
      if (bubble == nullptr) continue;
      bubble->KillDelay = bubble_.KillDelay();
      bubble->FlyAscentSpeed = bubble_.FlyAscentSpeed();
      bubble->FlyRotationSpeed = bubble_.FlyRotationSpeed();
      bubble->HealthToBubble = -1.0f;
    }
  }

  const Data::Hands::ShotGunHandConfig& shotGun_;
  const Data::Hands::MeteorHandConfig& meteor_;
  const Data::Hands::BubleHandConfig& bubble_;
  const engine::assets::Template& pellet_;
  const engine::assets::Template& meteorShot_;
  const engine::assets::Template& bubbleShot_;
  std::vector<Hands::ShotGunProjectile*> pellets_;
  std::vector<Hands::Projectile*> meteors_;
  std::vector<Hands::PumpProjectile*> bubbles_;
};

// One game frame at the stop of 30 chasing grunts with N shooting projectiles in the air (N / 3
// of each kind); BM_Projectiles/N beside it is the same stop under the throwing hands' fire.
void BM_Shooting(benchmark::State& state) {
  engine::assets::AssetDatabase assets(BENCH_ASSETS);
  engine::Random::InitState(10);
  Range range(assets, static_cast<int>(state.range(0)) / 3);
  // Warm, as the throwing hands' run does: paths, pools, buffers and contact lists at their size.
  for (int i = 0; i < 600; ++i)
    range.Frame();

  long inTheAir = 0;
  bench::AllocationProbe probe;
  for (auto _ : state) {
    range.Frame();
    state.PauseTiming();
    inTheAir += range.InTheAir();
    state.ResumeTiming();
  }
  probe.Report(state);
  state.counters["in_the_air"] =
      benchmark::Counter(static_cast<double>(inTheAir), benchmark::Counter::kAvgIterations);
  if (!range.crowd.AllStanding()) state.SkipWithError("an enemy died during the run");
}
BENCHMARK(BM_Shooting)->Arg(200)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
