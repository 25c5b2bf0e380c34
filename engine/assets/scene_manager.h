#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/blueprint.h"
#include "engine/assets/diagnostic.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/world_system.h"
#include "engine/rx/subject.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::assets {

class AssetDatabase;

enum class LoadSceneMode {
  Single,    // first unloads every scene but the main one
  Additive,  // beside the scenes already loaded
};

// A background load or unload, as its requester sees it.
class SceneOperation {
 public:
  const std::string& SceneName() const noexcept { return name_; }
  float Progress() const noexcept { return progress_; }
  bool IsDone() const noexcept { return done_; }
  bool Succeeded() const noexcept { return done_ && !report_.HasErrors(); }
  // The loaded scene, once a load is done (null if it failed or for an unload).
  Scene* GetScene() const noexcept { return scene_.Get(); }
  const LoadReport& Report() const noexcept { return report_; }

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0.0f;
  bool done_ = false;
  Ref<Scene> scene_;
  LoadReport report_;
};

// Loads and unloads the level scenes beside the main one. Scene "Level_01" is the file
// scenes/Level_01.json.
//
// - A synchronous load wakes and enables the whole scene inside the call and raises
//   `SceneLoaded` before it returns; the scene's components start before its first frame.
// - Background loads and unloads complete at the end of later frames, one step per frame, in the
//   order they were asked for (an unload then a load of the same name: old instance gone first).
// - Unloading by name picks the loaded instance at the moment of the call; but while a
//   background load of that name is under way (and no unload already claims it), it unloads the
//   scene that load makes, once made: load, unload, load of one name leaves one instance.
// - A scene that fails to load is reported (logged, and in the operation's report) and nothing of
//   it stays behind.
class SceneManager final : public WorldSystem {
 public:
  SceneManager(World& world, AssetDatabase& assets);
  ~SceneManager() override;

  // The scene manager of the current world, or null.
  static SceneManager* Current();

  // Builds scenes/<name>.json into the main scene; false (logged) if it fails.
  bool LoadMainScene(std::string_view name);
  // The new scene, or null (logged) if it fails.
  Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
  std::shared_ptr<const SceneOperation> LoadSceneAsync(
      std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Unloads the most recently loaded scene of that name; a done, failed operation if none.
  std::shared_ptr<const SceneOperation> UnloadSceneAsync(std::string_view name);

  // The most recently loaded scene of that name, or null.
  Scene* GetSceneByName(std::string_view name) const;
  // Keeps a root object through every load and unload: it moves to the main scene.
  void DontDestroyOnLoad(GameObject& object);

  // Raised when a scene has loaded and woken, before its components start; carries the scene.
  engine::rx::Subject<Scene*> SceneLoaded;

  void EndFrame() override;

 private:
  struct Pending {
    enum class Kind { Load, Unload } kind;
    LoadSceneMode mode;
    std::shared_ptr<SceneOperation> operation;
    Ref<Scene> target;  // for an unload
    std::unique_ptr<Blueprint> blueprint;
    int step = 0;
    // For an unload of a scene still loading: the load whose scene goes.
    std::shared_ptr<const SceneOperation> targetLoad;
  };

  // Reads, checks and builds a scene into `scene`; false if it failed (reported in `report`).
  bool Build(std::string_view name, Scene& scene, LoadReport& report);
  std::unique_ptr<Blueprint> Parse(std::string_view name, LoadReport& report);
  bool BuildFrom(const Blueprint& blueprint, Scene& scene, LoadReport& report);
  void UnloadOthers();
  // The latest background load of that name still queued and claimed by no unload, or null.
  std::shared_ptr<const SceneOperation> PendingLoadOf(std::string_view name) const;
  void Advance(Pending& pending);

  World* world_;
  AssetDatabase* assets_;
  std::deque<Pending> pending_;
};

}  // namespace engine::assets
