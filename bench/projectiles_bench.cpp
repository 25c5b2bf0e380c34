// A stop under fire: the game's grunts chasing the player while knives, cards, doves and flower
// bombs from the game's own templates fly at them, a quarter of the projectiles each. Whatever
// comes down (a knife or card that stuck, a bomb that went off) goes back to its pool and is
// thrown again, as the hands would throw it, so the same number is always in the air.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "bench/crowd_stop.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/hands/config/knife_hand_config.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/config/thrown_body_hand_config.h"
#include "game/hands/throwing/card.h"
#include "game/hands/throwing/dove_projectile.h"
#include "game/hands/throwing/flower.h"
#include "game/hands/throwing/knife.h"

namespace {

using bench::CrowdStop;
using bench::Load;

// What flies at the stop.
class Stop {
 public:
  Stop(engine::assets::AssetDatabase& assets, int perKind)
      : crowd(assets),
        knifeConfig_(Load<Data::Hands::KnifeHandConfig>(assets, "config/hands/knife_hand.json")),
        cardConfig_(Load<Data::Hands::KnifeHandConfig>(assets, "config/hands/card_hand.json")),
        doveConfig_(Load<Data::Hands::DoveHandConfig>(assets, "config/hands/dove_hand.json")),
        flowerConfig_(Load<Data::Hands::FlowerHandConfig>(assets, "config/hands/flower_hand.json")),
        knife_(Load<engine::assets::Template>(assets, "templates/projectiles/knife.json")),
        card_(Load<engine::assets::Template>(assets, "templates/projectiles/card.json")),
        dove_(Load<engine::assets::Template>(assets, "templates/projectiles/dove.json")),
        flower_(Load<engine::assets::Template>(assets, "templates/projectiles/flower_bomb.json")),
        knives_(static_cast<std::size_t>(perKind)),
        cards_(static_cast<std::size_t>(perKind)),
        doves_(static_cast<std::size_t>(perKind)),
        flowers_(static_cast<std::size_t>(perKind)) {
    // With room for every projectile in the air at once.
    for (const auto* source : {&knife_, &card_, &dove_, &flower_})
      Pooling::PoolingExt::SustainPool(*source, perKind + 4, engine::Vector3(0, -100, 0));
  }

  // Throws again whatever has come down, then plays one frame.
  void Frame() {
    crowd.Follow();
    Refill();
    crowd.world.Step(CrowdStop::kStep);
  }

  int InTheAir() const {
    int n = 0;
    for (const auto& k : knives_)
      n += k && k->InFlight() ? 1 : 0;
    for (const auto& c : cards_)
      n += c && c->InFlight() ? 1 : 0;
    for (const auto& d : doves_)
      n += d && d->IsCommissioned() ? 1 : 0;
    for (const auto& f : flowers_)
      n += f && f->InFlight() ? 1 : 0;
    return n;
  }

  CrowdStop crowd;

 private:
  void Refill() {
    for (auto& knife : knives_) {
      if (knife && knife->InFlight()) continue;
      if (knife) knife->Decommission();
      knife = Blade<Hands::Knife>(knife_, knifeConfig_);
      if (knife) knife->Launch();
    }
    for (auto& card : cards_) {
      if (card && card->InFlight()) continue;
      if (card) card->Decommission();
      card = Blade<Hands::Card>(card_, cardConfig_);
      if (card) card->Launch(engine::Random::Range(0, 4));
    }
    for (auto& dove : doves_) {
      if (dove && dove->IsCommissioned()) continue;
      dove = Hands::TakeProjectile<Hands::DoveProjectile>(&dove_);
      if (dove == nullptr) continue;
      dove->GetTransform().SetPosition(crowd.HandPoint());
      dove->SetDirection(crowd.AimPoint() - crowd.Player());
      dove->Lifetime = doveConfig_.ProjectileLifetime();
      dove->Speed = doveConfig_.ProjectileSpeed();
      dove->Damage = 0.0f;
      dove->Effect = doveConfig_.Condition();
      dove->Layers = CrowdStop::kLayers;
      dove->FlyAroundSpeed = doveConfig_.FlyAroundSpeed();
      dove->AttackRate = doveConfig_.AttackRate();
      dove->FirstAttackDelay = doveConfig_.FirstAttackDelay();
    }
    for (auto& flower : flowers_) {
      if (flower && flower->InFlight()) continue;
      if (flower) flower->Decommission();
      flower = Hands::TakeProjectile<Hands::Flower>(&flower_);
      if (flower == nullptr) continue;
      flower->GetTransform().SetPosition(crowd.HandPoint());
      flower->SetDirection(crowd.AimPoint() - crowd.Player());
      flower->MaxDamage = 0.0f;
      flower->MaxPuppetPushForce = flowerConfig_.MaxPuppetPushForce();
      flower->MaxImpulse = flowerConfig_.MaxImpulse();
      flower->Speed = flowerConfig_.Speed();
      flower->MaxDistance = flowerConfig_.MaxDistance();
      flower->VelocityReduction = flowerConfig_.VelocityReduction();
      flower->ExplosionRadius = flowerConfig_.ExplosionRadius();
      flower->Launch(flowerConfig_.Mass(), flowerConfig_.Torque());
    }
  }

  // A knife or card out of its pool, aimed, with the hand's numbers (and no damage, so that the
  // crowd keeps standing for the whole run).
  template <class T>
  T* Blade(const engine::assets::Template& source, const Data::Hands::KnifeHandConfig& config) {
    T* blade = Hands::TakeProjectile<T>(&source);
    if (blade == nullptr) return nullptr;
    blade->GetTransform().SetPosition(crowd.HandPoint());
    blade->SetDirection(crowd.AimPoint() - crowd.Player());
    blade->Damage = 0.0f;
    blade->Speed = config.CardSpeed();
    blade->PuppetPushForce = config.PuppetPushForce();
    blade->Layers = CrowdStop::kLayers;
    return blade;
  }

  const Data::Hands::KnifeHandConfig& knifeConfig_;
  const Data::Hands::KnifeHandConfig& cardConfig_;
  const Data::Hands::DoveHandConfig& doveConfig_;
  const Data::Hands::FlowerHandConfig& flowerConfig_;
  const engine::assets::Template& knife_;
  const engine::assets::Template& card_;
  const engine::assets::Template& dove_;
  const engine::assets::Template& flower_;
  std::vector<Hands::Knife*> knives_;
  std::vector<Hands::Card*> cards_;
  std::vector<Hands::DoveProjectile*> doves_;
  std::vector<Hands::Flower*> flowers_;
};

// One game frame at a stop of 30 chasing grunts with N projectiles in the air (N / 4 of each
// kind); N = 0 is the same stop without them.
void BM_Projectiles(benchmark::State& state) {
  engine::assets::AssetDatabase assets(BENCH_ASSETS);
  engine::Random::InitState(10);
  Stop stop(assets, static_cast<int>(state.range(0)) / 4);
  // Warm: paths found, pools, buffers and contact lists grown to their size, and every pooled
  // projectile flown once (a dove is out for up to 8 s).
  for (int i = 0; i < 600; ++i)
    stop.Frame();

  long inTheAir = 0;
  bench::AllocationProbe probe;
  for (auto _ : state) {
    stop.Frame();
    state.PauseTiming();
    inTheAir += stop.InTheAir();
    state.ResumeTiming();
  }
  probe.Report(state);
  state.counters["in_the_air"] =
      benchmark::Counter(static_cast<double>(inTheAir), benchmark::Counter::kAvgIterations);
  if (!stop.crowd.AllStanding()) state.SkipWithError("an enemy died during the run");
}
BENCHMARK(BM_Projectiles)->Arg(0)->Arg(200)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
