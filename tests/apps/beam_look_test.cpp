#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "game/environment/fx/beam_fx.h"
#include "tests/apps/content_world.h"

namespace {

class BeamLook : public testing_support::ContentWorld {};

// Distance of `p` from the segment a-b.
float FromSegment(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 ab = b - a;
  const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::distance(p, a + ab * t);
}

TEST_F(BeamLook, ParticleBeamsKeepTheirParticlesAlongTheBeam) {
  for (const char* beam :
       {"fire_beam", "melt_beam", "dark_beam", "black_hole_beam", "light_energy_beam"}) {
    SCOPED_TRACE(beam);
    engine::GameObject& root = Instantiate(std::string("templates/fx/") + beam + ".json");
    auto* fx = root.GetComponent<FX::BeamFX>();
    ASSERT_NE(fx, nullptr);
    // From a hand low on the right to an enemy 12 m ahead, as in a fight.
    const engine::Vector3 hand(0.3f, 1.2f, 0.5f);
    const engine::Vector3 aim(-1.0f, 1.0f, 12.0f);
    fx->SetStart(hand);
    for (int frame = 0; frame < 60; ++frame) {
      fx->SetEnd(aim);
      Seconds(1.0f / 60.0f);
    }
    std::vector<engine::render::ParticleSystem*> systems;
    Child(root.GetTransform(), "Start").GetGameObject().GetComponentsInChildren(systems);
    int particles = 0;
    for (const engine::render::ParticleSystem* system : systems) {
      const engine::Matrix4 toWorld = system->SimulationToWorld();
      for (const engine::render::Particle& p : system->Particles()) {
        const engine::Vector3 at(toWorld * engine::Vector4(p.position, 1.0f));
        ASSERT_LT(FromSegment(at, hand, aim), 0.6f) << "a particle strays from the beam";
        ++particles;
      }
    }
    EXPECT_GT(particles, 20) << "the beam is drawn by its particles";
    engine::Destroy(root);
    Seconds(1.0f / 60.0f);
  }
}

}  // namespace
