#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

Transform::~Transform() {
  ReleaseHandles();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also counts the transform itself, so parenting to itself is refused too. A loop in
  // the links would make the upward walks endless.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Warning("Transform:: Cannot parent '" + owner_->Path() + "' under '" +
                 parent->owner_->Path() + "', which is itself or below it; nothing changed.");
    return;
  }
  // World values have to be read while the old parent is still linked.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  Detach();
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
    owner_->MoveToScene(parent_->owner_->GetScene());
  }
  // Without this the local values stay and the object may jump in the world. With it, under an
  // unrotated parent at x = 10 with scale 2, a child at world x = 14 with scale 1 gets local x = 2
  // and local scale 0.5.
  if (worldPositionStays) {
    const Quaternion parentRotation = parent_ != nullptr ? parent_->Rotation() : IdentityRotation;
    const Vector3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vector3(1.0f);
    localRotation_ = glm::normalize(glm::inverse(parentRotation) * rotation);
    localScale_ = scale / parentScale;
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
  }
  MarkDirty();
  // Told last, when links, scene and local values are all settled.
  owner_->OnParentChanged();
}

Transform& Transform::Root() noexcept {
  Transform* t = this;
  while (t->parent_ != nullptr)
    t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

std::size_t Transform::SiblingIndex() const noexcept {
  // Roots report 0, whatever their order in the scene.
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                  siblings.begin());
}

void Transform::SetAsLastSibling() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  const auto at = std::find(siblings.begin(), siblings.end(), this);
  if (at == siblings.end() || at + 1 == siblings.end()) return;
  std::rotate(at, at + 1, siblings.end());
  owner_->NoteLayoutChange();
}

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  // The matrix conversion assumes a unit quaternion, and repeated products drift away from one.
  localRotation_ = glm::normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  owner_->NoteLayoutChange();
  MarkDirty();
}

// Returns a reference to the cache, which a later rebuild overwrites; copy it to keep an old
// value.
const Matrix4& Transform::LocalToWorldMatrix() const {
  if (dirty_) {
    // translate * rotate * scale, built straight from the rotation's columns: the same values
    // without two full matrix products (adding zero turns a negative zero into zero, as they do).
    const Matrix4 r = glm::mat4_cast(localRotation_);
    const Matrix4 local(r[0] * localScale_.x, r[1] * localScale_.y, r[2] * localScale_.z,
                        Vector4(localPosition_ + Vector3(0.0f), 1.0f));
    // The recursion cleans the ancestors too, so a clean matrix implies a clean chain above it,
    // which MarkDirty relies on.
    localToWorld_ = parent_ != nullptr ? parent_->LocalToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

const Matrix4& Transform::WorldToLocalMatrix() const {
  if (inverseDirty_) {
    worldToLocal_ = glm::inverse(LocalToWorldMatrix());
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

Vector3 Transform::Position() const {
  return Vector3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  if (rotationDirty_) {
    rotation_ =
        parent_ != nullptr ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
    rotationDirty_ = false;
  }
  return rotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // Solves parent * local = world for local, so the inverse has to stand on the left.
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
  // Multiplied per axis up the chain and not cached. It ignores rotations between levels, so it is
  // only approximate when a rotated child sits under an uneven scale.
  return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
  SetRotation(LookRotation(worldPoint - Position(), up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  // Undoes rotation only, so the length is kept, unlike InverseTransformPoint, which also undoes
  // position and scale.
  return glm::inverse(Rotation()) * world;
}

void Transform::MarkDirty() noexcept {
  // A clean value has clean ancestors, so a transform dirty in both already has dirty descendants.
  if (dirty_ && rotationDirty_) return;
  dirty_ = true;
  rotationDirty_ = true;
  inverseDirty_ = true;
  for (Transform* child : children_)
    child->MarkDirty();
}

void Transform::Detach() noexcept {
  if (parent_ == nullptr) return;
  owner_->NoteLayoutChange();
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

}  // namespace engine
