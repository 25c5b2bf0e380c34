/*
 * Checks how a ConditionsProcessor keeps a list of timed element conditions and tells others about
 * it. The fixture sets a Victim as its target and subscribes to its added, updated and removed
 * signals, so damage, kills and signals land as strings in one shared journal. Most tests apply
 * conditions, let time pass through ProcessConditions and compare the whole journal, which makes
 * the order of events part of what is tested. The parameterized tests first read fatal and
 * incompatible pairs from JSON into the processor. The last two tests cover the multiplier lookup
 * in DamageSettings and observers that change the list while it is being announced.
 */
#include "game/enemies/conditions/conditions_processor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "game/enemies/content_types.h"

namespace {

using Data::Symbol;
using Data::Elements::Condition;
using Journal = std::vector<std::string>;

class Victim : public Data::Contracts::IDamagable {
 public:
  // The journal is held by pointer and must outlive the victim; the fixture declares it first for
  // that reason.
  explicit Victim(Journal& journal) : journal_(&journal) {}
  Data::Contracts::IHealth* Target() const override { return nullptr; }
  Data::Contracts::TargetType Type() const override {
    return Data::Contracts::TargetType::Creature;
  }
  void TakeDamage(float damage) override { damageTaken += damage; }
  // Needs a non-null element, since its Id goes into the journal. The overload without an element
  // adds to the sum but leaves no entry.
  void TakeDamage(float damage, const Symbol* element) override {
    damageTaken += damage;
    journal_->push_back("damage " + element->Id());
  }
  // Only notes the call. The processor gets no signal back and carries on, so the tests can see
  // what it does after a kill.
  void Kill() override { journal_->push_back("kill"); }
  void Heal(float) override {}
  void ApplyCondition(const Condition&) override {}

  float damageTaken = 0.0f;

 private:
  Journal* journal_;
};

class ConditionsTest : public ::testing::Test {
 protected:
  // Runs after all members are built, so the elements are loaded and the processor exists before
  // anything is wired up.
  ConditionsTest() {
    processor.SetTarget(&target);
    subscriptions.Add(processor.ConditionAdded.Subscribe(
        [this](const Condition& c) { journal.push_back("added " + c.Element->Id()); }));
    subscriptions.Add(processor.ConditionUpdated.Subscribe([this](const Condition& c) {
      // std::to_string prints six decimals, so a duration of 2 reads "2.000000" in the expected
      // journals.
      journal.push_back("updated " + c.Element->Id() + " " + std::to_string(c.Duration));
    }));
    subscriptions.Add(processor.ConditionRemoved.Subscribe(
        [this](const Condition& c) { journal.push_back("removed " + c.Element->Id()); }));
  }

  // Runs from member initializers too, so it uses the non-fatal EXPECT_NE; a missing asset marks
  // the test as failed and yields null.
  const Symbol* Element(const std::string& name) {
    engine::assets::LoadReport report;
    const Symbol* s = assets.Load<Symbol>("config/elements/" + name + ".json", report);
    EXPECT_NE(s, nullptr) << report.ToString();
    return s;
  }
  // The pairs as an enemy template holds them.
  void ReadPairs(const nlohmann::json& fields) {
    // Feeds the fields through the processor's own type description, the route by which data files
    // fill it, so the private field names in the JSON are tested as well. The context needs the
    // asset database because the pairs name their elements by path.
    engine::assets::LoadReport report;
    const std::string text = fields.dump();
    engine::assets::ReadContext context(report, "pairs", text, &assets);
    engine::assets::DescriptionOf<Enemies::ConditionsProcessor>().ReadFields(&processor, fields,
                                                                             context, false);
    // ASSERT returns from this helper only; the calling test goes on after a failure here.
    ASSERT_FALSE(report.HasErrors()) << report.ToString();
  }

  // First: the element assets below are read as the fixture is made.
  bool registered = (Enemies::RegisterContentTypes(), true);
  // Must stay above the element pointers, because their initializers load through it.
  engine::assets::AssetDatabase assets{ENEMIES_CONTENT_DIR, "data/"};
  Journal journal;
  Victim target{journal};
  const Symbol* fire = Element("fire");
  const Symbol* ice = Element("ice");
  const Symbol* water = Element("water");
  Enemies::ConditionsProcessor processor;
  // Declared last and so destroyed first, while the processor and the journal its handlers write
  // to still exist.
  engine::rx::CompositeDisposable subscriptions;
};

TEST_F(ConditionsTest, ReapplicationOnlyExtendsTheDuration) {
  processor.ApplyCondition({fire, 2.0f, 5.0f, false});
  // Shorter than the 2 s left, so the duration stays at 2, yet an update is still announced. The
  // damage of 50 and the immobilizing flag are dropped, as the first application fixed both.
  processor.ApplyCondition({fire, 1.0f, 50.0f, true});
  processor.ApplyCondition({fire, 3.0f, 0.0f, true});
  ASSERT_EQ(processor.Conditions().size(), 1u);
  EXPECT_EQ(processor.Conditions()[0].Duration, 3.0f);
  EXPECT_EQ(processor.Conditions()[0].DamagePerSecond, 5.0f);
  EXPECT_FALSE(processor.ImmobilizationState.Value());
  EXPECT_EQ(journal, (Journal{"added Fire", "updated Fire 2.000000", "updated Fire 3.000000"}));
}

TEST_F(ConditionsTest, AnotherAssetWithTheSameIdIsTheSameElement) {
  const Symbol* iceAgain = Element("ice_again");
  // Two separate objects with one Id: this guards the test itself, since with a single object the
  // checks below would pass on pointer comparison alone.
  ASSERT_NE(iceAgain, ice);
  processor.ApplyCondition({ice, 1.0f, 0.0f, false});
  processor.ApplyCondition({iceAgain, 2.0f, 0.0f, false});
  EXPECT_EQ(processor.Conditions().size(), 1u);
  EXPECT_TRUE(processor.HasCondition(iceAgain));
  processor.RemoveCondition(iceAgain);
  EXPECT_FALSE(processor.HasCondition(ice));
  EXPECT_TRUE(Symbol::Equals(nullptr, nullptr));
  EXPECT_FALSE(Symbol::Equals(ice, nullptr));
}

TEST_F(ConditionsTest, DurationsRunDownBeforeDamageSoAnEndingConditionDealsNone) {
  // Fire goes 0.05, 0.03, 0.01 and then below zero in the third call. The first two calls each
  // deal 10 * 0.02 = 0.2, which gives the 0.4 in total.
  processor.ApplyCondition({fire, 0.05f, 10.0f, false});
  // With no time at all it is still added and announced, then removed by the first call before it
  // can do damage.
  processor.ApplyCondition({water, 0.0f, 10.0f, false});
  processor.ProcessConditions(0.02f);
  EXPECT_FLOAT_EQ(target.damageTaken, 0.2f) << "water ran out before dealing damage";
  processor.ProcessConditions(0.02f);
  processor.ProcessConditions(0.02f);  // fire ends here, without damage
  EXPECT_FLOAT_EQ(target.damageTaken, 0.4f);
  EXPECT_TRUE(processor.Conditions().empty());
  // "removed Water" stands before the first "damage Fire": within a call the expired conditions go
  // before damage is dealt.
  EXPECT_EQ(journal, (Journal{"added Fire", "added Water", "removed Water", "damage Fire",
                              "damage Fire", "removed Fire"}));
}

TEST_F(ConditionsTest, WithoutATargetConditionsAreKeptButHurtNobody) {
  // Has no target set. The fixture's victim belongs to the other processor and serves as proof
  // that no damage strays to it.
  Enemies::ConditionsProcessor lone;
  lone.ApplyCondition({fire, 1.0f, 10.0f, false});
  lone.ProcessConditions(0.5f);
  EXPECT_TRUE(lone.HasCondition(fire));
  EXPECT_EQ(target.damageTaken, 0.0f);
}

TEST_F(ConditionsTest, ImmobilizationHoldsUntilTheLastHoldingConditionGoes) {
  std::vector<bool> states;
  // A new subscriber is told the current value at once, which accounts for the leading false in
  // the expected states.
  auto s = processor.ImmobilizationState.Subscribe([&](bool v) { states.push_back(v); });
  processor.ApplyCondition({ice, 1.0f, 0.0f, true});
  processor.ApplyCondition({water, 2.0f, 0.0f, true});
  // Ice has run out and water has 0.5 s left, so the hold stays and no state is sent. The next
  // call ends water and sends the single false.
  processor.ProcessConditions(1.5f);
  EXPECT_TRUE(processor.ImmobilizationState.Value());
  processor.ProcessConditions(1.0f);
  EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
  // Clearing the list must release the hold just as running out does.
  processor.ApplyCondition({ice, 1.0f, 0.0f, true});
  processor.RemoveAllConditions();
  EXPECT_FALSE(processor.ImmobilizationState.Value());
}

// An enemy template's pairs, and what applying ice while fire is present does.
struct PairCase {
  const char* name;
  nlohmann::json pairs;
  Journal expected;
};

// Each case starts with its own fixture, so pairs read for one case do not reach the next.
class PairTest : public ConditionsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairTest, NewcomerRemovesTheIncompatibleThenAFatalPairKillsBeforeItIsAnnounced) {
  ReadPairs(GetParam().pairs);
  processor.ApplyCondition({fire, 5.0f, 0.0f, false});
  // Drops "added Fire", leaving only what the ice application causes.
  journal.clear();
  processor.ApplyCondition({ice, 5.0f, 0.0f, false});
  EXPECT_EQ(journal, GetParam().expected);
}

const nlohmann::json kFireIce = {
    {{"First", "config/elements/fire.json"}, {"Second", "config/elements/ice.json"}}};
const nlohmann::json kIceFire = {
    {{"First", "config/elements/ice.json"}, {"Second", "config/elements/fire.json"}}};

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairTest,
    ::testing::Values(
        PairCase{"Fatal", {{"_fatalCombinations", kFireIce}}, {"kill", "added Ice"}},
        PairCase{"FatalEitherWay", {{"_fatalCombinations", kIceFire}}, {"kill", "added Ice"}},
        PairCase{"Incompatible",
                 {{"_incompatibleCombinations", kIceFire}},
                 {"removed Fire", "added Ice"}},
        PairCase{"IncompatibleWinsOverFatal",
                 {{"_fatalCombinations", kFireIce}, {"_incompatibleCombinations", kFireIce}},
                 {"removed Fire", "added Ice"}},
        PairCase{"Neither", nlohmann::json::object(), {"added Ice"}}),
    [](const ::testing::TestParamInfo<PairCase>& p) { return std::string(p.param.name); });

// Entries are compared by Id and searched in order: alsoFire gets 2 from the entry for fire, and
// its own entry with 3 is not reached. With nothing configured the multiplier is 1.
TEST(DamageSettings, FirstEntryForTheElementElseTheDefault) {
  const Symbol fire("Fire");
  const Symbol alsoFire("Fire");
  const Symbol ice("Ice");
  Data::Elements::DamageSettings settings;
  EXPECT_EQ(settings.GetMultiplier(&fire), 1.0f);
  settings.DefaultMultiplier = 0.5f;
  settings.DamageMultipliers = {{&fire, 2.0f}, {&alsoFire, 3.0f}};
  EXPECT_EQ(settings.GetMultiplier(&alsoFire), 2.0f);
  EXPECT_EQ(settings.GetMultiplier(&ice), 0.5f);
}

TEST_F(ConditionsTest, AnObserverThatClearsTheListLeavesTheOthersASoundRecord) {
  processor.ApplyCondition({fire, 2.0f, 1.0f, false});
  processor.ApplyCondition({ice, 2.0f, 0.0f, false});
  std::string seen;
  // Runs in the middle of an announcement and replaces the list under it. Applying water to the
  // emptied list raises the added signal, not the updated one, so the handler does not call itself
  // again.
  subscriptions.Add(processor.ConditionUpdated.Subscribe([this](const Condition&) {
    processor.RemoveAllConditions();
    processor.ApplyCondition({water, 5.0f, 0.0f, false});  // takes the freed place
  }));
  // Subscribed after the clearing handler. It must still receive fire with 3 s, although the list
  // by then holds only water; a reference into the list would show the wrong condition or a dead
  // one.
  subscriptions.Add(processor.ConditionUpdated.Subscribe(
      [&](const Condition& c) { seen = c.Element->Id() + " " + std::to_string(c.Duration); }));
  processor.ApplyCondition({fire, 3.0f, 1.0f, false});
  EXPECT_EQ(seen, "Fire 3.000000");
  EXPECT_EQ(processor.Conditions().size(), 1u);
}

}  // namespace
