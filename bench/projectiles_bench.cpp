// A stop under fire: the game's grunts chasing the player while knives, cards, doves and flower
// bombs from the game's own templates fly at them, a quarter of the projectiles each. Whatever
// comes down (a knife or card that stuck, a bomb that went off) goes back to its pool and is
// thrown again, as the hands would throw it, so the same number is always in the air.
#include <benchmark/benchmark.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "game/core/audio/content_types.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/startup.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/content_types.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/config/knife_hand_config.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/config/thrown_body_hand_config.h"
#include "game/hands/content_types.h"
#include "game/hands/throwing/card.h"
#include "game/hands/throwing/dove_projectile.h"
#include "game/hands/throwing/flower.h"
#include "game/hands/throwing/knife.h"
#include "game/objects/content_types.h"
#include "game/objects/dynamic_objects_handler.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kEnemies = 30;
// How far ahead of the crowd the player stands, throwing back at it.
constexpr float kPlayerLead = 11.0f;

template <class A>
const A& Load(engine::assets::AssetDatabase& assets, const char* path) {
  engine::assets::LoadReport report;
  const A* loaded = assets.Load<A>(path, report);
  if (loaded == nullptr) throw std::runtime_error(report.ToString());
  return *loaded;
}

// The stop and what flies at it.
class Stop {
 public:
  Stop(engine::assets::AssetDatabase& assets, int perKind)
      : knifeConfig_(Load<Data::Hands::KnifeHandConfig>(assets, "config/hands/knife_hand.json")),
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
    UpdateSys::StartUpdatePasses();
    Load<engine::physics::PhysicsConfig>(assets, "config/physics.json")
        .ApplyTo(engine::physics::PhysicsWorld::For(world));
    engine::GameObject& floor = world.MainScene().CreateObject("Floor");
    floor.GetTransform().SetPosition(engine::Vector3(0, -0.5f, 0));
    floor.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(60, 1, 400));
    floor.AddComponent<engine::nav::NavMeshSurface>();
    // Every blade and card that misses sticks in the floor as its child, until it goes back to
    // its pool: room for all of them, as a level's ground has once the first volleys are in.
    floor.GetTransform().ReserveChildren(static_cast<std::size_t>(4 * perKind));
    engine::GameObject& poolers = world.MainScene().CreateObject("Poolers");
    poolers.AddComponent<Pooling::GenericPooler>();
    auto& sounds = poolers.AddComponent<Pooling::AutoPooler>();
    sounds.AudioObjectTemplate =
        &Load<engine::assets::Template>(assets, "templates/audio_object.json");
    world.MainScene().CreateObject("Level objects").AddComponent<Levels::DynamicObjectsHandler>();
    // As the game's pre-warmer does, with room for every projectile in the air at once, and
    // for the sounds played between two sweeps of the pooler (5 s): the bombs' blasts, nearly
    // two a frame, and the enemies' hits, one every 0.6 s at most for each (about 750 in all).
    const engine::Vector3 away(0, -100, 0);
    Pooling::PoolingExt::SustainAutoPool(*sounds.AudioObjectTemplate, 1000, away);
    for (const auto* source : {&knife_, &card_, &dove_, &flower_})
      Pooling::PoolingExt::SustainPool(*source, perKind + 4, away);

    const auto& grunt = Load<engine::assets::Template>(assets, "templates/enemies/grunt.json");
    for (int i = 0; i < kEnemies; ++i) {
      const engine::Vector3 at(static_cast<float>(i % 10) * 3.0f - 13.5f, 0.0f,
                               -190.0f + static_cast<float>(i / 10) * 3.0f);
      enemies_.push_back(engine::assets::Instantiate(grunt, nullptr, at, engine::IdentityRotation)
                             ->GetComponent<Enemies::Enemy>());
    }
    world.Step(kStep);
    for (Enemies::Enemy* enemy : enemies_)
      enemy->Chase(enemy->GetTransform().Position() + engine::Vector3(0, 0, 380));
  }

  // Throws again whatever has come down, then plays one frame.
  void Frame() {
    Refill();
    world.Step(kStep);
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
  bool AllStanding() const {
    for (const Enemies::Enemy* enemy : enemies_)
      if (!enemy->IsAlive()) return false;
    return true;
  }

  engine::World world{engine::WorldSettings{kStep}};

 private:
  void Refill() {
    engine::Vector3 centre(0.0f);
    for (const Enemies::Enemy* enemy : enemies_)
      centre += enemy->GetTransform().Position();
    centre /= static_cast<float>(enemies_.size());
    player_ = centre + engine::Vector3(0, 1.5f, kPlayerLead);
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
      Place(*dove);
      dove->SetDirection(AimPoint() - player_);
      dove->Lifetime = doveConfig_.ProjectileLifetime();
      dove->Speed = doveConfig_.ProjectileSpeed();
      dove->Damage = 0.0f;
      dove->Effect = doveConfig_.Condition();
      dove->Layers = kLayers;
      dove->FlyAroundSpeed = doveConfig_.FlyAroundSpeed();
      dove->AttackRate = doveConfig_.AttackRate();
      dove->FirstAttackDelay = doveConfig_.FirstAttackDelay();
    }
    for (auto& flower : flowers_) {
      if (flower && flower->InFlight()) continue;
      if (flower) flower->Decommission();
      flower = Hands::TakeProjectile<Hands::Flower>(&flower_);
      if (flower == nullptr) continue;
      Place(*flower);
      flower->SetDirection(AimPoint() - player_);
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
    Place(*blade);
    blade->SetDirection(AimPoint() - player_);
    blade->Damage = 0.0f;
    blade->Speed = config.CardSpeed();
    blade->PuppetPushForce = config.PuppetPushForce();
    blade->Layers = kLayers;
    return blade;
  }
  template <class T>
  void Place(T& projectile) {
    // Spread over the width of a pair of hands.
    const engine::Vector3 hand(engine::Random::Range(-0.3f, 0.3f),
                               engine::Random::Range(-0.2f, 0.1f), 0);
    projectile.GetTransform().SetPosition(player_ + hand);
  }
  // A bone of an enemy picked at random.
  engine::Vector3 AimPoint() const {
    const Enemies::Enemy& enemy = *enemies_[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(enemies_.size())))];
    const auto& bones = enemy.Body()->AllBones();
    return bones[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bones.size())))]
        ->Position();
  }

  static constexpr engine::physics::LayerMask kLayers{(1u << 0) | (1u << 9) | (1u << 10)};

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
  std::vector<Enemies::Enemy*> enemies_;
  engine::Vector3 player_{0.0f};
};

// One game frame at a stop of 30 chasing grunts with N projectiles in the air (N / 4 of each
// kind); N = 0 is the same stop without them.
void BM_Projectiles(benchmark::State& state) {
  Pooling::RegisterContentTypes();
  Audio::RegisterContentTypes();
  Enemies::RegisterContentTypes();
  Hands::RegisterContentTypes();
  Levels::RegisterObjectTypes();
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
  if (!stop.AllStanding()) state.SkipWithError("an enemy died during the run");
}
BENCHMARK(BM_Projectiles)->Arg(0)->Arg(200)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
