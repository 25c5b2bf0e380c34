#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"
#include "engine/nav/nav_mesh.h"

namespace engine {
class World;
}

namespace engine::nav {

class NavMeshAgent;
class NavMeshSurface;

// Navigation of one world: bakes (cached by content), the surfaces agents walk on, and the
// agents themselves. Agents move in the physics step, in `Simulate`: each step the agents that
// are not on a surface yet join the first enabled surface under them, every surface's crowd
// advances one step (steering, avoidance), agents that came within their stopping distance stop,
// and every agent writes its position and heading into its transform.
class NavigationSystem final : public WorldSystem {
 public:
  NavigationSystem();
  ~NavigationSystem() override;

  // The world's navigation, added to it on first use.
  static NavigationSystem& For(World& world);

  // The mesh for this geometry and these settings: baked the first time, then the same mesh for
  // the same content (a level that loads again does not bake again).
  Result<std::shared_ptr<NavMesh>> Bake(const NavMeshGeometry& geometry,
                                        const NavMeshBuildSettings& settings,
                                        const std::string& source);
  int BakesRun() const noexcept { return bakesRun_; }

  void Simulate(float step) override;

 private:
  friend class NavMeshAgent;
  friend class NavMeshSurface;

  void Add(NavMeshSurface& surface);
  void Remove(NavMeshSurface& surface);
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void Bind(NavMeshAgent& agent);

  struct CacheEntry {
    std::uint64_t digest;
    NavMeshBuildSettings settings;
    std::shared_ptr<NavMesh> mesh;
  };
  std::vector<CacheEntry> cache_;
  std::vector<Ref<NavMeshSurface>> surfaces_;
  std::vector<Ref<NavMeshAgent>> agents_;
  int bakesRun_ = 0;
};

}  // namespace engine::nav
