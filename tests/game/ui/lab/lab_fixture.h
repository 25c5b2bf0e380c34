#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event.h"
#include "game/hands/preview/preview_hand_chooser.h"
#include "game/ui/lab/content_types.h"
#include "tests/game/ui/screens/screens_fixture.h"

namespace testing_support {

// The screens' world with the laboratories' components, and taps as a player makes them: on a
// button that is on the screen, honoured only while it is interactable.
class LabFixture : public ScreensFixture {
 protected:
  LabFixture() { UI::Lab::RegisterContentTypes(); }

  // Taps the button of `path`; false when it is not on the screen.
  bool Tap(const std::string& path) {
    engine::GameObject* object = world.MainScene().Find(path);
    if (object == nullptr || !object->ActiveInHierarchy()) return false;
    object->GetComponent<engine::ui::Button>()->OnPointerClick(engine::ui::PointerEventData{});
    return true;
  }

  // The id of the one hand model a stand shows, "empty" for the empty hand, "" for nothing.
  std::string StandShows(const std::string& path) {
    const auto* stand = Find(path).GetComponent<Hands::Preview::PreviewHandChooser>();
    const auto shown = stand->Shown();
    if (shown.size() == 1 && !stand->EmptyHandShown()) return shown.front()->Id();
    if (shown.empty() && stand->EmptyHandShown()) return "empty";
    return shown.empty() ? "" : "several";
  }
};

}  // namespace testing_support
