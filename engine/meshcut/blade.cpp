#include "engine/meshcut/blade.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/meshcut/cut_targets.h"
#include "engine/meshcut/cuttable.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace engine::meshcut {

namespace {

// The thinnest a piece's box collider is made, so that a flat piece still lands on the ground.
constexpr float kThinnestPiece = 0.02f;
constexpr float kLightestPiece = 0.05f;

struct Bounds {
  Vector3 low{0.0f};
  Vector3 high{0.0f};
};

Bounds BoundsOf(const render::Mesh& mesh) {
  Bounds b{Vector3(INFINITY), Vector3(-INFINITY)};
  for (const render::MeshVertex& v : mesh.vertices) {
    b.low = glm::min(b.low, v.position);
    b.high = glm::max(b.high, v.position);
  }
  return b;
}

}  // namespace

void Blade::Describe(assets::TypeDescription<Blade>& d) {
  d.Field("reach", &Blade::reach_, assets::InRange(0.0f, 100.0f))
      .Field("debrisLayer", &Blade::debrisLayer_, assets::InRange(0, 31))
      .Field("partingSpeed", &Blade::partingSpeed_, assets::InRange(0.0f, 100.0f))
      .Field("density", &Blade::density_, assets::InRange(1.0f, 100'000.0f));
}

CutPlane Blade::Plane() const {
  const Transform& t = GetTransform();
  return CutPlane::Through(t.Position(), t.Right());
}

bool Blade::InReach(const render::Mesh& mesh) const {
  const Bounds b = BoundsOf(mesh);
  const Vector3 at = GetTransform().Position();
  return glm::length(glm::clamp(at, b.low, b.high) - at) <= reach_;
}

int Blade::BeginNewCut() {
  CutTargets& targets = CutTargets::Of(GetGameObject().GetScene().GetWorld());
  const CutPlane plane = Plane();
  const Vector3 at = GetTransform().Position();
  // What can be cut is chosen first: cutting adds pieces to the world's cuttables.
  inReach_.clear();
  for (Cuttable* cuttable : targets.All()) {
    if (cuttable->CanBeCut() && targets.Meshes().MayReach(*cuttable->Target(), at, reach_))
      inReach_.emplace_back(*cuttable);
  }
  int cut = 0;
  for (const Ref<Cuttable>& cuttable : inReach_) {
    if (cuttable && cuttable->CanBeCut() && Cut(*cuttable, targets, plane)) ++cut;
  }
  inReach_.clear();
  cutCount_ += cut;
  return cut;
}

bool Blade::Cut(Cuttable& cuttable, CutTargets& targets, const CutPlane& plane) {
  render::Renderer& renderer = *cuttable.Target();
  render::Mesh& whole = targets.Whole();
  if (Result<void> built = targets.Meshes().WorldMesh(renderer, whole); !built) {
    Log::Warning("Blade:: " + built.Error() + " It is not cut.");
    return false;
  }
  if (!InReach(whole)) return false;
  CutPieces& pieces = targets.Pieces();
  if (Result<void> split = CutMesh(whole, plane, pieces, renderer.GetGameObject().Path()); !split) {
    Log::Warning("Blade:: " + split.Error());
    return false;
  }
  if (!pieces.Split()) return false;
  renderer.SetEnabled(false);
  MakePiece(cuttable, renderer, pieces.front, plane.normal);
  MakePiece(cuttable, renderer, pieces.back, -plane.normal);
  return true;
}

void Blade::MakePiece(const Cuttable& source, const render::Renderer& renderer,
                      const CutPiece& piece, const Vector3& away) {
  const Bounds b = BoundsOf(piece.mesh);
  const Vector3 centre = (b.low + b.high) * 0.5f;
  auto mesh = std::make_shared<render::Mesh>(piece.mesh);
  for (render::MeshVertex& v : mesh->vertices)
    v.position -= centre;

  GameObject& object =
      renderer.GetGameObject().GetScene().CreateObject(renderer.GetGameObject().Name() + " piece");
  object.SetLayer(debrisLayer_);
  object.GetTransform().SetPosition(centre);
  auto& drawn = object.AddComponent<render::MeshRenderer>();
  drawn.SetMesh(renderer.Mesh());
  drawn.SetOwnMesh(std::move(mesh));
  drawn.SetSharedMaterial(renderer.SharedMaterial());
  drawn.SetPropertyBlock(renderer.PropertyBlock());
  drawn.SetShadowCasting(renderer.ShadowCasting());
  drawn.SetReceiveShadows(renderer.ReceiveShadows());
  if (source.Limit() > 1) object.AddComponent<Cuttable>().SetLimit(source.Limit() - 1);

  const Vector3 size = glm::max(b.high - b.low, Vector3(kThinnestPiece));
  auto& body = object.AddComponent<physics::Rigidbody>();
  body.SetMass(std::max(kLightestPiece, density_ * size.x * size.y * size.z));
  body.SetVelocity(away * partingSpeed_);
  object.AddComponent<physics::BoxCollider>().SetSize(size);
}

}  // namespace engine::meshcut
