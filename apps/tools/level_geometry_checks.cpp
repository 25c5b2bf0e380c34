#include "apps/tools/level_geometry_checks.h"

#include "apps/tools/object_path.h"

#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/camera.h"
#include "engine/spline/spline.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"
#include "game/enemies/movement/nav_mesh_movement.h"
#include "game/level/flow/control_point.h"
#include "game/level/flow/level_manager.h"

namespace spellpath_tool {

namespace {

// How far off the mesh a control point or an enemy may stand and still count as on it.
constexpr float kOnGround = 0.3f;
// The stop kills enemies further below it than this.
constexpr float kMaxDepthBelowStop = 3.0f;
// The screen the game is laid out for.
constexpr int kScreenWidth = 1080;
// With the width this makes an aspect ratio of 1080 / 1920 = 0.5625, so the view is taller than it
// is wide.
constexpr int kScreenHeight = 1920;

// Leaves height out: (0, 5, 0) and (3, 0, 4) are 5 apart. Callers that care about height test it
// separately.
float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// "1.50": distances as messages show them.
std::string Units(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// The viewport runs from 0 to 1 on both axes, and the margin of 0.05 lets a point just past the
// edge count: x = -0.04 is inside, x = 1.06 is not. The test on z rejects points behind the
// camera, whose x and y could otherwise fall within range.
bool InsideView(const engine::Vector3& viewport) {
  return viewport.x > -0.05f && viewport.x < 1.05f && viewport.y > -0.05f && viewport.y < 1.05f &&
         viewport.z > 0.0f;
}

// The player's eyes keep level: only the heading of the path counts.
engine::Quaternion Heading(const engine::Quaternion& rotation) {
  engine::Vector3 forward = rotation * engine::Axis::Forward;
  // Clearing y removes the pitch before the rotation is built: a climbing direction (0, 0.6, 0.8)
  // becomes (0, 0, 0.8), a level look along +z.
  forward.y = 0.0f;
  return engine::LookRotation(forward);
}

}  // namespace

void LevelGeometryChecks::Problem(const std::string& file, const std::string& object,
                                  std::string message, std::string hint) {
  engine::assets::Diagnostic d;
  d.file = file;
  d.objectPath = object;
  d.message = std::move(message);
  d.hint = std::move(hint);
  problems_.push_back(std::move(d));
}

void LevelGeometryChecks::SeeSceneObjects(const std::string& path,
                                          const std::vector<engine::GameObject*>& objects) {
  const engine::GameObject* manager = nullptr;
  const engine::GameObject* camera = nullptr;
  for (const engine::GameObject* object : objects) {
    if (manager == nullptr && object->GetComponent<Levels::LevelManager>() != nullptr)
      manager = object;
    if (camera == nullptr && object->GetComponent<engine::render::Camera>() != nullptr)
      camera = object;
  }
  // A scene with a level manager is treated as a level, and its own camera is not used. Among the
  // other scenes, the first one with a camera settles the pose.
  if (manager != nullptr) {
    CheckLevel(path, *manager, objects);
  } else if (camera != nullptr && !sawCamera_) {
    SeeCamera(*camera);
  }
}

void LevelGeometryChecks::SeeCamera(const engine::GameObject& object) {
  // The topmost ancestor stands for the player's eyes. Undoing its rotation expresses the camera's
  // pose in its frame, so the pose no longer depends on where the scene placed or turned it, and
  // Report can apply it at any stop. A camera without a parent gives a zero offset and no
  // rotation.
  const engine::Transform* eyes = &object.GetTransform();
  while (eyes->Parent() != nullptr)
    eyes = eyes->Parent();
  const engine::Quaternion eyesRotation = eyes->Rotation();
  const auto& camera = *object.GetComponent<engine::render::Camera>();
  eye_.offset = glm::inverse(eyesRotation) * (object.GetTransform().Position() - eyes->Position());
  eye_.rotation = glm::inverse(eyesRotation) * object.GetTransform().Rotation();
  eye_.fieldOfView = camera.FieldOfView();
  eye_.nearClip = camera.NearClipPlane();
  sawCamera_ = true;
}

void LevelGeometryChecks::CheckLevel(const std::string& path,
                                     const engine::GameObject& managerObject,
                                     const std::vector<engine::GameObject*>& objects) {
  const engine::spline::Spline* spline =
      managerObject.GetComponent<Levels::LevelManager>()->Spline();
  if (spline == nullptr) return;  // the level's own rules report a missing path

  std::shared_ptr<engine::nav::NavMesh> mesh;
  for (const engine::GameObject* object : objects) {
    const auto* surface = object->GetComponent<engine::nav::NavMeshSurface>();
    if (surface == nullptr) continue;
    auto baked = engine::nav::NavMesh::Bake(surface->CollectGeometry(), surface->BuildSettings(),
                                            ObjectPath(*object));
    if (!baked) {
      Problem(path, ObjectPath(*object), "its navigation mesh does not bake: " + baked.Error());
      return;
    }
    mesh = std::move(baked).Value();
    break;
  }
  if (mesh == nullptr) {
    Problem(path, ObjectPath(managerObject), "the level has no navigation surface",
            "add a NavMeshSurface above the level's ground");
    return;
  }

  for (std::size_t i = 0; i < spline->ControlPointCount(); ++i) {
    const engine::GameObject& point = *spline->ControlPointAt(i);
    const engine::Vector3 at = point.GetTransform().Position();
    const auto ground = mesh->SamplePosition(at, 2.0f);
    if (!ground || std::abs(ground->y - at.y) > kOnGround ||
        HorizontalDistance(*ground, at) > kOnGround) {
      Problem(path, ObjectPath(point),
              "the path leaves the ground here: no walkable ground within " + Units(kOnGround) +
                  " units of the control point",
              "keep the spline at the height of the navigation mesh");
    }
    const auto* stop = point.GetComponent<Levels::ControlPoint>();
    if (stop == nullptr || stop->ContentRoot() == nullptr) continue;

    const engine::Quaternion heading = Heading(spline->OrientationAt(spline->ParameterOf(i)));
    std::vector<Enemies::Enemy*> enemies;
    stop->ContentRoot()->GetComponentsInChildren(enemies);
    for (const Enemies::Enemy* enemy : enemies) {
      const engine::GameObject& enemyObject = enemy->GetGameObject();
      const engine::Vector3 root = enemyObject.GetTransform().Position();
      const Enemies::EnemyBody* body = enemy->Body();
      const engine::Vector3 spine = body != nullptr && body->MiddleSpine() != nullptr
                                        ? body->MiddleSpine()->GetTransform().Position()
                                        : root;
      enemies_.push_back({path, ObjectPath(enemyObject), point.Name(), at, heading, root, spine});
      if (at.y - spine.y > kMaxDepthBelowStop) {
        Problem(path, ObjectPath(enemyObject),
                "the enemy stands " + Units(at.y - spine.y) + " units below its stop \"" +
                    point.Name() + "\": the stop kills it as soon as it activates");
      }
      const auto* walker = enemyObject.GetComponent<Enemies::NavMeshMovement>();
      if (walker == nullptr) continue;
      if (!mesh->SamplePosition(root, kOnGround)) {
        Problem(path, ObjectPath(enemyObject),
                "the enemy walks the navigation mesh but starts off it");
        continue;
      }
      const std::vector<engine::Vector3> way = mesh->CalculatePath(root, at).corners;
      const float left =
          way.empty() ? HorizontalDistance(root, at) : HorizontalDistance(way.back(), at);
      if (left > walker->StoppingDistance()) {
        Problem(path, ObjectPath(enemyObject),
                "the enemy cannot walk to its stop \"" + point.Name() +
                    "\": it gets no nearer than " + Units(left) +
                    " units, beyond its stopping distance " + Units(walker->StoppingDistance()),
                "open a way, or bring the stop onto the navigation mesh");
      }
    }
  }
}

void LevelGeometryChecks::Report(engine::World& world, engine::assets::LoadReport& report) {
  engine::Scene scene(world, "level view");
  engine::GameObject& eye = scene.CreateObject("Eye");
  auto& camera = eye.AddComponent<engine::render::Camera>();
  camera.SetFieldOfView(eye_.fieldOfView);
  camera.SetNearClipPlane(eye_.nearClip);
  camera.SetPixelSize(kScreenWidth, kScreenHeight);
  for (const EnemyAtStop& enemy : enemies_) {
    // Turns the stored offset with the stop's heading: at stop (0, 0, 10) facing +x, an offset of
    // (0, 1.7, -1) puts the camera at (-1, 1.7, 10).
    eye.GetTransform().SetPosition(enemy.stopPosition + enemy.heading * eye_.offset);
    eye.GetTransform().SetRotation(enemy.heading * eye_.rotation);
    // One of the two points in view is enough, so an enemy whose root is cut off by the edge still
    // passes if its spine shows.
    if (InsideView(camera.WorldToViewportPoint(enemy.root)) ||
        InsideView(camera.WorldToViewportPoint(enemy.spine)))
      continue;
    Problem(enemy.file, enemy.enemy,
            "the enemy starts out of view of its stop \"" + enemy.stop +
                "\": the stop kills it as soon as it activates",
            "move it in front of the stop, within the camera's view");
  }
  // Has to follow the view loop, which still adds to problems_. The entries are moved out, so the
  // emptied ones are cleared.
  for (auto& problem : problems_)
    report.Add(std::move(problem));
  problems_.clear();
}

}  // namespace spellpath_tool
