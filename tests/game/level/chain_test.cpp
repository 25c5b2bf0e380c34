#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/core/hub/hub.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/environment/fx/content_types.h"
#include "game/level/chain/beams_chain_controller.h"
#include "game/objects/content_types.h"
#include "tests/game/level/flow_fixture.h"

namespace {

using Data::Elements::Condition;

// The stop "Start" of Chain.json holds A, B, C and D (B's water and electricity cancel: the
// newer removes the older); the next stop holds E. The chain links wet enemies that get a shock.
class BeamChains : public testing_support::FlowFixture {
 protected:
  BeamChains() {
    Pooling::RegisterContentTypes();
    FX::RegisterContentTypes();
    Levels::RegisterObjectTypes();
    Boot("ChainMain");
    EXPECT_NE(scenes->LoadScene("Chain"), nullptr);
    Frames(2);
    controller = world.FindFirstActive<Levels::BeamsChainController>();
  }
  const Data::Symbol* Load(const std::string& name) {
    engine::assets::LoadReport report;
    return assets.Load<Data::Symbol>("config/elements/" + name + ".json", report);
  }
  Condition Wet() { return {Load("water"), 5.0f, 0.0f, false}; }
  Condition Shock() { return {Load("electricity"), 3.0f, 0.0f, true}; }
  Enemies::Enemy& E(const std::string& name) { return EnemyNamed(name); }
  // The linked enemies, by name, in chain order.
  std::vector<std::string> Linked() const {
    std::vector<std::string> names;
    for (const auto& link : controller->Chain()->Links())
      names.push_back(link->Parent()->GetGameObject().Name());
    return names;
  }
  std::size_t Beams() const { return controller->Chain()->Beams().size(); }

  Levels::BeamsChainController* controller = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(BeamChains, AShockOnAWetEnemySpreadsToEveryWetEnemyOfTheStopAndLinksThemAll) {
  for (const char* name : {"A", "C", "D"})
    E(name).ApplyCondition(Wet());
  E("A").ApplyCondition(Shock());
  EXPECT_EQ(Linked(), (Names{"A", "C", "D"}));
  for (const char* name : {"A", "C", "D"})
    EXPECT_TRUE(E(name).HasEffect(Load("electricity")));
  EXPECT_FALSE(E("B").HasEffect(Load("electricity"))) << "dry: not a target";
  Frames(1);
  ASSERT_EQ(Beams(), 2u);
  const FX::BeamFX& first = *controller->Chain()->Beams()[0];
  EXPECT_LT(glm::length(first.GetTransform().GetChild(1).Position() -
                        E("C").Body()->MiddleSpine()->Position()),
            1e-4f);
}

TEST_F(BeamChains, AShockOnADryEnemyOrOneOfAnotherStopLinksAndSpreadsNothing) {
  E("C").ApplyCondition(Wet());
  E("A").ApplyCondition(Shock());
  E("E").ApplyCondition(Wet());
  E("E").ApplyCondition(Shock());
  EXPECT_TRUE(Linked().empty());
  EXPECT_FALSE(E("C").HasEffect(Load("electricity")));
  EXPECT_TRUE(controller->ConditionalTargets().size() == 1u) << "only C of this stop";
}

TEST_F(BeamChains, RemovingTheMiddleLinkLeavesOneBeamBetweenTheOuterTwo) {
  for (const char* name : {"A", "C", "D"})
    E(name).ApplyCondition(Wet());
  E("A").ApplyCondition(Shock());
  Frames(1);
  ASSERT_EQ(Beams(), 2u);
  E("C").Conditions().RemoveCondition(Load("electricity"));
  EXPECT_EQ(Linked(), (Names{"A", "D"}));
  Frames(1);
  ASSERT_EQ(Beams(), 1u);
  const FX::BeamFX& beam = *controller->Chain()->Beams()[0];
  EXPECT_LT(glm::length(beam.GetTransform().GetChild(1).Position() -
                        E("D").Body()->MiddleSpine()->Position()),
            1e-4f);
}

TEST_F(BeamChains, ANestedRemovalThatShrinksTheTargetsDoesNotCutTheSpreadShort) {
  // Walking the targets themselves, B's lost water would shift C into B's slot, and C would
  // be skipped.
  for (const char* name : {"A", "B", "C", "D"})
    E(name).ApplyCondition(Wet());
  E("A").ApplyCondition(Shock());
  EXPECT_FALSE(E("B").HasEffect(Load("water"))) << "the shock dried B";
  EXPECT_EQ(Linked(), (Names{"A", "C", "D"}));
  EXPECT_EQ(controller->ConditionalTargets().size(), 3u);
}

TEST_F(BeamChains, ChangingTheStopDropsTheLinksAndTheBeamsGoBackAtTheNextFrame) {
  for (const char* name : {"A", "C"})
    E(name).ApplyCondition(Wet());
  E("A").ApplyCondition(Shock());
  Frames(1);
  ASSERT_EQ(Beams(), 1u);
  Data::Hub::ControlPointChanged.OnNext(Manager().ControlPoints()[1].Get());
  EXPECT_TRUE(Linked().empty());
  EXPECT_TRUE(controller->ConditionalTargets().empty());
  EXPECT_EQ(Beams(), 1u);
  Frames(1);
  EXPECT_EQ(Beams(), 0u);
}

TEST_F(BeamChains, TheCleanupTakesTheBeamsAndTheChainForgetsThem) {
  for (const char* name : {"A", "C"})
    E(name).ApplyCondition(Wet());
  E("A").ApplyCondition(Shock());
  Frames(1);
  ASSERT_EQ(Beams(), 1u);
  FX::BeamFX* beam = controller->Chain()->Beams()[0].Get();
  Data::Hub::Cleanup.OnNext();
  EXPECT_FALSE(beam->IsCommissioned());
  EXPECT_EQ(Beams(), 0u);
  engine::assets::LoadReport report;
  auto* again = Pooling::PoolingExt::Pool<FX::BeamFX>(
      *assets.Load<engine::assets::Template>("templates/chain_beam.json", report));
  ASSERT_EQ(again, beam) << "the pool hands it to someone else";
  Frames(2);
  EXPECT_TRUE(again->IsCommissioned()) << "the chain never returns it";
}

}  // namespace
