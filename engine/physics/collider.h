#pragma once

#include <memory>
#include <string>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/physics/shape.h"

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;
class TriangleMeshAsset;

namespace detail {
class Simulation;
struct ColliderState;
}  // namespace detail

// A collision shape on a scene object. It follows its object's transform (moving an object that
// has no rigid body moves its collider at the next physics step) and takes the object's world
// scale. A collider belongs to the rigid body on its object or, failing that, on the nearest
// ancestor; without one it is static.
//
// A trigger collider is passed through: it raises trigger enter and exit instead of collision
// events, and queries skip it unless they ask for triggers.
//
// Shapes with a negative size are refused with an error naming the object; such a collider stays
// out of the simulation until its size is valid.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // Content fields: "isTrigger", "center" (and each shape's own below).
  static void Describe(assets::TypeDescription<Collider>& d);
  // The largest radius or height content may give a shape, in metres; none is negative.
  static constexpr float MaxExtent = 10'000.0f;

  bool IsTrigger() const noexcept { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's local space.
  const Vector3& Center() const noexcept { return center_; }
  void SetCenter(const Vector3& center);

  // The rigid body this collider moves with, or null for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // Whether the collider takes part in the simulation and the queries right now.
  bool IsInSimulation() const noexcept;

  // Whether there is anything to build yet (a mesh collider waits for its mesh, quietly).
  virtual bool HasShape() const { return true; }
  virtual ShapeDescription Shape() const = 0;
  // The first problem with the shape's numbers, or empty when it can be built.
  virtual std::string Validate() const = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Subclasses call it when a number of the shape changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class detail::Simulation;

  std::unique_ptr<detail::ColliderState> state_;
  PhysicsWorld* world_ = nullptr;
  Vector3 center_{0.0f};
  bool isTrigger_ = false;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(assets::TypeDescription<BoxCollider>& d);
  const Vector3& Size() const noexcept { return size_; }
  void SetSize(const Vector3& size);
  ShapeDescription Shape() const override;
  std::string Validate() const override;

 private:
  Vector3 size_{1.0f};
};

class SphereCollider final : public Collider {
 public:
  static void Describe(assets::TypeDescription<SphereCollider>& d);
  float Radius() const noexcept { return radius_; }
  void SetRadius(float radius);
  ShapeDescription Shape() const override;
  std::string Validate() const override;

 private:
  float radius_ = 0.5f;
};

// A cylinder with hemispherical caps; `Height` runs end to end, caps included, and is at least
// twice the radius (a shorter one is built as a sphere).
class CapsuleCollider final : public Collider {
 public:
  static void Describe(assets::TypeDescription<CapsuleCollider>& d);
  float Radius() const noexcept { return radius_; }
  void SetRadius(float radius);
  float Height() const noexcept { return height_; }
  void SetHeight(float height);
  CapsuleAxis Direction() const noexcept { return direction_; }
  void SetDirection(CapsuleAxis axis);
  ShapeDescription Shape() const override;
  std::string Validate() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleAxis direction_ = CapsuleAxis::Y;
};

// A triangle mesh, or its convex hull when `Convex` is set. A rigid body that is not kinematic
// moves only convex meshes: a triangle mesh below one is refused with an error.
class MeshCollider final : public Collider {
 public:
  static void Describe(assets::TypeDescription<MeshCollider>& d);
  const std::shared_ptr<const TriangleMesh>& Mesh() const noexcept { return mesh_; }
  void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
  bool Convex() const noexcept { return convex_; }
  void SetConvex(bool convex);
  bool HasShape() const override { return mesh_ != nullptr; }

 protected:
  void OnEnable() override;

 public:
  ShapeDescription Shape() const override;
  std::string Validate() const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
  const TriangleMeshAsset* meshAsset_ = nullptr;  // content's mesh, taken when enabled
  bool convex_ = false;
};

}  // namespace engine::physics
