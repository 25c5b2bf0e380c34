#include "game/hands/throwing/card.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Hands {

void Card::Describe(engine::assets::TypeDescription<Card>& d) {
  d.Inherit<ThrownBlade>()
      .Field("_checkRadius", &Card::_checkRadius)
      .Field("_cardList", &Card::_cardList);
}

void Card::Awake() {
  // Every face's trail, hidden until a throw shows that face: room made as the pool is warmed.
  for (const engine::Ref<engine::GameObject>& face : _cardList) {
    const engine::GameObject* shown = face.Get();
    if (shown == nullptr) continue;
    if (auto* trail = shown->GetComponentInChildren<engine::render::TrailRenderer>(true))
      trail->ReservePoints();
  }
}

void Card::Launch(int face) {
  _trail = nullptr;
  for (std::size_t i = 0; i < _cardList.size(); ++i) {
    engine::GameObject* shown = _cardList[i].Get();
    if (shown == nullptr) continue;
    const bool isFace = static_cast<int>(i) == face;
    shown->SetActive(isFace);
    if (isFace) _trail = shown->GetComponentInChildren<engine::render::TrailRenderer>(true);
  }
  if (face < 0 || static_cast<std::size_t>(face) >= _cardList.size()) {
    // No index matched in the loop, so the faces are already hidden by now; the throw still goes
    // ahead.
    engine::Log::Warning("Card:: '" + GetGameObject().Path() + "' has no face " +
                         std::to_string(face) + " (it has " + std::to_string(_cardList.size()) +
                         "); it flies without one.");
  }
  ThrownBlade::Launch();
}

void Card::OrientStuck() {
  engine::Transform* model = _model.Get();
  if (model == nullptr) return;
  const int a = engine::Random::Range(0, 2);
  const int b = engine::Random::Range(25, 50);
  // `a` is 0 or 1 and only picks the side: a = 0 with b = 30 turns the card by -30 degrees.
  const float turn = static_cast<float>(a == 1 ? b : -b);
  model->SetLocalEulerAngles(model->LocalEulerAngles() + engine::Vector3(0.0f, turn, 0.0f));
}

void Card::AfterHit() {
  if (engine::render::TrailRenderer* trail = _trail.Get()) {
    trail->Clear();
    trail->SetEnabled(false);
  }
}

void Card::OnDecommission() {
  ThrownBlade::OnDecommission();
  // `_trail` still names the face last thrown, since only `Launch` changes it.
  if (engine::render::TrailRenderer* trail = _trail.Get()) trail->SetEnabled(true);
}

}  // namespace Hands
