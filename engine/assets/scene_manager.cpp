/*
 * Loads scene files into the world and unloads them, at once or through a queue. Both routes parse
 * a file into a Blueprint, then build it in an ObjectBatch that is released only when the report
 * holds no errors. Background requests wait in pending_, and EndFrame advances just the front one
 * by a step, so queued requests finish in the order they were made. SceneLoaded is raised after a
 * successful build.
 */
#include "engine/assets/scene_manager.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/assets/builder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_batch.h"
#include "engine/core/world.h"

namespace engine::assets {

namespace {
std::string ScenePath(std::string_view name) {
  return "scenes/" + std::string(name) + ".json";
}

void LogFailure(std::string_view name, const LoadReport& report) {
  Log::Error("SceneManager:: The scene \"" + std::string(name) +
             "\" failed to load and is skipped:\n" + report.ToString());
}
}  // namespace

SceneManager::SceneManager(World& world, AssetDatabase& assets)
    : world_(&world), assets_(&assets) {}

SceneManager::~SceneManager() = default;

SceneManager* SceneManager::Current() {
  World* world = World::Current();
  return world != nullptr ? world->GetSystem<SceneManager>() : nullptr;
}

std::unique_ptr<Blueprint> SceneManager::Parse(std::string_view name, LoadReport& report) {
  std::shared_ptr<const SourceFile> file = assets_->ReadSource(ScenePath(name), report);
  if (file == nullptr) return nullptr;
  // Kept even with problems: building what did parse finds the problems in field values too, so
  // that a file reports all of them in one pass.
  auto blueprint = std::make_unique<Blueprint>();
  ParseBlueprint(file, *assets_, *blueprint, report);
  return blueprint;
}

bool SceneManager::BuildFrom(const Blueprint& blueprint, Scene& scene, LoadReport& report) {
  ObjectBatch batch(scene);
  BuildBlueprint(blueprint, batch, nullptr, *assets_, report);
  // Problems found while parsing count too.
  if (report.HasErrors()) {
    batch.Discard();
    return false;
  }
  batch.Release();
  return true;
}

bool SceneManager::Build(std::string_view name, Scene& scene, LoadReport& report) {
  std::unique_ptr<Blueprint> blueprint = Parse(name, report);
  return blueprint != nullptr && BuildFrom(*blueprint, scene, report);
}

bool SceneManager::LoadMainScene(std::string_view name) {
  LoadReport report;
  if (!Build(name, world_->MainScene(), report)) {
    LogFailure(name, report);
    return false;
  }
  SceneLoaded.OnNext(&world_->MainScene());
  return true;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  LoadReport report;
  std::unique_ptr<Blueprint> blueprint = Parse(name, report);
  if (blueprint == nullptr) {
    LogFailure(name, report);
    return nullptr;
  }
  // Runs before CreateScene, or the new scene would be among those unloaded, and only after a
  // parse without errors, so that a file that does not parse leaves the loaded scenes alone.
  if (mode == LoadSceneMode::Single && !report.HasErrors()) UnloadOthers();
  Scene& scene = world_->CreateScene(std::string(name));
  if (!BuildFrom(*blueprint, scene, report)) {
    world_->DestroyScene(scene);
    LogFailure(name, report);
    return nullptr;
  }
  SceneLoaded.OnNext(&scene);
  return &scene;
}

std::shared_ptr<const SceneOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                                   LoadSceneMode mode) {
  auto operation = std::make_shared<SceneOperation>();
  operation->name_ = std::string(name);
  // The queue and the requester share the operation, so the load goes on even if the caller drops
  // its pointer. Progress reads 0, then 0.5 after parsing, then 1.
  pending_.push_back({Pending::Kind::Load, mode, operation, {}, nullptr, 0, nullptr});
  return operation;
}

std::shared_ptr<const SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  auto operation = std::make_shared<SceneOperation>();
  operation->name_ = std::string(name);
  // Asked before the loaded scenes are searched. A queued load has no scene yet, so the unload is
  // tied to its operation and looks the scene up when its own turn comes.
  if (auto loading = PendingLoadOf(name)) {
    pending_.push_back(
        {Pending::Kind::Unload, LoadSceneMode::Additive, operation, {}, nullptr, 0, loading});
    return operation;
  }
  Scene* scene = GetSceneByName(name);
  if (scene == nullptr || scene == &world_->MainScene()) {
    Diagnostic d;
    d.file = ScenePath(name);
    d.message =
        scene == nullptr ? "no scene of that name is loaded" : "the main scene stays loaded";
    operation->report_.Add(std::move(d));
    operation->done_ = true;
    operation->progress_ = 1.0f;
    Log::Warning("SceneManager:: Cannot unload \"" + std::string(name) +
                 "\": " + operation->report_.Diagnostics().front().message + ".");
    return operation;
  }
  pending_.push_back({Pending::Kind::Unload, LoadSceneMode::Additive, operation, Ref<Scene>(*scene),
                      nullptr, 0, nullptr});
  return operation;
}

std::shared_ptr<const SceneOperation> SceneManager::PendingLoadOf(std::string_view name) const {
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->kind != Pending::Kind::Load || it->operation->name_ != name) continue;
    // Only the newest load of the name is considered. After load, unload, unload of one name, the
    // second unload finds that load claimed, gets null here and falls back to a scene already
    // loaded.
    const bool claimed = std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
      return p.targetLoad == it->operation;
    });
    return claimed ? nullptr : it->operation;
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  const auto& scenes = world_->Scenes();
  for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
    if ((*it)->Name() == name) return it->get();
  }
  return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  if (object.GetTransform().Parent() != nullptr) {
    Log::Warning("SceneManager:: Only root objects can be kept through loads; '" + object.Path() +
                 "' stays where it is.");
    return;
  }
  // Neither UnloadOthers nor UnloadSceneAsync destroys the main scene, which is what keeps the
  // object alive.
  world_->MoveToScene(object, world_->MainScene());
}

void SceneManager::UnloadOthers() {
  // Collected first, so that the walk over the world's list does not overlap with the destruction
  // of its scenes.
  std::vector<Scene*> others;
  for (const auto& scene : world_->Scenes()) {
    if (scene.get() != &world_->MainScene()) others.push_back(scene.get());
  }
  for (Scene* scene : others)
    world_->DestroyScene(*scene);
}

void SceneManager::EndFrame() {
  if (pending_.empty()) return;
  Pending& head = pending_.front();
  // The reference to the head survives a handler that queues another request, since push_back on a
  // std::deque keeps references to its elements valid.
  Advance(head);
  if (head.operation->done_) pending_.pop_front();
}

void SceneManager::Advance(Pending& pending) {
  SceneOperation& operation = *pending.operation;
  if (pending.kind == Pending::Kind::Unload) {
    // A tied load was queued earlier, so it is done by now; if it failed there is no scene, and
    // the unload still completes.
    Scene* scene = pending.targetLoad ? pending.targetLoad->GetScene() : pending.target.Get();
    if (scene != nullptr) world_->DestroyScene(*scene);
    operation.progress_ = 1.0f;
    operation.done_ = true;
    return;
  }
  // A load: read and check this frame, build and wake at the end of the next.
  if (pending.step == 0) {
    pending.blueprint = Parse(operation.name_, operation.report_);
    pending.step = 1;
    operation.progress_ = 0.5f;
    // Null only when the source could not be read; a file with parse errors goes on to the build
    // step, which fails after adding its own findings.
    if (pending.blueprint == nullptr) {
      LogFailure(operation.name_, operation.report_);
      operation.progress_ = 1.0f;
      operation.done_ = true;
    }
    return;
  }
  if (pending.mode == LoadSceneMode::Single && !operation.report_.HasErrors()) UnloadOthers();
  Scene& scene = world_->CreateScene(operation.name_);
  operation.progress_ = 1.0f;
  operation.done_ = true;
  if (!BuildFrom(*pending.blueprint, scene, operation.report_)) {
    world_->DestroyScene(scene);
    LogFailure(operation.name_, operation.report_);
    return;
  }
  // Set before the event: the load is still queued while handlers run, so an unload requested
  // there is tied to this operation and finds the scene through it.
  operation.scene_ = Ref<Scene>(scene);
  SceneLoaded.OnNext(&scene);
}

}  // namespace engine::assets
