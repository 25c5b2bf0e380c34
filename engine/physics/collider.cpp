#include "engine/physics/collider.h"

#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/states.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

namespace {

std::string Text(const Vector3& v) {
  std::ostringstream out;
  out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
  return out.str();
}

}  // namespace

void Collider::Describe(assets::TypeDescription<Collider>& d) {
  d.Field("isTrigger", &Collider::isTrigger_).Field("center", &Collider::center_);
}

void BoxCollider::Describe(assets::TypeDescription<BoxCollider>& d) {
  // Inherit brings in the trigger and centre fields, so each shape adds only its own.
  d.Inherit<Collider>().Field("size", &BoxCollider::size_);
}

void SphereCollider::Describe(assets::TypeDescription<SphereCollider>& d) {
  d.Inherit<Collider>().Field("radius", &SphereCollider::radius_,
                              assets::InRange(0.0f, Collider::MaxExtent));
}

void CapsuleCollider::Describe(assets::TypeDescription<CapsuleCollider>& d) {
  d.Inherit<Collider>()
      .Field("radius", &CapsuleCollider::radius_, assets::InRange(0.0f, Collider::MaxExtent))
      .Field("height", &CapsuleCollider::height_, assets::InRange(0.0f, Collider::MaxExtent))
      .Field("direction", &CapsuleCollider::direction_);
}

void MeshCollider::Describe(assets::TypeDescription<MeshCollider>& d) {
  d.Inherit<Collider>()
      .Field("mesh", &MeshCollider::meshAsset_)
      .Field("convex", &MeshCollider::convex_);
}

void TriangleMeshAsset::Describe(assets::TypeDescription<TriangleMeshAsset>& d) {
  d.Field("vertices", &TriangleMeshAsset::vertices).Field("indices", &TriangleMeshAsset::indices);
}

// Built on the first call and shared by each collider that uses the asset. It holds copies of the
// vectors, so later edits to vertices or indices do not reach it.
std::shared_ptr<const TriangleMesh> TriangleMeshAsset::Mesh() const {
  if (!mesh_) mesh_ = std::make_shared<const TriangleMesh>(TriangleMesh{vertices, indices});
  return mesh_;
}

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  // An unchanged value returns early, which spares the simulation a needless placement.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
  if (center == center_) return;
  center_ = center;
  ShapeChanged();
}

// Climbs from the collider's own object to the root and returns the nearest registered body. A
// body that is not registered is passed over, so the collider can belong to one further up.
Rigidbody* Collider::AttachedRigidbody() const {
  for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
    if (auto* body = t->GetGameObject().GetComponent<Rigidbody>();
        body != nullptr && body->state_->registered)
      return body;
  }
  return nullptr;
}

bool Collider::IsInSimulation() const noexcept {
  return state_->inSimulation;
}

void Collider::Awake() {
  // What hits a collider may stay in it as its child (a thrown blade): room for a few, so that
  // the first to stick in a level allocates nothing.
  constexpr std::size_t kStuckRoom = 4;
  GetTransform().ReserveChildren(GetTransform().ChildCount() + kStuckRoom);
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld::For(GetGameObject().GetScene().GetWorld());
  world_->Attach(*this);
}

// world_ stays set here, unlike in OnDestroy, which is why ShapeChanged also tests the registered
// flag.
void Collider::OnDisable() {
  if (world_ != nullptr) world_->Detach(*this);
}

void Collider::OnDestroy() {
  if (world_ != nullptr) world_->Detach(*this);
  world_ = nullptr;
}

// Before the first enable there is no world, so setters then only store their value.
void Collider::ShapeChanged() {
  if (world_ != nullptr && state_->registered) world_->simulation_->Place(*this);
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

ShapeDescription BoxCollider::Shape() const {
  ShapeDescription d;
  d.kind = ShapeKind::Box;
  // The description takes half sizes: the default size of 1 becomes 0.5 to each side of the
  // centre.
  d.halfExtents = size_ * 0.5f;
  return d;
}

std::string BoxCollider::Validate() const {
  // Zero is accepted; only a size below zero on some axis is reported.
  if (size_.x < 0.0f || size_.y < 0.0f || size_.z < 0.0f) return "negative size " + Text(size_);
  return {};
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ShapeDescription SphereCollider::Shape() const {
  ShapeDescription d;
  d.kind = ShapeKind::Sphere;
  d.radius = radius_;
  return d;
}

std::string SphereCollider::Validate() const {
  return radius_ < 0.0f ? "negative radius " + std::to_string(radius_) : std::string();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis axis) {
  direction_ = axis;
  ShapeChanged();
}

// Radius and height go out as set. A height under twice the radius is not raised here, so whoever
// reads the description has to deal with it.
ShapeDescription CapsuleCollider::Shape() const {
  ShapeDescription d;
  d.kind = ShapeKind::Capsule;
  d.radius = radius_;
  d.height = height_;
  d.axis = direction_;
  return d;
}

std::string CapsuleCollider::Validate() const {
  if (radius_ < 0.0f) return "negative radius " + std::to_string(radius_);
  if (height_ < 0.0f) return "negative height " + std::to_string(height_);
  return {};
}

void MeshCollider::OnEnable() {
  // Must come before the base call, so that the collider already has its shape when it is
  // attached. A mesh given through SetMesh wins over the content's asset.
  if (!mesh_ && meshAsset_ != nullptr) mesh_ = meshAsset_->Mesh();
  Collider::OnEnable();
}

// Null is allowed and makes HasShape false.
void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

ShapeDescription MeshCollider::Shape() const {
  ShapeDescription d;
  d.kind = convex_ ? ShapeKind::ConvexHull : ShapeKind::TriangleMesh;
  d.mesh = mesh_;
  return d;
}

// Needs a mesh, so callers check HasShape first. It walks the whole index list, so the cost grows
// with the mesh.
std::string MeshCollider::Validate() const {
  for (std::uint32_t index : mesh_->indices) {
    // With 4 vertices the indices 0 to 3 pass and 4 is reported.
    if (index >= mesh_->vertices.size())
      return "triangle index " + std::to_string(index) + " past the " +
             std::to_string(mesh_->vertices.size()) + " vertices";
  }
  // Each triangle takes three indices; a list of 7 leaves one over and is refused.
  if (mesh_->indices.size() % 3 != 0) return "an index count that is not a multiple of 3";
  return {};
}

}  // namespace engine::physics
