#include "engine/meshcut/cuttable.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/meshcut/cut_targets.h"
#include "engine/render/renderer.h"

namespace engine::meshcut {

void Cuttable::Describe(assets::TypeDescription<Cuttable>& d) {
  d.Field("limit", &Cuttable::limit_, assets::InRange(0, 1000));
}

void Cuttable::SetLimit(int limit) {
  if (limit < 0) {
    Log::Warning("Cuttable:: A limit of " + std::to_string(limit) + " on \"" +
                 GetGameObject().Path() + "\" is refused; it keeps " + std::to_string(limit_) +
                 ".");
    return;
  }
  limit_ = limit;
}

render::Renderer* Cuttable::Target() const {
  return GetGameObject().GetComponent<render::Renderer>();
}

bool Cuttable::CanBeCut() const {
  const render::Renderer* renderer = Target();
  return limit_ > 0 && IsActiveAndEnabled() && renderer != nullptr && renderer->IsVisible();
}

void Cuttable::Restore() {
  if (render::Renderer* renderer = Target()) renderer->SetEnabled(true);
}

void Cuttable::OnEnable() {
  CutTargets::Of(GetGameObject().GetScene().GetWorld()).Add(*this);
}

void Cuttable::OnDisable() {
  if (auto* targets = GetGameObject().GetScene().GetWorld().GetSystem<CutTargets>())
    targets->Remove(*this);
}

}  // namespace engine::meshcut
