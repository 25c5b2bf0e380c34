#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/callbacks.h"
#include "engine/core/detail/guarded_call.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {
World* g_current = nullptr;
}  // namespace

World::World(WorldSettings settings) {
  ENGINE_ASSERT(g_current == nullptr, "one world at a time");
  g_current = this;
  clock_.fixedDelta = settings.fixedDeltaTime;
  clock_.maximumDelta = settings.maximumDeltaTime;
  scenes_.push_back(std::make_unique<Scene>(*this, "Main"));
  // Room for a stop's worth of objects coming on at once (effects, shards), so that their
  // first activation allocates nothing.
  startQueue_.reserve(kStartRoom);
  starting_.reserve(kStartRoom);
}

World::~World() {
  // Teardown handlers run first, while the scenes, routines and systems all still exist and
  // `Current()` still answers. `TearDown` is told not to free, because `scenes_.clear()` drops
  // whole scenes afterwards.
  for (const auto& scene : scenes_) {
    for (GameObject* root : scene->RootObjects())
      TearDown(*root, false);
  }
  routines_.StopAll();
  scenes_.clear();
  systems_.clear();
  g_current = nullptr;
}

World* World::Current() noexcept {
  return g_current;
}

Scene& World::CreateScene(std::string name) {
  return *scenes_.emplace_back(std::make_unique<Scene>(*this, std::move(name)));
}

void World::DestroyScene(Scene& scene) {
  if (&scene == &MainScene()) {
    Log::Warning("World:: The main scene cannot be destroyed; it stays.");
    return;
  }
  for (GameObject* root : scene.RootObjects())
    TearDown(*root, false);
  // Erasing the scene frees its objects too, which is why `TearDown` was told not to. `scene`
  // dangles from here on.
  std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
}

void World::MoveToScene(GameObject& object, Scene& scene) {
  object.MoveToScene(scene);
}

void World::Step(float deltaTime) {
  clock_.frameCount += 1;
  clock_.unscaledDelta = deltaTime;
  clock_.unscaledTime += deltaTime;
  // The cap bounds how many physics steps a long frame can cause. With the default settings and a
  // time scale of 1, a 1 s hitch advances game time by only a third of a second, while the
  // unscaled clock takes the full second.
  clock_.delta = std::min(deltaTime, clock_.maximumDelta) * clock_.timeScale;
  clock_.time += clock_.delta;

  RunPendingStarts();
  for (const auto& system : systems_)
    system->BeginFrame();

  // Steps that fit in the game time so far; the tolerance absorbs rounding of the accumulators.
  while (clock_.fixedDelta > 0.0f && clock_.fixedTime + clock_.fixedDelta <= clock_.time + 1e-7) {
    // Time that does not fill a step carries over. From zero with a step of 0.02, a frame of 0.05
    // runs steps at 0.02 and 0.04 and leaves 0.01 for the next frame.
    clock_.fixedTime += clock_.fixedDelta;
    RunPhysicsStep();
  }

  RunPendingStarts();
  CallComponents(frameUpdates_, "Update", [](Component& c) { c.frameUpdate_->Update(); });
  routines_.ResumeAfterFrame(clock_.frameCount, clock_.time);

  RunPendingStarts();
  CallComponents(lateUpdates_, "LateUpdate",
                 [](Component& c) { c.lateFrameUpdate_->LateUpdate(); });
  routines_.ResumeLate();

  for (const auto& system : systems_)
    system->Render();
  routines_.ResumeEndOfFrame();

  RunDestroys();
  for (const auto& system : systems_)
    system->EndFrame();
}

void World::RunPhysicsStep() {
  clock_.inPhysicsStep = true;
  RunPendingStarts();
  CallComponents(physicsStepUpdates_, "FixedUpdate",
                 [](Component& c) { c.physicsStepUpdate_->FixedUpdate(); });
  for (const auto& system : systems_)
    system->Simulate(clock_.fixedDelta);
  // A separate loop, so that every system has simulated before the first one delivers its
  // contacts.
  for (const auto& system : systems_)
    system->AfterSimulate();
  routines_.ResumeAfterPhysicsStep();
  clock_.inPhysicsStep = false;
}

template <class Call>
void World::CallComponents(DispatchList<Component>& list, const char* what, Call&& call) {
  list.Flush();
  list.ForEach([&](Component& c) {
    // Disabling takes effect at once, although the list itself catches up at the next flush.
    if (!c.live_ || !c.started_ || c.destroyRequested_) return;
    detail::GuardedCall(c, what, [&] { call(c); });
  });
}

void World::QueueStart(Component& component) {
  startQueue_.emplace_back(component);
}

void World::RunPendingStarts() {
  // Starts that queue further starts (a Start that builds objects) are run in the same round.
  while (!startQueue_.empty()) {
    // Swapping lets a `Start` append to `startQueue_` without disturbing the loop over
    // `starting_`. Both vectors keep their capacity for later rounds.
    starting_.swap(startQueue_);
    for (const Ref<Component>& ref : starting_) {
      // The reference is null if the component was destroyed while it waited.
      if (Component* c = ref.Get()) c->RunStart();
    }
    starting_.clear();
  }
}

RoutineHandle World::StartMicroRoutine(Routine routine, detail::RoutinePhase phase) {
  return routines_.StartMicro(std::move(routine), phase);
}

void World::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  // Marking the whole hierarchy makes a later `Destroy` of a child return early, since the root's
  // teardown covers it. The component flags also make `CallComponents` skip them for the rest of
  // the frame.
  object.VisitObjects([](GameObject& o) { o.destroyRequested_ = true; });
  object.VisitHierarchy([](Component& c) {
    c.destroyRequested_ = true;
    c.StopAllRoutines();
  });
  destroyObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  component.StopAllRoutines();
  destroyComponents_.emplace_back(component);
}

void World::RunDestroys() {
  // Handlers may ask for more destruction; it happens in this same round.
  for (std::size_t i = 0; i < destroyComponents_.size() || i < destroyObjects_.size(); ++i) {
    if (i < destroyComponents_.size()) {
      if (Component* c = destroyComponents_[i].Get()) {
        NoteLayoutChange();
        c->FinishTearDown();
        c->ReleaseHandles();
        auto& owned = c->gameObject_->components_;
        auto it =
            std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == c; });
        if (it != owned.end()) {
          std::unique_ptr<Component> dying = std::move(*it);
          owned.erase(it);
          ++c->gameObject_->componentsVersion_;
        }
      }
    }
    if (i < destroyObjects_.size()) {
      if (GameObject* o = destroyObjects_[i].Get()) TearDown(*o);
    }
  }
  destroyComponents_.clear();
  destroyObjects_.clear();
}

void World::TearDown(GameObject& root, bool free) {
  NoteLayoutChange();
  root.VisitObjects([](GameObject& o) { o.destroyRequested_ = true; });
  root.VisitHierarchy([](Component& c) { c.BeginTearDown(); });
  root.VisitHierarchy([](Component& c) { c.FinishTearDown(); });
  root.ReleaseAll();
  root.VisitObjects([](GameObject& o) { o.removing_ = true; });
  root.GetTransform().Detach();
  if (free) root.GetScene().RemoveMarked();
}

void Destroy(GameObject& object) {
  object.GetScene().GetWorld().Destroy(object);
}

void Destroy(Component& component) {
  component.GetGameObject().GetScene().GetWorld().Destroy(component);
}

}  // namespace engine
