#include "game/ui/widgets/popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/update/update_system.h"

namespace UI {

void Popup::Describe(engine::assets::TypeDescription<Popup>& d) {
  d.Field("_root", &Popup::_root)
      .Field("_canvasGroup", &Popup::_canvasGroup)
      .Field("_text", &Popup::_text)
      .Field("_startPos", &Popup::_startPos)
      .Field("_endPos", &Popup::_endPos)
      .Field("_duration", &Popup::_duration)
      .Field("_alphaToLifetime", &Popup::_alphaToLifetime)
      .Field("_posToLifetime", &Popup::_posToLifetime);
}

void Popup::Awake() {
  Hide();
}

void Popup::Show(std::string text) {
  SetText(std::move(text));
  Show();
}

engine::GameObject& Popup::Shown() const {
  return _root ? _root->GetGameObject() : GetGameObject();
}

void Popup::Show() {
  Shown().SetActive(true);
  _showing = true;
  _startTime = UpdateSys::UpdateSystem::TimeTotal();
  Place(0.0f);
  UpdateSys::UpdateSystem::StartUpdate(*this);
}

void Popup::SetText(std::string text) {
  if (_text) _text->SetText(std::move(text));
}

void Popup::OnSystemUpdate(float) {
  float lifetime = 1.0f;
  if (_duration > 0.0f) {
    lifetime = (UpdateSys::UpdateSystem::TimeTotal() - _startTime) / _duration;
  } else if (!std::exchange(_durationWarned, true)) {
    engine::Log::Warning("Popup:: \"" + GetGameObject().Path() +
                         "\" has a _duration that is not positive; it ends as soon as it shows");
  }
  Place(std::min(lifetime, 1.0f));
  if (lifetime >= 1.0f) Hide();
}

void Popup::Place(float lifetime) {
  if (_root) {
    _root->SetAnchoredPosition(_startPos +
                               (_endPos - _startPos) *
                                   std::clamp(_posToLifetime.Evaluate(lifetime), 0.0f, 1.0f));
  }
  if (_canvasGroup) _canvasGroup->SetAlpha(_alphaToLifetime.Evaluate(lifetime));
}

void Popup::Hide() {
  _showing = false;
  UpdateSys::UpdateSystem::StopUpdate(*this);
  Shown().SetActive(false);
}

}  // namespace UI
