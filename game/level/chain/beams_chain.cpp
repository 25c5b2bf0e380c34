#include "game/level/chain/beams_chain.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/core/pooling/pooling_ext.h"

namespace Levels {

void BeamsChain::AddLink(engine::Transform& link) {
  const bool known =
      std::any_of(_links.begin(), _links.end(), [&](const auto& l) { return l.Get() == &link; });
  if (!known) _links.emplace_back(&link);
}

void BeamsChain::RemoveLink(const engine::Transform& link) {
  std::erase_if(_links, [&](const auto& l) { return l.Get() == &link; });
}

void BeamsChain::CreateBeams(int count) {
  if (BeamTemplate == nullptr) return;
  for (int i = 0; i < count; ++i) {
    FX::BeamFX* beam = Pooling::PoolingExt::Pool<FX::BeamFX>(*BeamTemplate);
    // None to be had (no pooler, or a cleanup took it straight back): try again next frame.
    if (beam == nullptr || !beam->IsCommissioned()) return;
    _beams.emplace_back(beam);
  }
}

void BeamsChain::UpdateBeams() {
  std::erase_if(_links, [](const auto& l) { return !l; });
  // A beam returned behind the chain's back (or destroyed) is no longer its own.
  std::erase_if(_beams, [](const auto& b) { return !b || !b->IsCommissioned(); });
  const std::size_t needed = _links.empty() ? 0 : _links.size() - 1;
  if (_beams.size() < needed) CreateBeams(static_cast<int>(needed - _beams.size()));
  for (std::size_t i = 0; i < needed && i < _beams.size(); ++i) {
    FX::BeamFX& beam = *_beams[i];
    beam.GetGameObject().SetActive(true);
    beam.SetStart(_links[i]->Position());
    beam.SetEnd(_links[i + 1]->Position());
  }
  while (_beams.size() > needed) {
    if (FX::BeamFX* beam = _beams.back().Get()) beam->Decommission();
    _beams.pop_back();
  }
}

}  // namespace Levels
