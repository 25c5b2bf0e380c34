/*
 * Turns one player record into serialized bytes in two passes that share one id counter. The
 * serializer builds the names that depend on the library once, and each save makes a fresh Writer,
 * so ids and queue start over. Root writes the header, the libraries and the root record, and
 * gives each collection that is present an id and a queue entry. Rest then drains that queue, to
 * which sets and lists add their own parts, and closes the stream. Root must run before Rest, and
 * moving the point where an id is taken shifts the ids after it.
 */
#include <array>

#include "engine/serialization/nrbf_writer.h"
#include "game/progression/detail/profile_layout.h"
#include "game/progression/player_data_format.h"

namespace Profile {

namespace {

using engine::serialization::ClassLayout;
using engine::serialization::MemberLayout;
using engine::serialization::NrbfWriter;
using namespace detail;

// Must equal the ids Root's counter hands out: the root takes 1, the game library 2 and the set's
// library 3. Layouts name a library by these constants, so an object given an id ahead of the
// libraries would break the link.
constexpr std::int32_t kGameLibrary = 2;
constexpr std::int32_t kSetLibraryId = 3;

constexpr MemberLayout Int32Member(std::string_view name) {
  return {name, BinaryType::Primitive, PrimitiveType::Int32};
}
constexpr MemberLayout Int64Member(std::string_view name) {
  return {name, BinaryType::Primitive, PrimitiveType::Int64};
}
constexpr MemberLayout BoolMember(std::string_view name) {
  return {name, BinaryType::Primitive, PrimitiveType::Boolean};
}
constexpr MemberLayout StringMember(std::string_view name) {
  return {name, BinaryType::String};
}
// Holds the class name together with its library's id. Runtime classes use SystemClass instead,
// which has a name and no library.
constexpr MemberLayout RecordMember(std::string_view name, std::string_view className,
                                    std::int32_t library) {
  return {name, BinaryType::Class, PrimitiveType::None, className, library};
}

// The layout of a record whose members are all numbers, bools and strings, from its shape.
template <std::size_t N>
constexpr std::array<MemberLayout, N> PlainLayout(const MemberShape (&shape)[N]) {
  std::array<MemberLayout, N> layout{};
  // Keeps the shape's order: values follow the metadata by position, without names, so whoever
  // writes them has to use this same order.
  for (std::size_t i = 0; i < N; ++i) {
    switch (shape[i].kind) {
      case MemberKind::Int32:
        layout[i] = Int32Member(shape[i].name);
        break;
      case MemberKind::Int64:
        layout[i] = Int64Member(shape[i].name);
        break;
      case MemberKind::Bool:
        layout[i] = BoolMember(shape[i].name);
        break;
      case MemberKind::String:
        layout[i] = StringMember(shape[i].name);
        break;
      case MemberKind::StringArray:
      case MemberKind::Record:
        // Allowed in a constexpr function as long as it is not reached; a shape with an array or
        // record member stops the build at the tables below.
        throw "not a plain member";  // fails the constant evaluation
    }
  }
  return layout;
}

// The value calls in Root, and those in Rest's callbacks, are written by hand and must match these
// tables in order and type.
constexpr auto kRateUsLayout = PlainLayout(kRateUsMembers);
constexpr auto kFeatureLayout = PlainLayout(kFeatureMembers);
constexpr auto kLevelTrackLayout = PlainLayout(kLevelTrackMembers);
constexpr auto kSkinLayout = PlainLayout(kSkinMembers);
constexpr auto kSkinSelectionLayout = PlainLayout(kSkinSelectionMembers);
constexpr auto kSkinShopLayout = PlainLayout(kSkinShopMembers);
// Elements stands last so that Set can leave it out by taking just the first three entries.
constexpr MemberLayout kSetLayout[] = {
    Int32Member("Version"),
    {"Comparer", BinaryType::SystemClass, PrimitiveType::None, kStringComparerClass},
    Int32Member("Capacity"),
    {"Elements", BinaryType::StringArray}};

// The objects a save can put off, each queued at most once: six collections, one shared comparer,
// two element arrays and four item arrays, 13 in all. A new kind needs a case in Rest and a slot
// in queue_.
enum class Pending : std::uint8_t {
  UnlockedHands,
  NewHands,
  LevelTracks,
  Skins,
  SkinSelections,
  SkinShops,
  Comparer,
  UnlockedHandsElements,
  NewHandsElements,
  LevelTrackItems,
  SkinItems,
  SkinSelectionItems,
  SkinShopItems,
};

// One save. Ids and record order follow the runtime's serializer: ids count up in the order
// objects are met, value records inline take the negated next id, referenced objects wait in a
// queue and follow the root in the order they were first referred to.
class Writer {
 public:
  // Keeps references and a view, so the record, the library name and the buffer must outlive the
  // writer. One Writer makes one stream, since nothing resets its ids.
  Writer(const PlayerData& data, std::string_view library, std::vector<std::uint8_t>& out)
      : data_(data), library_(library), out_(out), w_(out) {}

  void Root(const std::array<std::string_view, 4>& listNames) {
    listNames_ = listNames;
    // Names and types stand here, values in the calls below, matched by position alone. A member
    // added, moved or retyped needs the same change in both, or the values after it land under the
    // wrong names.
    const MemberLayout root[] = {
        Int32Member("Version"),
        Int32Member("VisualLevelIndex"),
        Int32Member("ActualLevelIndex"),
        Int32Member("MaxActualLevelIndex"),
        Int32Member("VisualLocationIndex"),
        Int32Member("ActualLocationIndex"),
        Int32Member("LocationLevelIndex"),
        Int64Member("SoftCurrency"),
        Int32Member("PlaceInLeaderboard"),
        Int32Member("Killings"),
        BoolMember("VibroDisabled"),
        BoolMember("SoundDisabled"),
        RecordMember("RateUsData", kRateUsDataClass, kGameLibrary),
        Int32Member("TotalSessionsPlayed"),
        RecordMember("UnlockedHandsIds", kStringSetClass, kSetLibraryId),
        StringMember("SelectedRightHandId"),
        StringMember("SelectedLeftHandId"),
        RecordMember("UnlockingFeatureData", kFeatureDataClass, kGameLibrary),
        {"LevelTrackDatas", BinaryType::SystemClass, PrimitiveType::None, listNames[0]},
        BoolMember("TutorialPassed"),
        {"SkinDatas", BinaryType::SystemClass, PrimitiveType::None, listNames[1]},
        {"SkinSelectionDatas", BinaryType::SystemClass, PrimitiveType::None, listNames[2]},
        {"SkinShopDatas", BinaryType::SystemClass, PrimitiveType::None, listNames[3]},
        RecordMember("NewHandsIds", kStringSetClass, kSetLibraryId),
        BoolMember("LabTutorialPassed"),
        BoolMember("FreeCombinationUsed"),
    };
    // Empties the vector but keeps its capacity; has to come before the header goes in.
    out_.clear();
    w_.Header();
    // The root takes its id before the libraries although its record follows theirs. That makes it
    // 1 and leaves 4 as the next free id.
    std::int32_t rootId = next_++;
    w_.Library(next_++, library_);
    w_.Library(next_++, kSetLibrary);
    w_.ClassWithMembersAndTypes(rootId, ClassLayout{kPlayerDataClass, root}, kGameLibrary);
    const PlayerData& d = data_;
    for (std::int32_t value :
         {d.Version, d.VisualLevelIndex, d.ActualLevelIndex, d.MaxActualLevelIndex,
          d.VisualLocationIndex, d.ActualLocationIndex, d.LocationLevelIndex}) {
      w_.Int32(value);
    }
    w_.Int64(d.SoftCurrency);
    w_.Int32(d.PlaceInLeaderboard);
    w_.Int32(d.Killings);
    w_.Bool(d.VibroDisabled);
    w_.Bool(d.SoundDisabled);
    // The counter steps up and its old value is negated: next_ is 4 here, so this record is -4 and
    // the next object gets 5.
    w_.ClassWithMembersAndTypes(-next_++, ClassLayout{kRateUsDataClass, kRateUsLayout},
                                kGameLibrary);
    w_.Bool(d.RateUsData.RateUsDeniedCompletely);
    w_.Bool(d.RateUsData.RateUsFirstCancel);
    w_.Bool(d.RateUsData.RateUsSecondCancel);
    w_.Int32(d.RateUsData.RateUsLevels);
    w_.Int32(d.RateUsData.RateUsSessionsPlayed);
    w_.Int64(d.RateUsData.LastCancelTime);
    w_.Int32(d.TotalSessionsPlayed);
    // Puts only a reference or a null in the root. If the set is present it reserves 5; two
    // non-empty hand ids then take 6 and 7, and the feature record is -8.
    Refer(d.UnlockedHandsIds.has_value(), Pending::UnlockedHands);
    String(d.SelectedRightHandId, false);
    String(d.SelectedLeftHandId, false);
    w_.ClassWithMembersAndTypes(-next_++, ClassLayout{kFeatureDataClass, kFeatureLayout},
                                kGameLibrary);
    w_.Int32(d.UnlockingFeatureData.Index);
    w_.Int32(d.UnlockingFeatureData.Progress);
    // The queue keeps the order of these calls, so NewHandsIds is written after the lists while
    // UnlockedHandsIds comes before them.
    Refer(d.LevelTrackDatas.has_value(), Pending::LevelTracks);
    w_.Bool(d.TutorialPassed);
    Refer(d.SkinDatas.has_value(), Pending::Skins);
    Refer(d.SkinSelectionDatas.has_value(), Pending::SkinSelections);
    Refer(d.SkinShopDatas.has_value(), Pending::SkinShops);
    Refer(d.NewHandsIds.has_value(), Pending::NewHands);
    w_.Bool(d.LabTutorialPassed);
    w_.Bool(d.FreeCombinationUsed);
  }

  void Rest() {
    // The count is read again on each turn because Set and List append while the loop runs; a
    // cached count would lose their parts. Appended entries come after the root's own collections,
    // so the walk is breadth first.
    for (std::size_t i = 0; i < queued_; ++i) {
      auto [what, id] = queue_[i];
      // Absent collections were not queued, so the cases can dereference their optionals. This
      // holds only if the record stays unchanged between Root and here.
      switch (what) {
        case Pending::UnlockedHands:
          Set(*data_.UnlockedHandsIds, id, Pending::UnlockedHandsElements);
          break;
        case Pending::NewHands:
          Set(*data_.NewHandsIds, id, Pending::NewHandsElements);
          break;
        case Pending::LevelTracks:
          List(listNames_[0], "Data.Levels.LevelTrackData[]", data_.LevelTrackDatas->size(), id,
               Pending::LevelTrackItems);
          break;
        case Pending::Skins:
          List(listNames_[1], "Data.Skins.SkinData[]", data_.SkinDatas->size(), id,
               Pending::SkinItems);
          break;
        case Pending::SkinSelections:
          List(listNames_[2], "Data.Skins.SkinSelectionData[]", data_.SkinSelectionDatas->size(),
               id, Pending::SkinSelectionItems);
          break;
        case Pending::SkinShops:
          List(listNames_[3], "Data.Skins.SkinShopData[]", data_.SkinShopDatas->size(), id,
               Pending::SkinShopItems);
          break;
        case Pending::Comparer:
          // The comparer has no members, so nothing follows its metadata. Both sets refer to this
          // one record.
          w_.SystemClassWithMembersAndTypes(id, ClassLayout{kStringComparerClass, {}});
          break;
        case Pending::UnlockedHandsElements:
          Elements(*data_.UnlockedHandsIds, id);
          break;
        case Pending::NewHandsElements:
          Elements(*data_.NewHandsIds, id);
          break;
        case Pending::LevelTrackItems:
          // The callback writes one element's values in layout order; Items handles ids, metadata
          // and the unused slots.
          Items(*data_.LevelTrackDatas, id, kLevelTrackDataClass, kLevelTrackLayout,
                [this](const Data::Levels::LevelTrackData& e) {
                  w_.Int32(e.Index);
                  w_.Int32(e.PassesCount);
                });
          break;
        case Pending::SkinItems:
          Items(*data_.SkinDatas, id, kSkinDataClass, kSkinLayout,
                [this](const Data::Skins::SkinData& e) {
                  // Counts as nested, so a repeated empty id spends a number here, which it would
                  // not do in the root.
                  String(e.Id, true);
                  w_.Bool(e.Unlocked);
                  w_.Int32(e.AdsWatched);
                });
          break;
        case Pending::SkinSelectionItems:
          Items(*data_.SkinSelectionDatas, id, kSkinSelectionDataClass, kSkinSelectionLayout,
                [this](const Data::Skins::SkinSelectionData& e) {
                  String(e.EntityId, true);
                  String(e.SkinId, true);
                });
          break;
        case Pending::SkinShopItems:
          Items(*data_.SkinShopDatas, id, kSkinShopDataClass, kSkinShopLayout,
                [this](const Data::Skins::SkinShopData& e) {
                  String(e.EntityId, true);
                  w_.Int32(e.RandomUnlockPrice);
                });
          break;
      }
    }
    w_.MessageEnd();
  }

 private:
  void Enqueue(Pending what, std::int32_t id) { queue_[queued_++] = {what, id}; }

  // Reserves the id now and lets Rest write the object under it later. A null takes no id, so an
  // absent collection lowers the ids that follow.
  void Refer(bool present, Pending what) {
    if (!present) {
      w_.Null();
      return;
    }
    std::int32_t id = next_++;
    Enqueue(what, id);
    w_.Reference(id);
  }

  // The runtime keeps one empty string, so every empty string after the first refers to it.
  // Away from the root record, a reference to an object already written still uses up an id.
  void String(const std::optional<std::string>& text, bool nested) {
    // Absent and empty differ in the stream: absent is a null and leaves the counter and the
    // shared empty string alone.
    if (text) {
      String(*text, nested);
    } else {
      w_.Null();
    }
  }

  void String(const std::string& text, bool nested) {
    if (!text.empty()) {
      // Equal texts are not matched up: two members with the same non-empty text become two
      // records with two ids.
      w_.String(next_++, text);
    } else if (emptyStringId_ != 0) {
      // If the first empty string took 12 and the counter is at 20, a nested one writes a
      // reference to 12 and moves the counter to 21; in the root it would stay at 20.
      w_.Reference(emptyStringId_);
      if (nested) ++next_;
    } else {
      emptyStringId_ = next_++;
      w_.String(emptyStringId_, "");
    }
  }

  void Set(const StringSet& set, std::int32_t id, Pending elements) {
    bool filled = !set.Empty();
    // A set that never held anything has no Elements member, so its record has its own metadata.
    std::int32_t& metadata = filled ? filledSetMetadata_ : emptySetMetadata_;
    if (metadata != 0) {
      w_.ClassWithId(id, metadata);
    } else {
      metadata = id;
      std::span<const MemberLayout> members(kSetLayout, filled ? 4 : 3);
      w_.ClassWithMembersAndTypes(id, ClassLayout{kStringSetClass, members}, kSetLibraryId);
    }
    w_.Int32(static_cast<std::int32_t>(set.Count()));
    // Say both sets are filled, with ids 5 and 7, and the counter is at 8. Set 5 takes 8 for the
    // comparer and 9 for its elements; set 7 refers to 8 again, skips 10 and takes 11.
    if (comparerId_ == 0) {
      comparerId_ = next_++;
      Enqueue(Pending::Comparer, comparerId_);
    } else if (filledSetWritten_) {
      ++next_;  // the runtime spends an id here after a set with elements
    }
    w_.Reference(comparerId_);
    w_.Int32(SetCapacity(set.Count()));
    // An empty set ends after its capacity, in line with its three-member layout, and does not
    // cause an id to be skipped later.
    if (filled) {
      std::int32_t elementsId = next_++;
      Enqueue(elements, elementsId);
      w_.Reference(elementsId);
      filledSetWritten_ = true;
    }
  }

  void Elements(const StringSet& set, std::int32_t id) {
    // As long as the count, not the capacity, so unlike a list's items it has no padding.
    w_.ArraySingleString(id, static_cast<std::int32_t>(set.Count()));
    for (const std::string& item : set) {
      String(item, true);
    }
  }

  void List(std::string_view listName, std::string_view itemsType, std::size_t size,
            std::int32_t id, Pending items) {
    const MemberLayout members[] = {RecordMember("_items", itemsType, kGameLibrary),
                                    Int32Member("_size"), Int32Member("_version")};
    w_.SystemClassWithMembersAndTypes(id, ClassLayout{listName, members});
    std::int32_t itemsId = next_++;
    Enqueue(items, itemsId);
    w_.Reference(itemsId);
    w_.Int32(static_cast<std::int32_t>(size));
    // This is _version: a list filled by adding one item at a time has a version equal to its
    // size.
    w_.Int32(static_cast<std::int32_t>(size));
  }

  // A default record, as the slots of a list's item array past its size hold: no strings.
  void DefaultMembers(std::span<const MemberLayout> layout) {
    // Driven by the layout, so it fits each element type. The last branch can assume Int32 because
    // PlainLayout admits just four kinds. Nulls take no ids, so an unused slot spends only its
    // own.
    for (const MemberLayout& member : layout) {
      if (member.type == BinaryType::String) {
        w_.Null();
      } else if (member.primitive == PrimitiveType::Boolean) {
        w_.Bool(false);
      } else if (member.primitive == PrimitiveType::Int64) {
        w_.Int64(0);
      } else {
        w_.Int32(0);
      }
    }
  }

  // A list's item array as long as its capacity; the slots past its size hold default records.
  template <class T, class WriteMembers>
  void Items(const std::vector<T>& items, std::int32_t id, std::string_view elementClass,
             std::span<const MemberLayout> layout, WriteMembers writeMembers) {
    std::int32_t capacity = ListCapacity(items.size());
    w_.ClassArray(id, capacity, elementClass, kGameLibrary);
    std::int32_t metadata = 0;
    for (std::int32_t i = 0; i < capacity; ++i) {
      // With the counter at 20, a skin with a non-empty id is -20 and its string 21, which makes
      // the next element -22.
      std::int32_t elementId = -next_++;
      // The first slot describes the members and later ones point back to it by its negative id.
      // At capacity 0 the array record stands alone.
      if (metadata == 0) {
        metadata = elementId;
        w_.ClassWithMembersAndTypes(elementId, ClassLayout{elementClass, layout}, kGameLibrary);
      } else {
        w_.ClassWithId(elementId, metadata);
      }
      if (static_cast<std::size_t>(i) < items.size()) {
        writeMembers(items[static_cast<std::size_t>(i)]);
      } else {
        DefaultMembers(layout);
      }
    }
  }

  const PlayerData& data_;
  std::string_view library_;
  std::vector<std::uint8_t>& out_;
  NrbfWriter w_;
  std::array<std::string_view, 4> listNames_;
  std::array<std::pair<Pending, std::int32_t>, 16> queue_{};
  std::size_t queued_ = 0;
  // The next free id. Negated and skipped ids come from it too, so all objects share one sequence;
  // starting at 1 lets 0 mean "none yet" in the fields below.
  std::int32_t next_ = 1;
  std::int32_t emptyStringId_ = 0;
  std::int32_t comparerId_ = 0;
  // The first set record of each shape, whose metadata a later set of that shape reuses.
  std::int32_t emptySetMetadata_ = 0;
  std::int32_t filledSetMetadata_ = 0;
  bool filledSetWritten_ = false;
};

}  // namespace

// A list's type name includes its element's library, so the names are built from the same library
// name the stream records. Owning the strings keeps the views given to each Writer valid.
PlayerDataSerializer::PlayerDataSerializer(std::string_view libraryName)
    : libraryName_(libraryName),
      levelTrackList_(GenericName(kListPrefix, kLevelTrackDataClass, libraryName)),
      skinList_(GenericName(kListPrefix, kSkinDataClass, libraryName)),
      skinSelectionList_(GenericName(kListPrefix, kSkinSelectionDataClass, libraryName)),
      skinShopList_(GenericName(kListPrefix, kSkinShopDataClass, libraryName)) {}

void PlayerDataSerializer::Serialize(const PlayerData& data, std::vector<std::uint8_t>& out) const {
  Writer writer(data, libraryName_, out);
  // The order is fixed: Root and Rest pick these names by index.
  writer.Root({levelTrackList_, skinList_, skinSelectionList_, skinShopList_});
  writer.Rest();
}

std::vector<std::uint8_t> SerializePlayerData(const PlayerData& data) {
  // Built on the first call and shared afterwards; what changes during a save lives in the Writer.
  static const PlayerDataSerializer serializer;
  std::vector<std::uint8_t> out;
  serializer.Serialize(data, out);
  return out;
}

}  // namespace Profile
