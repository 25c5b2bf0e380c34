#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/environment/fx/beam_fx.h"

namespace Levels {

// A chain of pooled beams through a list of points (links), one beam between each pair of
// consecutive links. Links change at once; the beams follow at the next `UpdateBeams`: missing
// ones are taken from the pool, surplus ones returned from the last down. A link whose object
// is gone drops out at that update.
class BeamsChain {
 public:
  explicit BeamsChain(const engine::assets::Template* beamTemplate) : BeamTemplate(beamTemplate) {}

  // Appends the link unless it is one already.
  void AddLink(engine::Transform& link);
  void RemoveLink(const engine::Transform& link);
  void RemoveAllLinks() { _links.clear(); }
  // Takes `count` more beams from the pool at once.
  void CreateBeams(int count);
  void UpdateBeams();
  // Lets go of the beams without returning them: the level's cleanup has taken them back, and
  // the pool may hand them to someone else.
  void ForgetBeams() { _beams.clear(); }

  std::size_t LinkCount() const noexcept { return _links.size(); }
  const std::vector<engine::Ref<engine::Transform>>& Links() const noexcept { return _links; }
  const std::vector<engine::Ref<FX::BeamFX>>& Beams() const noexcept { return _beams; }

  const engine::assets::Template* BeamTemplate;

 private:
  std::vector<engine::Ref<engine::Transform>> _links;
  std::vector<engine::Ref<FX::BeamFX>> _beams;
};

}  // namespace Levels
