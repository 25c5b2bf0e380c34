/*
 * Runs a SkinsManager built from the content template against a fresh profile, and checks who owns
 * which skin, what is worn and what the next random skin costs. A test that needs stored records
 * puts them into PlayerProfile before Spawn, because the manager reconciles them with the content
 * as it starts. Results are then read back through the manager, the profile and the list of
 * announced selections. The ids and prices expected here come from the content folder, so a change
 * there has to be matched in these tests.
 */
#include "game/progression/skins/skins_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/content_types.h"
#include "engine/ui/content_types.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"
#include "game/progression/skins/content_types.h"
#include "tests/game/progression/fresh_profile.h"

namespace {

using Data::Skins::SkinData;
using Data::Skins::SkinSelectionData;
using Data::Skins::SkinShopData;
using Profile::PlayerProfile;
using Skins::SkinsManager;

class SkinsManagerTest : public ::testing::Test {
 protected:
  SkinsManagerTest() {
    engine::render::RegisterContentTypes();
    engine::ui::RegisterContentTypes();
    Skins::RegisterContentTypes();
    // A fixed seed makes the random unlocks repeat from run to run.
    engine::Random::InitState(7);
  }

  // Every call instantiates one more manager in the current world, which owns it; the reference
  // stays good only while that object lives.
  SkinsManager& Spawn() {
    engine::assets::LoadReport report;
    const auto* source =
        assets.Load<engine::assets::Template>("templates/skins_manager.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    return *engine::assets::Instantiate(*source)->GetComponent<SkinsManager>();
  }
  static std::string Worn(SkinsManager& skins, const char* entity) {
    return skins.GetSkinSelectionData(entity).SkinId;
  }

  testing_support::FreshProfile profile;
  engine::assets::AssetDatabase assets{SKINS_CONTENT_DIR, "data/"};
  engine::World world;
  std::vector<std::string> announced;
  // Declared after the list it fills, so it is destroyed first and its callback never meets a dead
  // vector. An entry reads like "FinHand=Fin_Gold".
  engine::Subscription listening = Data::Hub::SelectedSkinChanged.Subscribe(
      [this](const SkinSelectionData& s) { announced.push_back(s.EntityId + "=" + s.SkinId); });
};

TEST_F(SkinsManagerTest, ANewPlayerOwnsAndWearsEveryDefaultSkinAtTheStartPrices) {
  SkinsManager& skins = Spawn();
  EXPECT_EQ(SkinsManager::Instance(), &skins);
  EXPECT_TRUE(skins.SkinIsUnlocked("Claw_Plain"));
  EXPECT_TRUE(skins.SkinIsUnlocked("Fin_Plain"));
  EXPECT_FALSE(skins.SkinIsUnlocked("Claw_Red"));
  EXPECT_EQ(Worn(skins, "ClawHand"), "Claw_Plain");
  EXPECT_EQ(Worn(skins, "FinHand"), "Fin_Plain");
  EXPECT_EQ(skins.GetSkinShopData("ClawHand").RandomUnlockPrice, 50);
  EXPECT_EQ(skins.GetSkinShopData("FinHand").RandomUnlockPrice, 80);
  EXPECT_TRUE(announced.empty()) << "the start-up stores selections without announcing them";
  EXPECT_EQ(PlayerProfile::SkinDatas().size(), 2u) << "no record for a skin nobody asked about";
}

TEST_F(SkinsManagerTest, StoredPricesBelowTheStartPriceAreRaisedAndHigherOnesKept) {
  // The start prices are 50 and 80, so the stored 20 is lifted to 50 while 120 already lies above
  // its floor and stays.
  PlayerProfile::SkinShopDatas() = {SkinShopData{"ClawHand", 20}, SkinShopData{"FinHand", 120}};
  SkinsManager& skins = Spawn();
  EXPECT_EQ(skins.GetSkinShopData("ClawHand").RandomUnlockPrice, 50);
  EXPECT_EQ(skins.GetSkinShopData("FinHand").RandomUnlockPrice, 120);
  EXPECT_EQ(PlayerProfile::SkinShopDatas().size(), 2u) << "replaced in place";
}

TEST_F(SkinsManagerTest, AStoredSelectionOfAnOwnedDefaultIsKept) {
  PlayerProfile::SkinDatas() = {SkinData{"Claw_Plain", true, 0}, SkinData{"Claw_Red", true, 3}};
  // Claw_Red is not the default of its list, so finding it still worn shows that start-up
  // overrides no valid choice.
  PlayerProfile::SkinSelectionDatas() = {SkinSelectionData{"ClawHand", "Claw_Red"}};
  SkinsManager& skins = Spawn();
  EXPECT_EQ(Worn(skins, "ClawHand"), "Claw_Red");
  EXPECT_EQ(skins.GetSkinData("Claw_Red").AdsWatched, 3);
}

TEST_F(SkinsManagerTest, RandomUnlocksDrawLockedSkinsThenFallBackToTheDefault) {
  SkinsManager& skins = Spawn();
  std::vector<std::string> unlocked;
  // ClawHand has two skins besides its default, so two draws empty the pool.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(skins.HasLockedSkins("ClawHand"));
    const SkinData data = skins.UnlockRandomSkin("ClawHand");
    EXPECT_TRUE(data.Unlocked);
    unlocked.push_back(*data.Id);
    EXPECT_EQ(Worn(skins, "ClawHand"), *data.Id) << "an unlocked skin is worn at once";
  }
  // The order of the draws depends on the generator, so only the set of skins is compared.
  std::sort(unlocked.begin(), unlocked.end());
  EXPECT_EQ(unlocked, (std::vector<std::string>{"Claw_Blue", "Claw_Red"}));
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_FALSE(skins.HasLockedSkins("ClawHand"));
  // With nothing left to draw, the default is returned and also put on, which adds a third
  // announcement.
  const SkinData fallback = skins.UnlockRandomSkin("ClawHand");
  EXPECT_EQ(fallback.Id, "Claw_Plain");
  EXPECT_EQ(Worn(skins, "ClawHand"), "Claw_Plain");
  EXPECT_EQ(announced.back(), "ClawHand=Claw_Plain");
}

TEST_F(SkinsManagerTest, SelectingTheWornSkinAnnouncesNothing) {
  SkinsManager& skins = Spawn();
  // This skin is worn since start-up, so the call changes nothing.
  skins.SelectSkin("FinHand", "Fin_Plain");
  EXPECT_TRUE(announced.empty());
  skins.SelectSkin("FinHand", "Fin_Gold");
  skins.SelectSkin("FinHand", "Fin_Gold");
  EXPECT_EQ(announced, (std::vector<std::string>{"FinHand=Fin_Gold"}));
}

TEST_F(SkinsManagerTest, ARandomSkinCanBeBoughtWithEnoughCoinsWhileOneIsLocked) {
  SkinsManager& skins = Spawn();
  // 60 coins cover the claw price of 50 but not the fin price of 80.
  PlayerProfile::SetSoftCurrency(60);
  EXPECT_TRUE(skins.CanBuyRandomSkin("ClawHand"));
  EXPECT_FALSE(skins.CanBuyRandomSkin("FinHand")) << "80 coins needed";
  // Without an entity the question is whether any list offers a skin that can be paid for.
  EXPECT_TRUE(skins.CanBuyRandomSkin());
  skins.UnlockSkin("Claw_Red");
  skins.UnlockSkin("Claw_Blue");
  EXPECT_FALSE(skins.CanBuyRandomSkin("ClawHand")) << "nothing left to unlock";
  // The claws are sold out and the fins still cost more than 60, so no list qualifies.
  EXPECT_FALSE(skins.CanBuyRandomSkin());
  // A balance equal to the price is enough.
  PlayerProfile::SetSoftCurrency(80);
  EXPECT_TRUE(skins.CanBuyRandomSkin());
}

TEST_F(SkinsManagerTest, PricesRiseByTheMultiplierRoundingHalvesToEven) {
  SkinsManager& skins = Spawn();
  const Skins::SkinConfigList& claws = *skins.FindList("ClawHand");
  std::vector<int> prices{claws.StartRandomUnlockPrice()};
  for (int i = 0; i < 3; ++i)
    prices.push_back(claws.PriceAfterUnlock(prices.back()));
  // The claws multiply by 1.5: 50 gives 75, 75 gives 112.5 and so 112, and 112 gives 168. Rounding
  // halves up would make the third price 113.
  EXPECT_EQ(prices, (std::vector<int>{50, 75, 112, 168}));
  EXPECT_EQ(claws.PriceAfterUnlock(3), 4) << "4.5 rounds to even";
  EXPECT_EQ(skins.FindList("FinHand")->PriceAfterUnlock(80), 80) << "a multiplier of 1 keeps it";
}

TEST_F(SkinsManagerTest, ListsFindSkinsByIdAndFallBackToTheDefault) {
  const Skins::SkinConfigList& claws = *Spawn().FindList("ClawHand");
  EXPECT_EQ(claws.GetById("Claw_Blue")->Id(), "Claw_Blue");
  // An id from another list yields the default, not null, so only Contains can tell whether a skin
  // belongs.
  EXPECT_EQ(claws.GetById("Fin_Gold"), claws.DefaultSkin());
  EXPECT_TRUE(claws.Contains("Claw_Red"));
  EXPECT_FALSE(claws.Contains("Fin_Gold"));
}

TEST_F(SkinsManagerTest, ASecondManagerRemovesItselfAndAnUnknownEntityIsReported) {
  SkinsManager& first = Spawn();
  Spawn();
  // The surplus manager is looked for only after a step, which gives its removal time to take
  // effect.
  world.Step(0.02f);
  EXPECT_EQ(SkinsManager::Instance(), &first);
  EXPECT_EQ(world.MainScene().RootObjects().size(), 1u);
  EXPECT_EQ(world.MainScene().RootObjects().front(), &first.GetGameObject());
  engine::ScopedLogCapture log;
  // An entity without a list yields a record with no id. This call and the one to HasLockedSkins
  // together log a single warning.
  const SkinData none = first.UnlockRandomSkin("HoofHand");
  EXPECT_FALSE(none.Id);
  EXPECT_FALSE(first.HasLockedSkins("HoofHand"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No skin list for \"HoofHand\""), 1);
}

}  // namespace
