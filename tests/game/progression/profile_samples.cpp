/*
 * Builds player records in memory for tests to compare with the reference files, and locates and
 * reads those files. Each builder fills a fresh PlayerData and returns it by value, so a caller
 * may alter its copy freely. A value changed here no longer matches its file until that file is
 * made again. The records stress different things: ordinary progress, extreme numbers and
 * non-ASCII text, empty collections, and ids that recur.
 */
#include "tests/game/progression/profile_samples.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

namespace ProfileSamples {

namespace {

// Pads to two digits, so ("Hand", 7) gives "Hand07". The buffer leaves room for 15 characters;
// anything longer would be cut.
std::string Numbered(const char* prefix, int n) {
  char text[16];
  std::snprintf(text, sizeof(text), "%s%02d", prefix, n);
  return text;
}

}  // namespace

Profile::PlayerData MidGame() {
  Profile::PlayerData d;
  d.Version = 1;
  d.VisualLevelIndex = 57;
  d.VisualLocationIndex = 2;
  d.ActualLocationIndex = 1;
  d.LocationLevelIndex = 12;
  d.SoftCurrency = 123456;
  d.PlaceInLeaderboard = 345;
  d.Killings = 2500;
  d.TotalSessionsPlayed = 30;
  d.TutorialPassed = true;
  d.LabTutorialPassed = true;
  d.FreeCombinationUsed = true;
  d.RateUsData.RateUsLevels = 10;
  // A fresh record has no collection at all, so each one must be created before items can be added
  // through it.
  d.UnlockedHandsIds.emplace();
  for (int i = 0; i < 50; ++i)
    d.UnlockedHandsIds->Add(Numbered("Hand", i));
  d.SelectedRightHandId = "Hand01";
  d.SelectedLeftHandId = "Hand00";
  d.UnlockingFeatureData = {6, 25};
  d.SkinDatas.emplace();
  // Even numbers are unlocked and the last value cycles through 0 to 3: Skin06 is unlocked with 2,
  // Skin07 locked with 3.
  for (int i = 0; i < 40; ++i)
    d.SkinDatas->push_back({Numbered("Skin", i), i % 2 == 0, i % 4});
  d.SkinSelectionDatas.emplace();
  d.SkinShopDatas.emplace();
  // Prices climb in steps of 25, from 50 for Hand00 to 525 for Hand19.
  for (int i = 0; i < 20; ++i) {
    d.SkinSelectionDatas->push_back({Numbered("Hand", i), Numbered("Skin", i)});
    d.SkinShopDatas->push_back({Numbered("Hand", i), 50 + 25 * i});
  }
  d.NewHandsIds.emplace();
  // The new marks cover the last ten unlocked hands, Hand40 to Hand49, so no hand is new without
  // being owned.
  for (int i = 40; i < 50; ++i)
    d.NewHandsIds->Add(Numbered("Hand", i));
  return d;
}

Profile::PlayerData Full() {
  using Limits32 = std::numeric_limits<std::int32_t>;
  using Limits64 = std::numeric_limits<std::int64_t>;
  Profile::PlayerData d;
  d.Version = 1;
  d.VisualLevelIndex = Limits32::max();
  d.ActualLevelIndex = -1;
  d.MaxActualLevelIndex = Limits32::min();
  d.VisualLocationIndex = 3;
  d.ActualLocationIndex = 4;
  d.LocationLevelIndex = 5;
  d.SoftCurrency = Limits64::max();
  d.PlaceInLeaderboard = 1;
  d.Killings = 77;
  d.VibroDisabled = true;
  d.SoundDisabled = true;
  d.TotalSessionsPlayed = 9;
  d.TutorialPassed = true;
  d.FreeCombinationUsed = true;
  d.RateUsData = {true, true, false, 3, 4, Limits64::min()};
  d.UnlockedHandsIds.emplace();
  // In UTF-8 "ä" takes two bytes, "氷" three and "🔥" four, so a length counted in characters would
  // differ from one counted in bytes.
  for (const char* id : {"Feuerhänd", "氷の手", "🔥Hand", ""})
    d.UnlockedHandsIds->Add(id);
  d.SelectedRightHandId = "氷の手";
  d.SelectedLeftHandId = "";
  d.UnlockingFeatureData = {-7, 100};
  d.LevelTrackDatas.emplace();
  for (int i = 0; i < 5; ++i)
    d.LevelTrackDatas->push_back({i, i * i});
  // The second skin has no id at all, which an optional keeps apart from any text.
  d.SkinDatas = {
      {"Ärmel", true, -3}, {std::nullopt, false, Limits32::max()}, {"Skin\u00A0Ω", true, 0}};
  d.SkinSelectionDatas = {Data::Skins::SkinSelectionData{"氷の手", ""}};
  d.SkinShopDatas = {{"Feuerhänd", Limits32::min()}};
  d.NewHandsIds.emplace();
  d.NewHandsIds->Add("🔥Hand");
  return d;
}

// A collection that is present with no items is a different record from one that is absent, so
// each is created and left unfilled.
Profile::PlayerData EmptyCollections() {
  Profile::PlayerData d;
  d.Version = 1;
  d.UnlockedHandsIds.emplace();
  d.LevelTrackDatas.emplace();
  d.SkinDatas.emplace();
  d.SkinSelectionDatas.emplace();
  d.SkinShopDatas.emplace();
  d.NewHandsIds.emplace();
  return d;
}

// The same ids recur within a list and across members: "GoldSkin" stands once in the skins and
// twice in the selections.
Profile::PlayerData SharedStrings() {
  Profile::PlayerData d;
  d.Version = 1;
  d.UnlockedHandsIds.emplace();
  d.UnlockedHandsIds->Add("FireHand");
  d.UnlockedHandsIds->Add("IceHand");
  d.NewHandsIds.emplace();
  d.NewHandsIds->Add("IceHand");
  d.SelectedRightHandId = "FireHand";
  d.SelectedLeftHandId = "FireHand";
  d.SkinDatas = {{"GoldSkin", true, 0}};
  d.SkinSelectionDatas = {Data::Skins::SkinSelectionData{"FireHand", "GoldSkin"},
                          Data::Skins::SkinSelectionData{"IceHand", "GoldSkin"}};
  d.SkinShopDatas = {{"IceHand", 75}};
  return d;
}

// Both sets are present either way: true leaves the unlocked hands empty and puts the two ids in
// the new ones, false does the reverse.
Profile::PlayerData OneSetEmpty(bool firstEmpty) {
  Profile::StringSet used;
  used.Add("FireHand");
  used.Add("IceHand");
  Profile::PlayerData d;
  d.Version = 1;
  d.UnlockedHandsIds = firstEmpty ? Profile::StringSet() : used;
  d.NewHandsIds = firstEmpty ? used : Profile::StringSet();
  return d;
}

std::string ReferencePath(const std::string& name) {
  return std::string(SPELLPATH_TEST_DATA) + "/profile/" + name;
}

// A missing file gives an empty vector, so a wrong name shows up only where the bytes are used.
std::vector<std::uint8_t> ReadReferenceFile(const std::string& name) {
  std::ifstream file(ReferencePath(name), std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

}  // namespace ProfileSamples
