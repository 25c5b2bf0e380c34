#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/math/math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy of
// objects. World values are derived from the chain of parents and cached until something in the
// chain moves. Rotations compose as parent * local; scale is applied before rotation.
class Transform final : public Trackable {
 public:
  explicit Transform(GameObject& owner) noexcept : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform() override;

  GameObject& GetGameObject() const noexcept { return *owner_; }

  // Hierarchy. `SetParent` keeps the world pose by default; parenting under an object of another
  // scene moves this object (and its children) into that scene. Parenting under oneself or a
  // descendant is refused with a warning.
  Transform* Parent() const noexcept { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& Children() const noexcept { return children_; }
  std::size_t ChildCount() const noexcept { return children_.size(); }
  // Room for `count` children, so that taking them later allocates nothing.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  Transform& GetChild(std::size_t index) const { return *children_.at(index); }
  Transform& Root() noexcept;
  bool IsChildOf(const Transform& ancestor) const noexcept;  // true for itself too
  std::size_t SiblingIndex() const noexcept;
  // Moves this object to the end of its parent's children, so that it draws over its siblings.
  void SetAsLastSibling();

  const Vector3& LocalPosition() const noexcept { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& LocalRotation() const noexcept { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& LocalScale() const noexcept { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  // The world scale as far as a scale can describe it (exact without rotated, skewing parents).
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 Forward() const { return Rotation() * Axis::Forward; }
  Vector3 Right() const { return Rotation() * Axis::Right; }
  Vector3 Up() const { return Rotation() * Axis::Up; }
  // Turns +Z towards `worldPoint`, with +Y towards `up`.
  void LookAt(const Vector3& worldPoint, const Vector3& up = Axis::Up);

  const Matrix4& LocalToWorldMatrix() const;
  const Matrix4& WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;

 private:
  friend class GameObject;
  friend class ObjectBatch;
  friend class World;

  void MarkDirty() noexcept;
  void Detach() noexcept;  // leaves the parent's children without touching the pose
  void Release() noexcept { ReleaseHandles(); }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_ = IdentityRotation;
  Vector3 localScale_{1.0f};
  // World values, each cached until something in the chain moves. A clean matrix or rotation
  // has clean ancestors, and the inverse is clean only with its matrix.
  mutable Matrix4 localToWorld_{1.0f};
  mutable Matrix4 worldToLocal_{1.0f};
  mutable Quaternion rotation_ = IdentityRotation;
  mutable bool dirty_ = true;
  mutable bool rotationDirty_ = true;
  mutable bool inverseDirty_ = true;
};

}  // namespace engine
