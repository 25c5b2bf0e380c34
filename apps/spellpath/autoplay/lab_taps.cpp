#include "apps/spellpath/autoplay/lab_taps.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/craft_lab/craft_lab_ui.h"
#include "game/ui/lab/hand_menu.h"
#include "game/ui/lab/lab_ui.h"

namespace Autoplay {

namespace {

constexpr std::string_view kLobbyShown = "Screens/Lobby panel";
constexpr std::string_view kCraftButton = "Screens/Lobby panel/Craft button";
constexpr std::string_view kCraftMarker = "Screens/Lobby panel/Craft button/Mark/Dot";
constexpr std::string_view kLab = "Screens/Laboratory";
constexpr std::string_view kLabPanel = "Screens/Laboratory/Panel";
constexpr std::string_view kLabLeft = "Screens/Laboratory/Panel/Left";
constexpr std::string_view kLabRight = "Screens/Laboratory/Panel/Right";
constexpr std::string_view kLabClose = "Screens/Laboratory/Panel/Close";
constexpr std::string_view kLeftMenu = "Screens/Laboratory/Panel/Left menu";
constexpr std::string_view kRightMenu = "Screens/Laboratory/Panel/Right menu";
constexpr std::string_view kCraft = "Screens/Craft laboratory";
constexpr std::string_view kCraftPanel = "Screens/Craft laboratory/Panel";
constexpr std::string_view kMerge = "Screens/Craft laboratory/Panel/Merge";
constexpr std::string_view kMergeForVideo = "Screens/Craft laboratory/Panel/MergeForVideo";
constexpr std::string_view kApply = "Screens/Craft laboratory/Panel/Apply";
constexpr std::string_view kCraftClose = "Screens/Craft laboratory/Panel/Close";

// A drag of a list: down for a frame, moved over this many frames, held one, then lifted.
constexpr int kDragMoveFrames = 8;

}  // namespace

bool LabTaps::Busy(bool levelReady) const {
  if (view_.Shows(kLabPanel) || view_.Shows(kCraftPanel)) return true;
  return levelReady && !craftVisited_ && view_.Shows(kLobbyShown) && view_.Shows(kCraftMarker);
}

bool LabTaps::Step(float now, bool levelReady) {
  if (dragFrame_ >= 0) {
    // A drag under way goes on whatever shows.
    if (dragFrame_ == 0) {
      fingers_.Press(finger_, drag_.from);
    } else if (dragFrame_ <= kDragMoveFrames) {
      const float t = static_cast<float>(dragFrame_) / kDragMoveFrames;
      fingers_.Move(finger_, drag_.from + (*drag_.to - drag_.from) * t);
    } else if (dragFrame_ > kDragMoveFrames + 1) {
      fingers_.Lift(finger_);
      dragFrame_ = -1;
      return true;
    }
    ++dragFrame_;
    return true;
  }
  const bool lab = view_.Shows(kLabPanel);
  const bool craft = view_.Shows(kCraftPanel);
  if (!lab) labOpen_ = false;
  if (!craft) craftOpen_ = false;
  if (!Busy(levelReady)) {
    chosen_.reset();
    return false;
  }
  if (fingers_.Tapping(finger_)) return true;
  std::optional<Gesture> wanted;
  if (lab) {
    wanted = InLab();
  } else if (craft) {
    wanted = InCraftLab();
  } else if (auto at = view_.Tappable(kCraftButton)) {
    wanted = At(*at);
    wanted->opensCraft = true;
  }
  if (wanted != chosen_) {
    // Something else came up (or went): look, then act.
    chosen_ = wanted;
    actAt_ = now + random_.Range(0.4f, 1.0f);
    return true;
  }
  if (!chosen_ || now < actAt_) return true;
  Perform(*chosen_);
  chosen_.reset();
  return true;
}

void LabTaps::Perform(const Gesture& gesture) {
  if (gesture.to) {
    drag_ = gesture;
    dragFrame_ = 0;
    Step(0.0f, false);
    return;
  }
  fingers_.Tap(finger_, gesture.from, 2);
  if (gesture.picksHand) {
    if (!rightDone_) {
      rightDone_ = true;
    } else {
      leftDone_ = true;
    }
  }
  if (gesture.merges) merged_ = true;
  if (gesture.opensCraft) craftVisited_ = true;
  if (gesture.nextFirst) first_ = *gesture.nextFirst;
  if (gesture.nextSecond) second_ = *gesture.nextSecond;
}

std::optional<LabTaps::Gesture> LabTaps::Tap(std::string_view path) const {
  if (auto at = view_.Tappable(path)) return At(*at);
  return std::nullopt;
}

std::optional<LabTaps::Gesture> LabTaps::InLab() {
  if (!labOpen_) {
    labOpen_ = true;
    rightDone_ = false;
    leftDone_ = false;
  }
  const engine::GameObject* lab = view_.Find(kLab);
  if (lab == nullptr) return std::nullopt;
  for (const bool right : {true, false}) {
    if (right ? rightDone_ : leftDone_) continue;
    const std::string_view menuPath = right ? kRightMenu : kLeftMenu;
    if (!view_.Shows(menuPath)) return Tap(right ? kLabRight : kLabLeft);
    const auto* menu = view_.Find(menuPath)->GetComponent<UI::HandMenu>();
    if (menu != nullptr) {
      if (auto gesture = InMenu(*menu)) return gesture;
    }
    // Nothing new on this side.
    (right ? rightDone_ : leftDone_) = true;
  }
  return Tap(kLabClose);
}

std::optional<LabTaps::Gesture> LabTaps::InMenu(const UI::HandMenu& menu) {
  const UI::HandTab* shown = nullptr;
  for (const auto& tab : menu.Tabs()) {
    if (tab && tab->GetGameObject().ActiveInHierarchy()) shown = tab.Get();
  }
  if (shown != nullptr) {
    for (const auto& item : shown->Items()) {
      if (!item || !item->GetGameObject().ActiveInHierarchy() || !item->IndicatorShown()) continue;
      if (auto at = view_.TapPoint(item->GetGameObject())) {
        Gesture tap = At(*at);
        tap.picksHand = true;
        return tap;
      }
      // Off the list's window: drag the list to bring it in.
      const auto* window = shown->GetGameObject().GetComponent<engine::ui::RectTransform>();
      if (window == nullptr || item->RectTransform() == nullptr) return std::nullopt;
      const engine::ui::Rect area = window->ScreenRect();
      const engine::Vector2 from = area.Center();
      const float reach = area.Size().y * 0.4f;
      const float shift =
          std::clamp(from.y - item->RectTransform()->ScreenRect().Center().y, -reach, reach);
      Gesture drag = At(from);
      drag.to = from + engine::Vector2(0.0f, shift);
      return drag;
    }
  }
  // A header's marker leads to its tab.
  for (const auto& tab : menu.Tabs()) {
    if (!tab || tab.Get() == shown || tab->Button() == nullptr) continue;
    if (!tab->Button()->IndicatorShown()) continue;
    if (auto at = view_.TapPoint(tab->Button()->GetGameObject())) return At(*at);
  }
  return std::nullopt;
}

std::optional<LabTaps::Gesture> LabTaps::InCraftLab() {
  if (!craftOpen_) {
    craftOpen_ = true;
    first_ = 0;
    second_ = 0;
    merged_ = false;
  }
  const engine::GameObject* object = view_.Find(kCraft);
  const auto* screen = object != nullptr ? object->GetComponent<UI::CraftLabUI>() : nullptr;
  if (screen == nullptr) return Tap(kCraftClose);
  if (merged_) {
    if (screen->Merged()) return Tap(kApply);  // shown while a level waits
    if (screen->WaitingForAd()) return std::nullopt;
    // The video brought nothing: no merge this visit.
    return Tap(kCraftClose);
  }
  if (auto merge = Tap(kMerge)) {
    merge->merges = true;
    return merge;
  }
  if (auto merge = Tap(kMergeForVideo)) {
    merge->merges = true;
    return merge;
  }
  if (screen->WaitingForAd()) return std::nullopt;
  return NextPair(*screen);
}

std::optional<LabTaps::Gesture> LabTaps::NextPair(const UI::CraftLabUI& screen) {
  const auto& items = screen.Items();
  const auto& pair = screen.Combination();
  std::size_t inSlots = 0;
  for (const auto& slot : screen.CloneItems()) {
    if (slot && slot->GetGameObject().ActiveSelf()) ++inSlots;
  }
  if (inSlots != pair.size()) return std::nullopt;  // a hand is flying to its slot
  auto slotOf = [&](const std::string& id) -> std::optional<Gesture> {
    for (const auto& slot : screen.CloneItems()) {
      if (slot && slot->GetGameObject().ActiveSelf() && slot->HandId() == id) {
        if (auto at = view_.TapPoint(slot->GetGameObject())) return At(*at);
      }
    }
    return std::nullopt;
  };
  if (pair.size() == 2) return slotOf(pair[1]);  // no merge: take the second hand out again
  if (pair.size() == 1) {
    for (std::size_t j = second_; j < items.size(); ++j) {
      if (!items[j] || items[j]->IsBlackedOut()) continue;
      if (auto at = view_.TapPoint(items[j]->GetGameObject())) {
        Gesture tap = At(*at);
        tap.nextSecond = j + 1;
        return tap;
      }
    }
    // Nothing more makes something with this hand.
    auto out = slotOf(pair[0]);
    if (out) {
      out->nextFirst = first_ + 1;
      out->nextSecond = 0;
    }
    return out;
  }
  for (std::size_t i = first_; i < items.size(); ++i) {
    if (!items[i]) continue;
    if (auto at = view_.TapPoint(items[i]->GetGameObject())) {
      Gesture tap = At(*at);
      tap.nextFirst = i;
      tap.nextSecond = 0;
      return tap;
    }
  }
  return Tap(kCraftClose);
}

}  // namespace Autoplay
