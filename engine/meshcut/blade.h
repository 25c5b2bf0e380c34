#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/meshcut/mesh_cutter.h"

namespace engine::render {
class Renderer;
}

namespace engine::meshcut {

class Cuttable;
class CutTargets;

// A cutting edge, placed by its transform: its cut plane passes through the blade's position and
// holds its forward axis, and faces its right axis (the front of a cut is the blade's right).
//
// `BeginNewCut` cuts every renderer marked `Cuttable` that can be cut (see there), whose drawn
// mesh comes within `reach` of the blade's position (the distance to its bounds) and that the
// plane splits. Each such renderer is hidden, and its two pieces take its place: new objects at
// the root of the renderer's own scene (so they go when that scene goes, whatever happens to the
// object that was cut), on the debris layer, each with the renderer's material and property
// block, a mesh of its own (the piece, about the centre of its bounds), a box collider the size
// of its bounds, and a rigid body of that box's mass sent off along the plane's normal (the
// front piece to the blade's right, the back to its left) at `partingSpeed`. Pieces are
// cuttable again under the limit of what they were cut from.
//
// The mesh work is the same with or without a window; headless runs count the cuts.
class Blade final : public Component {
 public:
  // Content fields: "reach" (metres, default 0.5), "debrisLayer" (default 12), "partingSpeed"
  // (metres per second, default 1.5), "density" (kilograms per cubic metre of a piece's bounds,
  // default 250).
  static void Describe(assets::TypeDescription<Blade>& d);

  float Reach() const noexcept { return reach_; }
  void SetReach(float reach) { reach_ = reach; }
  int DebrisLayer() const noexcept { return debrisLayer_; }

  // The plane the blade cuts along now, in world space.
  CutPlane Plane() const;
  // Cuts what is in reach now; the number of renderers cut (0 when nothing cuttable is in reach).
  int BeginNewCut();
  // Renderers cut by this blade since it woke.
  int CutCount() const noexcept { return cutCount_; }

 private:
  bool InReach(const render::Mesh& mesh) const;
  bool Cut(Cuttable& cuttable, CutTargets& targets, const CutPlane& plane);
  void MakePiece(const Cuttable& source, const render::Renderer& renderer, const CutPiece& piece,
                 const Vector3& away);

  float reach_ = 0.5f;
  int debrisLayer_ = 12;
  float partingSpeed_ = 1.5f;
  float density_ = 250.0f;
  int cutCount_ = 0;
  std::vector<Ref<Cuttable>> inReach_;
};

}  // namespace engine::meshcut
