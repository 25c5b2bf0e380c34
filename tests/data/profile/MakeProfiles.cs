// Writes the reference profile files that the tests read, with the runtime's standard binary
// serializer. Built twice, under two assembly names, so that the files carry two library names:
//   mcs -r:System.Core -out:Spellpath.exe MakeProfiles.cs && mono Spellpath.exe OUT_DIR
//   mcs -r:System.Core -out:ProfileRecords.exe MakeProfiles.cs && mono ProfileRecords.exe OUT_DIR
// The records are the game's own, member for member. Strings are fresh instances unless a case
// shares them on purpose, so that the serializer writes each one where it first meets it.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

namespace Data.RateUs {
[Serializable]
public struct RateUsData {
  public bool RateUsDeniedCompletely;
  public bool RateUsFirstCancel;
  public bool RateUsSecondCancel;
  public int RateUsLevels;
  public int RateUsSessionsPlayed;
  public long LastCancelTime;
}
}

namespace Data.Features {
[Serializable]
public struct FeatureData {
  public int Index;
  public int Progress;
}
}

namespace Data.Levels {
[Serializable]
public struct LevelTrackData {
  public int Index;
  public int PassesCount;
}
}

namespace Data.Skins {
[Serializable]
public struct SkinData {
  public string Id;
  public bool Unlocked;
  public int AdsWatched;
}

[Serializable]
public struct SkinSelectionData {
  public string EntityId;
  public string SkinId;
}

[Serializable]
public struct SkinShopData {
  public string EntityId;
  public int RandomUnlockPrice;
}
}

namespace Profile {
using Data.Features;
using Data.Levels;
using Data.RateUs;
using Data.Skins;

[Serializable]
public class PlayerData {
  public int Version;
  public int VisualLevelIndex;
  public int ActualLevelIndex;
  public int MaxActualLevelIndex;
  public int VisualLocationIndex;
  public int ActualLocationIndex;
  public int LocationLevelIndex;
  public long SoftCurrency;
  public int PlaceInLeaderboard;
  public int Killings;
  public bool VibroDisabled;
  public bool SoundDisabled;
  public RateUsData RateUsData;
  public int TotalSessionsPlayed;
  public HashSet<string> UnlockedHandsIds;
  public string SelectedRightHandId;
  public string SelectedLeftHandId;
  public FeatureData UnlockingFeatureData;
  public List<LevelTrackData> LevelTrackDatas;
  public bool TutorialPassed;
  public List<SkinData> SkinDatas;
  public List<SkinSelectionData> SkinSelectionDatas;
  public List<SkinShopData> SkinShopDatas;
  public HashSet<string> NewHandsIds;
  public bool LabTutorialPassed;
  public bool FreeCombinationUsed;
}

static class MakeProfiles {
  // A fresh instance, never the interned literal.
  static string S(string text) { return new string(text.ToCharArray()); }
  static string Numbered(string prefix, int n) { return S(prefix + n.ToString("D2")); }

  static PlayerData MidGame() {
    var d = new PlayerData {
      Version = 1, VisualLevelIndex = 57, VisualLocationIndex = 2, ActualLocationIndex = 1,
      LocationLevelIndex = 12, SoftCurrency = 123456, PlaceInLeaderboard = 345, Killings = 2500,
      TotalSessionsPlayed = 30, TutorialPassed = true, LabTutorialPassed = true,
      FreeCombinationUsed = true,
    };
    d.RateUsData.RateUsLevels = 10;
    d.UnlockedHandsIds = new HashSet<string>();
    for (int i = 0; i < 50; ++i) d.UnlockedHandsIds.Add(Numbered("Hand", i));
    d.SelectedRightHandId = S("Hand01");
    d.SelectedLeftHandId = S("Hand00");
    d.UnlockingFeatureData = new FeatureData { Index = 6, Progress = 25 };
    d.SkinDatas = new List<SkinData>();
    for (int i = 0; i < 40; ++i)
      d.SkinDatas.Add(new SkinData { Id = Numbered("Skin", i), Unlocked = i % 2 == 0, AdsWatched = i % 4 });
    d.SkinSelectionDatas = new List<SkinSelectionData>();
    d.SkinShopDatas = new List<SkinShopData>();
    for (int i = 0; i < 20; ++i) {
      d.SkinSelectionDatas.Add(new SkinSelectionData { EntityId = Numbered("Hand", i), SkinId = Numbered("Skin", i) });
      d.SkinShopDatas.Add(new SkinShopData { EntityId = Numbered("Hand", i), RandomUnlockPrice = 50 + 25 * i });
    }
    d.NewHandsIds = new HashSet<string>();
    for (int i = 40; i < 50; ++i) d.NewHandsIds.Add(Numbered("Hand", i));
    return d;
  }

  // Every member set, extreme numbers, non-ASCII text (two-, three- and four-byte UTF-8, and a
  // character outside the basic plane), lists whose arrays are longer than their size.
  static PlayerData Full() {
    var d = new PlayerData {
      Version = 1, VisualLevelIndex = int.MaxValue, ActualLevelIndex = -1,
      MaxActualLevelIndex = int.MinValue, VisualLocationIndex = 3, ActualLocationIndex = 4,
      LocationLevelIndex = 5, SoftCurrency = long.MaxValue, PlaceInLeaderboard = 1,
      Killings = 77, VibroDisabled = true, SoundDisabled = true, TotalSessionsPlayed = 9,
      TutorialPassed = true, LabTutorialPassed = false, FreeCombinationUsed = true,
    };
    d.RateUsData = new RateUsData {
      RateUsDeniedCompletely = true, RateUsFirstCancel = true, RateUsSecondCancel = false,
      RateUsLevels = 3, RateUsSessionsPlayed = 4, LastCancelTime = long.MinValue,
    };
    d.UnlockedHandsIds = new HashSet<string> { S("Feuerhänd"), S("氷の手"), S("\U0001F525Hand"), S("") };
    d.SelectedRightHandId = S("氷の手");
    d.SelectedLeftHandId = S("");
    d.UnlockingFeatureData = new FeatureData { Index = -7, Progress = 100 };
    d.LevelTrackDatas = new List<LevelTrackData>();
    for (int i = 0; i < 5; ++i) d.LevelTrackDatas.Add(new LevelTrackData { Index = i, PassesCount = i * i });
    d.SkinDatas = new List<SkinData> {
      new SkinData { Id = S("Ärmel"), Unlocked = true, AdsWatched = -3 },
      new SkinData { Id = null, Unlocked = false, AdsWatched = int.MaxValue },
      new SkinData { Id = S("Skin\u00A0Ω"), Unlocked = true, AdsWatched = 0 },
    };
    d.SkinSelectionDatas = new List<SkinSelectionData> {
      new SkinSelectionData { EntityId = S("氷の手"), SkinId = S("") },
    };
    d.SkinShopDatas = new List<SkinShopData> {
      new SkinShopData { EntityId = S("Feuerhänd"), RandomUnlockPrice = int.MinValue },
    };
    d.NewHandsIds = new HashSet<string> { S("\U0001F525Hand") };
    return d;
  }

  static PlayerData EmptyCollections() {
    return new PlayerData {
      Version = 1, UnlockedHandsIds = new HashSet<string>(), LevelTrackDatas = new List<LevelTrackData>(),
      SkinDatas = new List<SkinData>(), SkinSelectionDatas = new List<SkinSelectionData>(),
      SkinShopDatas = new List<SkinShopData>(), NewHandsIds = new HashSet<string>(),
    };
  }

  // The same string instances in several places, as when the game takes ids from one
  // configuration: the serializer writes each once and refers to it elsewhere.
  static PlayerData SharedStrings() {
    string fire = S("FireHand"), ice = S("IceHand"), skin = S("GoldSkin");
    var d = new PlayerData { Version = 1 };
    d.UnlockedHandsIds = new HashSet<string> { fire, ice };
    d.NewHandsIds = new HashSet<string> { ice };
    d.SelectedRightHandId = fire;
    d.SelectedLeftHandId = fire;
    d.SkinDatas = new List<SkinData> { new SkinData { Id = skin, Unlocked = true } };
    d.SkinSelectionDatas = new List<SkinSelectionData> {
      new SkinSelectionData { EntityId = fire, SkinId = skin },
      new SkinSelectionData { EntityId = ice, SkinId = skin },
    };
    d.SkinShopDatas = new List<SkinShopData> { new SkinShopData { EntityId = ice, RandomUnlockPrice = 75 } };
    return d;
  }

  // One set never used (written without its elements) beside one that holds some.
  static PlayerData OneSetEmpty(bool firstEmpty) {
    var used = new HashSet<string> { S("FireHand"), S("IceHand") };
    var d = new PlayerData { Version = 1 };
    d.UnlockedHandsIds = firstEmpty ? new HashSet<string>() : used;
    d.NewHandsIds = firstEmpty ? used : new HashSet<string>();
    return d;
  }

  static void Write(string dir, string name, PlayerData data) {
    using (var file = File.Create(Path.Combine(dir, name))) new BinaryFormatter().Serialize(file, data);
  }

  static void Main(string[] args) {
    string dir = args[0];
    if (typeof(PlayerData).Assembly.GetName().Name == "Spellpath") {
      Write(dir, "new.dat", new PlayerData());
      Write(dir, "midgame.dat", MidGame());
      Write(dir, "full.dat", Full());
      Write(dir, "empty_collections.dat", EmptyCollections());
      Write(dir, "shared_strings.dat", SharedStrings());
      Write(dir, "first_set_empty.dat", OneSetEmpty(true));
      Write(dir, "second_set_empty.dat", OneSetEmpty(false));
    } else {
      Write(dir, "midgame_other_library.dat", MidGame());
    }
  }
}
}
