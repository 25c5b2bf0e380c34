#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/nav/nav_mesh.h"

namespace engine::nav {

class NavigationSystem;

namespace detail {
struct AgentState;
struct SurfaceState;
}  // namespace detail

// The walkable ground of a level: when it starts it bakes a navigation mesh from the static,
// solid colliders on its object and below (boxes, meshes; spheres and capsules by their boxes),
// and agents on it walk it from then on. A level without such geometry logs an error naming the
// object; its agents stay where they are.
class NavMeshSurface final : public Component {
 public:
  NavMeshSurface();
  ~NavMeshSurface() override;

  // Content field: "buildSettings".
  static void Describe(assets::TypeDescription<NavMeshSurface>& d);

  const NavMeshBuildSettings& BuildSettings() const noexcept { return settings_; }
  // Takes effect at the next `Build`.
  void SetBuildSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }

  // Collects the geometry and bakes (or finds the cached bake); agents on the old mesh move to the
  // new one. Returns whether there is a mesh now.
  bool Build();
  // The geometry `Build` would bake.
  NavMeshGeometry CollectGeometry() const;
  const std::shared_ptr<NavMesh>& Mesh() const noexcept;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;
  friend class NavMeshAgent;
  friend struct detail::AgentState;

  std::unique_ptr<detail::SurfaceState> state_;
  NavigationSystem* system_ = nullptr;
  NavMeshBuildSettings settings_;
};

}  // namespace engine::nav
