#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"

namespace UI {

// The tap between levels until the lobby and result screens exist: a full-screen prompt that
// shows when a level has loaded ("LEVEL 3", "TAP TO PLAY") and when it ends ("LEVEL COMPLETE" or
// "LEVEL FAILED", "TAP TO CONTINUE"), and on a tap fires what those screens' buttons fire:
// `LevelStarted` to play, `RequestLobbyTransition` to go on. Hidden, it lets every touch through
// to the hands. It hides itself when someone else fires the signal first (a headless player).
class LevelPrompt final : public engine::Component, public engine::ui::PointerClickHandler {
 public:
  static void Describe(engine::assets::TypeDescription<LevelPrompt>& d);

  // For a prompt built in code; content sets them as fields. Before the prompt wakes.
  void SetReferences(engine::ui::CanvasGroup& group, engine::ui::Text& label) {
    _group = &group;
    _label = &label;
  }

  void OnPointerClick(const engine::ui::PointerEventData& data) override;

 protected:
  void Awake() override;

 private:
  enum class Waiting { Nothing, Start, Continue };

  void Show(Waiting waiting, std::string text);
  void Hide();

  engine::Ref<engine::ui::CanvasGroup> _group;
  engine::Ref<engine::ui::Text> _label;
  Waiting _waiting = Waiting::Nothing;
};

}  // namespace UI
