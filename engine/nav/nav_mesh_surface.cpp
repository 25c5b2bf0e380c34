#include "engine/nav/nav_mesh_surface.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/nav/detail/crowd.h"
#include "engine/nav/detail/nav_mesh_data.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::nav {

namespace {

// Solid ground that does not move on its own: no trigger, no dynamic body.
bool IsGround(const physics::Collider& c) {
  // HasShape must come before Validate, because a mesh collider's Validate reads through its mesh
  // pointer.
  if (c.IsTrigger() || !c.HasShape() || !c.Validate().empty()) return false;
  const auto* body = c.GetGameObject().GetComponentInParent<physics::Rigidbody>();
  return body == nullptr || body->IsKinematic();
}

void Add(NavMeshGeometry& geometry, const physics::Collider& c) {
  using physics::ShapeKind;
  const physics::ShapeDescription d = c.Shape();
  const Matrix4 toWorld = c.GetTransform().LocalToWorldMatrix();
  // The offset applies in local space, before the object's scale: with a scale of 2, a centre of
  // (0, 1, 0) lifts the box by 2.
  const Matrix4 centred = glm::translate(toWorld, c.Center());
  switch (d.kind) {
    case ShapeKind::Box:
      geometry.AddBox(centred, d.halfExtents);
      break;
    case ShapeKind::Sphere:
      geometry.AddBox(centred, Vector3(d.radius));
      break;
    case ShapeKind::Capsule: {
      Vector3 half(d.radius);
      // Radius 0.5 and height 2 along Y give half extents (0.5, 1, 0.5); a height under twice the
      // radius falls back to the radius.
      half[static_cast<int>(d.axis)] = std::max(d.radius, d.height * 0.5f);
      geometry.AddBox(centred, half);
      break;
    }
    case ShapeKind::ConvexHull:
    case ShapeKind::TriangleMesh:
      geometry.AddTriangles(toWorld, d.mesh->vertices, d.mesh->indices);
      break;
  }
}

}  // namespace

void NavMeshSurface::Describe(assets::TypeDescription<NavMeshSurface>& d) {
  d.Field("buildSettings", &NavMeshSurface::settings_);
}

NavMeshSurface::NavMeshSurface() : state_(std::make_unique<detail::SurfaceState>()) {}

NavMeshSurface::~NavMeshSurface() = default;

const std::shared_ptr<NavMesh>& NavMeshSurface::Mesh() const noexcept {
  return state_->mesh;
}

NavMeshGeometry NavMeshSurface::CollectGeometry() const {
  NavMeshGeometry geometry;
  std::vector<physics::Collider*> colliders;
  GetGameObject().GetComponentsInChildren(colliders);
  for (const physics::Collider* c : colliders) {
    if (c->Enabled() && IsGround(*c)) Add(geometry, *c);
  }
  return geometry;
}

bool NavMeshSurface::Build() {
  NavigationSystem& system = NavigationSystem::For(GetGameObject().GetScene().GetWorld());
  state_->built = true;
  auto result = system.Bake(CollectGeometry(), settings_, GetGameObject().Path());
  if (!result) {
    Log::Error("NavMeshSurface on " + result.Error() +
               "; agents on this level stay where they are.");
    return false;
  }
  if (*result == state_->mesh) return true;
  // Agents on the old mesh find their place on the new one at the next step.
  if (system_ != nullptr) {
    system_->Remove(*this);
    system_->Add(*this);
  }
  state_->mesh = std::move(result).Value();
  state_->crowd.reset(dtAllocCrowd());
  state_->crowd->init(detail::kMaxAgentsPerSurface, detail::kMaxAgentRadius,
                      state_->mesh->Data().mesh.get());
  // Avoidance samples its velocities three levels deep instead of the library's five: enemies
  // charging across open ground steer as well, for two thirds of the samples.
  dtObstacleAvoidanceParams avoidance = *state_->crowd->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDepth = 3;
  state_->crowd->setObstacleAvoidanceParams(0, &avoidance);
  return true;
}

void NavMeshSurface::Start() {
  if (!state_->built) Build();
}

void NavMeshSurface::OnEnable() {
  system_ = &NavigationSystem::For(GetGameObject().GetScene().GetWorld());
  system_->Add(*this);
}

// Unbinds the agents but keeps mesh and crowd, so enabling again needs no new bake.
void NavMeshSurface::OnDisable() {
  if (system_ != nullptr) system_->Remove(*this);
  system_ = nullptr;
}

}  // namespace engine::nav
