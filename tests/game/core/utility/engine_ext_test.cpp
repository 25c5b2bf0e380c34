/*
 * Checks a set of helpers for components, names, enums, colours, routines, rotations, layer masks
 * and geometry. Many cases sit on an edge: null or empty input, values out of range, reversed
 * limits and sums too large for 32 bits. Tests that need live objects share a fixture with a
 * parent, a child and one component on the child; the rest call the helpers directly. Where a
 * result depends on random draws, the engine's generator is seeded first so that the run repeats.
 */
#include "game/core/utility/engine_ext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/core/world.h"

namespace enemies_test {

class Walker : public engine::Component {};

// A template, so the name tests can see what happens to a namespace inside the angle brackets.
template <class T>
class Holder : public engine::Component {};

struct ElementConfig {
  std::string AssetName() const { return "Ice"; }
};

// The values have gaps, so picking a number between the lowest and the highest would give values
// that have no name.
enum class Gap { A = 1, B = 5, C = 9 };
enum class Unnamed { Zero, One };

}  // namespace enemies_test

// B has a second, older name: it must not be drawn twice as often.
template <>
struct engine::assets::EnumNames<enemies_test::Gap> {
  using Gap = enemies_test::Gap;
  static constexpr EnumEntry<Gap> kEntries[] = {
      {"A", Gap::A}, {"B", Gap::B}, {"OldB", Gap::B}, {"C", Gap::C}};
  static std::span<const EnumEntry<Gap>> Entries() { return kEntries; }
};

// A specialisation has to be declared before its first use, hence its place above the tests. The
// empty list leads to the fallback of the random pick.
template <>
struct engine::assets::EnumNames<enemies_test::Unnamed> {
  static std::span<const EnumEntry<enemies_test::Unnamed>> Entries() { return {}; }
};

namespace {

using enemies_test::Walker;
using Utility::EngineExt;

class EngineExtTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject& parent = world.MainScene().CreateObject("Parent");
  // A child of Parent, so the tests can switch it off from above and see a two-part path in log
  // messages.
  engine::GameObject& object = world.MainScene().CreateObject("Enemy", &parent.GetTransform());
  Walker& walker = object.AddComponent<Walker>();
};

TEST_F(EngineExtTest, ActiveMeansPresentEnabledAndActiveInTheHierarchy) {
  EXPECT_TRUE(EngineExt::IsActive(&walker));
  EXPECT_TRUE(EngineExt::IsActive(&object));
  EXPECT_TRUE(EngineExt::IsActive(engine::Ref<Walker>(walker)));
  EXPECT_FALSE(EngineExt::IsActive(static_cast<const engine::Component*>(nullptr)));
  EXPECT_FALSE(EngineExt::IsActive(static_cast<const engine::GameObject*>(nullptr)));
  EXPECT_FALSE(EngineExt::IsActive(engine::Ref<Walker>()));
  // Disabling the component affects it alone; its object still counts as active.
  walker.SetEnabled(false);
  EXPECT_FALSE(EngineExt::IsActive(&walker));
  EXPECT_TRUE(EngineExt::IsActive(&object));
  walker.SetEnabled(true);
  // Switching off the parent makes both inactive, though neither was changed itself.
  parent.SetActive(false);
  EXPECT_FALSE(EngineExt::IsActive(&walker));
  EXPECT_FALSE(EngineExt::IsActive(&object));
}

TEST_F(EngineExtTest, NamesStartWithTheClassWithoutItsNamespace) {
  EXPECT_EQ(EngineExt::ComponentName(walker), "Walker:: (Enemy) ");
  const auto& holder = object.AddComponent<enemies_test::Holder<enemies_test::Walker>>();
  // Only the outer namespace is removed; the one in the template argument stays.
  EXPECT_EQ(EngineExt::ComponentName(holder), "Holder<enemies_test::Walker>:: (Enemy) ");
  const engine::Component& asBase = walker;
  EXPECT_EQ(EngineExt::ComponentName(asBase), "Walker:: (Enemy) ") << "the most derived class";
  EXPECT_EQ(EngineExt::ConfigAssetName(enemies_test::ElementConfig{}), "ElementConfig:: (Ice) ");
}

TEST_F(EngineExtTest, AMissingReferenceIsLoggedWithItsOwnerAndConsequence) {
  engine::ScopedLogCapture log;
  // The type argument is the kind of reference that is missing; the walker is the component that
  // should have held it.
  EngineExt::ComponentNotAssigned<engine::Transform>(walker, "it stands still");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Entries()[0].message,
            "Walker:: (Enemy) No Transform is assigned on 'Parent/Enemy'; it stands still.");
}

TEST_F(EngineExtTest, GetAddComponentAddsOnlyWhenMissing) {
  EXPECT_EQ(&EngineExt::GetAddComponent<Walker>(object), &walker);
  auto& holder = EngineExt::GetAddComponent<enemies_test::Holder<int>>(walker);
  EXPECT_EQ(&EngineExt::GetAddComponent<enemies_test::Holder<int>>(object), &holder);
  // One Walker and one Holder<int>: neither repeated request added another. The helper accepts a
  // component as well as an object, and both lead to the same object.
  EXPECT_EQ(object.Components().size(), 2u);
  // The new child has no Walker of its own, so the search must climb to its parent.
  EXPECT_EQ(EngineExt::GetComponentInParent<Walker>(
                world.MainScene().CreateObject("Child", &object.GetTransform())),
            &walker);
}

TEST_F(EngineExtTest, RandomEnumValuesAreNamedMembersDrawnEvenly) {
  using enemies_test::Gap;
  engine::Random::InitState(7);
  std::map<Gap, int> drawn;
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i)
    ++drawn[EngineExt::RandomEnumValue<Gap>()];
  ASSERT_EQ(drawn.size(), 3u);
  // If each listed name had an equal chance, B would be drawn half the time because of its second
  // name. With 3000 draws the chance spread is about 0.009, so 0.03 leaves ample margin.
  for (const auto& [value, count] : drawn)
    EXPECT_NEAR(count / double{kDraws}, 1.0 / 3.0, 0.03) << static_cast<int>(value);

  engine::ScopedLogCapture log;
  // With nothing to pick from, the result is the value zero and a single warning that names the
  // type.
  EXPECT_EQ(EngineExt::RandomEnumValue<enemies_test::Unnamed>(), enemies_test::Unnamed::Zero);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "EngineExt:: Unnamed names no values"), 1);
}

TEST(EngineExtColors, HexToColorReadsSixDigits) {
  const auto orange = EngineExt::HexToColor("FF8000");
  ASSERT_TRUE(orange);
  EXPECT_EQ(*orange, (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(EngineExt::HexToColor("00ff7f"), (engine::Color{0.0f, 1.0f, 127.0f / 255.0f, 1.0f}));
  // Covers wrong lengths, letters beyond F and stray signs. Split into pairs, \"-8\" and \"+F\"
  // would pass a number parser that accepts signs, so each character has to be a hex digit.
  for (const char* bad : {"", "FF800", "FF80000", "GG8000", "#FF800", "FF-800", "+F8000"})
    EXPECT_EQ(EngineExt::HexToColor(bad), std::nullopt) << bad;
}

TEST(EngineExtColors, MoveTowardsStepsEachChannelWithoutOvershooting) {
  const engine::Color from{0.0f, 1.0f, 0.5f, 0.0f};
  // Blue is only 0.05 from its start, less than the step of 0.25, while the other channels need
  // several steps.
  const engine::Color to{1.0f, 0.0f, 0.55f, 1.0f};
  const engine::Color moved = EngineExt::MoveTowards(from, to, 0.25f);
  EXPECT_FLOAT_EQ(moved.r, 0.25f);
  EXPECT_FLOAT_EQ(moved.g, 0.75f);
  EXPECT_FLOAT_EQ(moved.b, 0.55f) << "closer than a step: lands on the target";
  EXPECT_FLOAT_EQ(moved.a, 0.25f);
  EXPECT_EQ(EngineExt::MoveTowards(to, to, 0.25f), to);
}

TEST_F(EngineExtTest, StopEndsTheRoutineAndIgnoresWhatIsMissing) {
  int ticks = 0;
  // Captures nothing and takes the counter by reference, so the coroutine does not depend on the
  // lambda object; ticks must outlive it.
  auto count = [](int& counter) -> engine::Routine {
    for (;;) {
      ++counter;
      co_await engine::Wait::NextFrame();
    }
  };
  engine::RoutineHandle handle = walker.StartRoutine(count(ticks));
  // A missing owner or an empty handle makes the call do nothing: the routine ticks on, once when
  // started and once in the next step.
  EngineExt::Stop(handle, nullptr);
  EngineExt::Stop({}, &walker);
  world.Step(0.01f);
  EXPECT_EQ(ticks, 2);
  EngineExt::Stop(handle, &walker);
  world.Step(0.01f);
  EXPECT_EQ(ticks, 2);
  // Stopping also leaves the caller's handle testing false.
  EXPECT_FALSE(handle);
}

TEST_F(EngineExtTest, ClearResetsTheLocalPose) {
  engine::Transform& t = object.GetTransform();
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalEulerAngles({10, 20, 30});
  t.SetLocalScale({2, 2, 2});
  EngineExt::Clear(t);
  EXPECT_EQ(t.LocalPosition(), engine::Vector3(0.0f));
  EXPECT_EQ(t.LocalRotation(), engine::IdentityRotation);
  EXPECT_EQ(t.LocalScale(), engine::Vector3(1.0f));
}

TEST_F(EngineExtTest, UniqueIdsByNameSumInSixtyFourBits) {
  // This seed's first draw is 2147482840: with any instance id above 807, a 32-bit sum would
  // wrap to a negative number.
  std::int64_t instanceId = object.InstanceId();
  engine::GameObject* target = &object;
  // Creates objects until an id exceeds 1000. With 1001 the sum is 2147483841, past the int limit
  // of 2147483647. The loop relies on ids growing with each new object.
  while (instanceId <= 1000) {
    target = &world.MainScene().CreateObject("Enemy");
    instanceId = target->InstanceId();
  }
  engine::Random::InitState(2279589);
  EXPECT_EQ(EngineExt::GenerateUniqueIdByName(*target),
            "Enemy_" + std::to_string(instanceId + 2147482840));
}

TEST_F(EngineExtTest, UniqueIdsCarryTheNameAndARandomIdentifier) {
  const std::string id = EngineExt::GenerateUniqueId(object);
  // The form of a version 4 UUID: the third group begins with 4 and the fourth with 8, 9, a or b.
  const std::regex form(
      "Enemy_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(id, form)) << id;
  engine::Random::InitState(1);
  const std::string again = EngineExt::GenerateUniqueId(object);
  // The generator is put back to the same seed, so an identifier drawn from it would come out the
  // same twice.
  engine::Random::InitState(1);
  EXPECT_NE(again, EngineExt::GenerateUniqueId(object)) << "not tied to the game's seed";
}

TEST(EngineExtRotation, ClampXAxisLimitsThePitch) {
  struct Case {
    float pitch;
    float min, max;
    float expected;
  };
  // The fifth case has its limits reversed and must still clamp 50 to 30. The one at 179 stays
  // just short of the half turn, where the direction is still clear.
  for (const Case& c : {Case{50, -30, 30, 30}, Case{-50, -30, 30, -30}, Case{10, -30, 30, 10},
                        Case{179, -30, 30, 30}, Case{50, 30, -30, 30}, Case{-89, -60, 80, -60}}) {
    const engine::Quaternion pitched = engine::Euler({c.pitch, 0, 0});
    // A quaternion and its negative are the same rotation, so both must clamp to the same result.
    for (const engine::Quaternion& q : {pitched, -pitched}) {
      const engine::Quaternion clamped = EngineExt::ClampXAxis(q, c.min, c.max);
      EXPECT_LT(engine::Angle(clamped, engine::Euler({c.expected, 0, 0})), 0.01f) << c.pitch;
      EXPECT_NEAR(glm::length(clamped), 1.0f, 1e-5f);
    }
  }
  // A half turn is as far one way as the other: either end of the limits will do, but a
  // rotation it must stay.
  const engine::Quaternion halfTurn = EngineExt::ClampXAxis(engine::Euler({180, 0, 0}), -45, 45);
  // The w part of a half turn is the cosine of 90 degrees, almost zero, so dividing by it could
  // ruin the length.
  EXPECT_NEAR(glm::length(halfTurn), 1.0f, 1e-5f);
  EXPECT_LT(std::min(engine::Angle(halfTurn, engine::Euler({45, 0, 0})),
                     engine::Angle(halfTurn, engine::Euler({-45, 0, 0}))),
            0.01f);
}

TEST(EngineExtLayers, MasksAndLayers) {
  EXPECT_TRUE(EngineExt::Contains(0b100, 2));
  EXPECT_FALSE(EngineExt::Contains(0b100, 1));
  EXPECT_TRUE(EngineExt::Contains(1u << 31, 31));
  // Layers run from 0 to 31. Shifting a 32-bit value by 32 or by -1 is undefined in C++, so such
  // numbers must be turned away before the shift.
  EXPECT_FALSE(EngineExt::Contains(~0u, 32));
  EXPECT_FALSE(EngineExt::Contains(~0u, -1));
  EXPECT_EQ(EngineExt::MaskToLayer(1), 0);
  EXPECT_EQ(EngineExt::MaskToLayer(1u << 9), 9);
  EXPECT_EQ(EngineExt::MaskToLayer(1u << 31), 31);
  EXPECT_EQ(EngineExt::MaskToLayer(0b1100), 3) << "several layers: the highest";
  // Layer 0 is a valid answer, so an empty mask needs a result of its own.
  EXPECT_EQ(EngineExt::MaskToLayer(0), std::nullopt);
}

TEST(EngineExtGeometry, SortHashTruncatesTheScaledHeight) {
  struct Case {
    float y;
    int hash;
  };
  for (const Case& c :
       {Case{1.237f, 123}, Case{-1.237f, -123}, Case{0.004f, 0}, Case{1e30f, INT_MAX},
        Case{-1e30f, INT_MIN}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    // The height is multiplied by 100 and cut towards zero: -1.237 gives -123, where rounding down
    // would give -124. Heights too large stop at the int limits, NaN gives 0, and x and z play no
    // part.
    EXPECT_EQ(EngineExt::ToSortHash({5.0f, c.y, -2.0f}), c.hash) << c.y;
  }
}

TEST(EngineExtGeometry, NearestPointOnRayIsTheProjection) {
  struct Case {
    engine::Vector2 direction, point, expected;
  };
  const engine::Vector2 origin{1, 1};
  for (const Case& c : {Case{{2, 0}, {4, 5}, {4, 1}}, Case{{1, 0}, {-3, 2}, {-3, 1}},
                        Case{{0, 3}, {7, 4}, {1, 4}}, Case{{1, 1}, {3, 1}, {2, 2}},
                        Case{{1e-6f, 0}, {9, 9}, origin}, Case{{0, 0}, {9, 9}, origin}}) {
    // The direction need not have unit length: for (1, 1) and the point (3, 1), the offset (2, 0)
    // has dot product 2, divided by the squared length 2 gives 1, hence (2, 2). Points behind the
    // origin project backwards, as -3 shows, and a direction of almost no length returns the
    // origin.
    const engine::Vector2 nearest = EngineExt::FindNearestPointOnRay(origin, c.direction, c.point);
    EXPECT_NEAR(nearest.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(nearest.y, c.expected.y, 1e-5f);
  }
}

}  // namespace
