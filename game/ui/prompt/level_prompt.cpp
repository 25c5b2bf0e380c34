/*
 * Turns hub signals into a prompt and a tap back into a hub signal. The waiting state links the
 * two: Show sets what a tap will mean, and Hide clears it along with the group's visibility and
 * raycast blocking.
 */
#include "game/ui/prompt/level_prompt.h"

#include <string>

#include "engine/core/log.h"
#include "game/core/hub/hub.h"

namespace UI {

void LevelPrompt::Describe(engine::assets::TypeDescription<LevelPrompt>& d) {
  d.Field("_group", &LevelPrompt::_group).Field("_label", &LevelPrompt::_label);
}

void LevelPrompt::Awake() {
  if (!_group) {
    engine::Log::Warning("LevelPrompt:: \"" + GetGameObject().Path() +
                         "\" has no canvas group to show it; it stays hidden and never asks");
    return;
  }
  using Data::Hub;
  using engine::rx::Unit;
  BindToLifetime(
      Hub::LevelGenerationCompleted.Subscribe([this](const Data::Levels::LevelMetaData& m) {
        // The index counts from zero, so 2 reads "LEVEL 3".
        Show(Waiting::Start, "LEVEL " + std::to_string(m.VisualLevelIndex + 1) + "\nTAP TO PLAY");
      }));
  BindToLifetime(Hub::LevelComplete.Subscribe(
      [this](const Unit&) { Show(Waiting::Continue, "LEVEL COMPLETE\nTAP TO CONTINUE"); }));
  BindToLifetime(Hub::LevelFailed.Subscribe(
      [this](const Unit&) { Show(Waiting::Continue, "LEVEL FAILED\nTAP TO TRY AGAIN"); }));
  BindToLifetime(Hub::LevelStarted.Subscribe([this](const Unit&) { Hide(); }));
  BindToLifetime(Hub::RequestLobbyTransition.Subscribe([this](const Unit&) { Hide(); }));
  Hide();
}

void LevelPrompt::OnPointerClick(const engine::ui::PointerEventData&) {
  // Copied first because Hide resets it. Hiding comes before firing, so a subscriber that shows
  // the prompt again during the signal is not undone afterwards.
  const Waiting waiting = _waiting;
  Hide();
  if (waiting == Waiting::Start) Data::Hub::LevelStarted.OnNext({});
  if (waiting == Waiting::Continue) Data::Hub::RequestLobbyTransition.OnNext({});
}

void LevelPrompt::Show(Waiting waiting, std::string text) {
  _waiting = waiting;
  if (_label) _label->SetText(std::move(text));
  // Needs no null check, as Show is called only from subscriptions made after Awake has found a
  // group.
  _group->SetAlpha(1.0f);
  _group->SetBlocksRaycasts(true);
}

void LevelPrompt::Hide() {
  _waiting = Waiting::Nothing;
  if (!_group) return;
  _group->SetAlpha(0.0f);
  _group->SetBlocksRaycasts(false);
}

}  // namespace UI
