#include "engine/physics/detail/simulation.h"

#include <LinearMath/btAlignedAllocator.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/block_pool.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/states.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics::detail {

namespace {

// Spare small blocks kept for Bullet, one of each size up to 512 bytes for every four colliders
// the world has room for (a crowd that piles up, its armour falling among it, makes a few dozen
// while it does).
constexpr std::size_t kCollidersPerSpareBlock = 4;
constexpr std::size_t kLargestSpareBlock = 512;

// From before `main`, so that every Bullet block comes from the pool and goes back to it.
[[maybe_unused]] const bool kBulletUsesBlockPool = [] {
  btAlignedAllocSetCustom(&AllocateBulletBlock, &FreeBulletBlock);
  return true;
}();

// Bullet's damping scales velocity by (1 - d)^step; ours by 1 / (1 + drag × step).
float BulletDamping(float drag, float step) {
  if (drag <= 0.0f || step <= 0.0f) return 0.0f;
  return 1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step);
}

btVector3 Factors(Freeze constraints, Freeze x, Freeze y, Freeze z) {
  return {HasFlag(constraints, x) ? 0.0f : 1.0f, HasFlag(constraints, y) ? 0.0f : 1.0f,
          HasFlag(constraints, z) ? 0.0f : 1.0f};
}

bool SamePose(const Vector3& p, const Quaternion& r, const Vector3& lastP,
              const Quaternion& lastR) {
  return p == lastP && r == lastR;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
      (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
    return false;
  const auto* oa = static_cast<const Owner*>(
      static_cast<const btCollisionObject*>(a->m_clientObject)->getUserPointer());
  const auto* ob = static_cast<const Owner*>(
      static_cast<const btCollisionObject*>(b->m_clientObject)->getUserPointer());
  if (oa == nullptr || ob == nullptr) return true;  // a query's own probe
  // A body with no collider (a thrown knife is only driven) has nothing that could touch.
  if ((oa->isBody && oa->layers == 0) || (ob->isBody && ob->layers == 0)) return false;
  if (oa->trigger && ob->trigger) return false;
  if (oa->body != nullptr && oa->body == ob->body) return false;
  if (oa->trigger || ob->trigger) return oa->body != nullptr || ob->body != nullptr;
  auto dynamic = [](const Owner* o) { return o->isBody && !o->body->IsKinematic(); };
  return dynamic(oa) || dynamic(ob);
}

BodyState::BodyState()
    : body(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &empty, btVector3(1, 1, 1))) {
  body.setUserPointer(&owner);
  owner.isBody = true;
}

Simulation::Simulation(const PhysicsSettings& settings)
    : dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
      matrix_(settings.collisionMatrix),
      gravity_(settings.gravity),
      fallLimit_(settings.fallLimit) {
  world_.setGravity(ToBullet(gravity_));
  world_.setForceUpdateAllAabbs(false);
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  // A moving proxy's box reaches half its size ahead along its motion, so that a walking body
  // refits it (and looks for new pairs) every few steps instead of every step. Only the boxes
  // grow: the pairs that touch and their contacts are the same.
  broadphase_.m_prediction = 1.0f;
  scratch_.reserve(256);
  walkStack_.reserve(128);
}

Simulation::~Simulation() {
  // Whatever is still registered leaves the Bullet world before it goes.
  for (auto& ref : joints_)
    if (Joint* j = ref.Get(); j != nullptr && j->state_->constraint)
      world_.removeConstraint(j->state_->constraint.get());
  for (auto& ref : bodies_)
    if (Rigidbody* b = ref.Get(); b != nullptr && b->state_->inWorld)
      world_.removeRigidBody(&b->state_->body);
  for (auto& ref : colliders_)
    if (Collider* c = ref.Get(); c != nullptr && c->state_->object)
      world_.removeCollisionObject(c->state_->object.get());
}

template <class T>
void Simulation::RemoveFromRegistry(std::vector<Ref<T>>& registry, std::size_t index) {
  // Swap-remove keeps removal cheap; the order stays the same for the same history of calls.
  if (index + 1 != registry.size()) {
    registry[index] = std::move(registry.back());
    if (T* moved = registry[index].Get()) moved->state_->registryIndex = index;
  }
  registry.pop_back();
}

int Simulation::Group(int layer) const {
  return static_cast<int>(LayerMask::Of(layer).value);
}

int Simulation::Mask(int layer) const {
  return static_cast<int>(matrix_.Row(layer).value);
}

void Simulation::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  world_.setGravity(ToBullet(gravity));
  for (auto& ref : bodies_) {
    if (Rigidbody* b = ref.Get(); b != nullptr && b->state_->inWorld) {
      b->state_->body.setGravity(b->UseGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));
      b->state_->body.activate();
    }
  }
}

void Simulation::SetCollisionMatrix(const CollisionMatrix& matrix) {
  matrix_ = matrix;
  // Filters are read when pairs are made: every proxy is refiltered at the next step.
  for (auto& ref : bodies_)
    if (Rigidbody* b = ref.Get()) b->state_->lastLayer = -1;
  for (auto& ref : colliders_)
    if (Collider* c = ref.Get()) c->state_->lastLayer = -1;
}

void Simulation::Register(Collider& collider) {
  ColliderState& s = *collider.state_;
  if (s.registered) return;
  s.registered = true;
  s.registryIndex = colliders_.size();
  colliders_.emplace_back(collider);
  wanted_.colliders = std::max(wanted_.colliders, colliders_.size());
  Place(collider);
}

void Simulation::Unregister(Collider& collider) {
  ColliderState& s = *collider.state_;
  if (!s.registered) return;
  Unplace(collider);
  s.registered = false;
  RemoveFromRegistry(colliders_, s.registryIndex);
}

void Simulation::Place(Collider& collider) {
  ColliderState& s = *collider.state_;
  Unplace(collider);
  GameObject& object = collider.GetGameObject();
  if (!collider.HasShape()) return;
  if (std::string problem = collider.Validate(); !problem.empty()) {
    Log::Error(TypeName(typeid(collider)) + " on '" + object.Path() + "': " + problem +
               "; the collider stays out of the simulation until that is fixed.");
    return;
  }
  s.builtScale = collider.GetTransform().LossyScale();
  s.shape = BuildShape(collider.Shape(), s.builtScale);
  if (!s.shape.shape) {
    Log::Error(TypeName(typeid(collider)) + " on '" + object.Path() +
               "': the mesh has no triangles; the collider stays out of the simulation.");
    return;
  }
  s.shape.shape->setUserPointer(&collider);
  s.lastLayer = object.Layer();
  Rigidbody* body = collider.AttachedRigidbody();
  if (body != nullptr && !collider.IsTrigger()) {
    if (s.shape.concave && !body->IsKinematic()) {
      Log::Error(TypeName(typeid(collider)) + " on '" + object.Path() +
                 "': a triangle mesh cannot move with the dynamic rigid body on '" +
                 body->GetGameObject().Path() +
                 "'; the collider stays out of the simulation (make it convex).");
      s.shape = {};
      return;
    }
    s.body = body;
    body->state_->children.push_back(&collider);
    s.inSimulation = true;
    Rebuild(*body);
    return;
  }
  s.owner = Owner{&collider, body, false, collider.IsTrigger(), LayerMask::Of(s.lastLayer).value};
  PlaceAlone(collider);
  s.inSimulation = true;
}

void Simulation::PlaceAlone(Collider& collider) {
  ColliderState& s = *collider.state_;
  s.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *s.object;
  o.setCollisionShape(s.shape.shape.get());
  o.setUserPointer(&s.owner);
  Transform& t = collider.GetTransform();
  s.lastPosition = t.Position();
  s.lastRotation = t.Rotation();
  o.setWorldTransform(ToBullet(t.TransformPoint(collider.Center()), s.lastRotation));
  if (collider.IsTrigger()) {
    o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                        btCollisionObject::CF_KINEMATIC_OBJECT);
    o.setActivationState(DISABLE_DEACTIVATION);
  } else {
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Still colliders sleep, as Bullet's own static bodies do, so that the step leaves their
    // boxes alone; one that is moved refits its box itself (`SyncCollider`).
    o.setActivationState(ISLAND_SLEEPING);
  }
  world_.addCollisionObject(&o, Group(s.lastLayer), Mask(s.lastLayer));
  NoteAdded();
}

void Simulation::Unplace(Collider& collider) {
  ColliderState& s = *collider.state_;
  if (s.object) {
    world_.removeCollisionObject(s.object.get());
    s.object.reset();
  }
  if (Rigidbody* body = s.body) {
    s.body = nullptr;
    auto& children = body->state_->children;
    children.erase(std::remove(children.begin(), children.end(), &collider), children.end());
    Rebuild(*body);
  }
  s.shape = {};
  s.inSimulation = false;
}

void Simulation::Register(Rigidbody& body) {
  BodyState& s = *body.state_;
  if (s.registered) return;
  s.registered = true;
  s.registryIndex = bodies_.size();
  bodies_.emplace_back(body);
  wanted_.bodies = std::max(wanted_.bodies, bodies_.size());
  Rebuild(body);
  // Colliders already placed below it (alone, or in a body further up) move into it.
  std::vector<Collider*>& below = belowScratch_;
  below.clear();
  body.GetGameObject().GetComponentsInChildren(below);
  for (Collider* c : below)
    if (c->state_->registered && c->AttachedRigidbody() == &body) Place(*c);
  jointsPending_ = true;
}

void Simulation::Unregister(Rigidbody& body) {
  BodyState& s = *body.state_;
  if (!s.registered) return;
  RemoveBody(body);
  s.registered = false;
  RemoveFromRegistry(bodies_, s.registryIndex);
  const std::vector<Collider*> orphans = s.children;
  for (Collider* c : orphans)
    Place(*c);
  for (auto& ref : colliders_) {
    // Triggers that moved with it now stand alone.
    if (Collider* c = ref.Get(); c != nullptr && c->state_->owner.body == &body) Place(*c);
  }
}

void Simulation::MarkDirty(Rigidbody& body) {
  if (body.state_->registered) Rebuild(body);
}

void Simulation::Rebuild(Rigidbody& rigidbody) {
  BodyState& s = *rigidbody.state_;
  const bool registered = s.registered;
  // A registered body keeps its joints through a rebuild, with the frames they were made with:
  // remade from the poses of the moment, their limits would drift with every change of setting.
  if (registered) {
    TakeOut(rigidbody);
  } else {
    RemoveBody(rigidbody);
  }
  while (s.compound.getNumChildShapes() > 0)
    s.compound.removeChildShapeByIndex(s.compound.getNumChildShapes() - 1);

  Transform& t = rigidbody.GetTransform();
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  const Quaternion inverse = glm::inverse(rotation);
  std::uint32_t layers = 0;
  for (Collider* c : s.children) {
    Transform& ct = c->GetTransform();
    const Vector3 center = inverse * (ct.TransformPoint(c->Center()) - position);
    s.compound.addChildShape(ToBullet(center, inverse * ct.Rotation()),
                             c->state_->shape.shape.get());
    layers |= LayerMask::Of(c->GetGameObject().Layer()).value;
  }
  s.owner = Owner{nullptr, &rigidbody, true, false, layers};
  btRigidBody& b = s.body;
  b.setCollisionShape(s.children.empty() ? static_cast<btCollisionShape*>(&s.empty) : &s.compound);
  if (rigidbody.IsKinematic()) {
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.setMassProps(0.0f, btVector3(0, 0, 0));
    // Without colliders it touches nothing and nothing finds it: it sleeps, so that the step
    // does not refit its empty box wherever it is carried (a shard riding on a bone).
    b.forceActivationState(s.children.empty() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  } else {
    b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(1, 1, 1);
    const float mass = rigidbody.Mass();
    if (s.children.empty()) {
      inertia *= 0.4f * mass;
    } else {
      s.compound.calculateLocalInertia(mass, inertia);
    }
    b.setMassProps(mass, inertia);
    b.forceActivationState(ACTIVE_TAG);
    b.setDeactivationTime(0.0f);
  }
  b.updateInertiaTensor();
  const float step = Time::FixedDelta();
  b.setDamping(BulletDamping(rigidbody.Drag(), step), BulletDamping(rigidbody.AngularDrag(), step));
  const Freeze f = rigidbody.Constraints();
  b.setLinearFactor(Factors(f, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ));
  b.setAngularFactor(Factors(f, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ));
  // No gyroscopic torque, as in common game physics.
  b.setFlags((b.getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  b.setSleepingThresholds(0.1f, 0.1f);
  const btTransform pose = ToBullet(position, rotation);
  b.setWorldTransform(pose);
  b.setInterpolationWorldTransform(pose);
  s.lastPosition = position;
  s.lastRotation = rotation;
  s.lastLayer = rigidbody.GetGameObject().Layer();
  if (registered) AddBody(rigidbody);
}

void Simulation::AddBody(Rigidbody& rigidbody) {
  BodyState& s = *rigidbody.state_;
  if (s.inWorld) return;
  world_.addRigidBody(&s.body, Group(s.lastLayer), Mask(s.lastLayer));
  NoteAdded();
  s.body.setGravity(rigidbody.UseGravity() ? ToBullet(gravity_) : btVector3(0, 0, 0));
  s.inWorld = true;
  jointsPending_ = true;
}

void Simulation::RemoveBody(Rigidbody& rigidbody) {
  if (!rigidbody.state_->inWorld) return;
  DisconnectJoints(rigidbody);
  TakeOut(rigidbody);
}

void Simulation::TakeOut(Rigidbody& rigidbody) {
  BodyState& s = *rigidbody.state_;
  if (!s.inWorld) return;
  world_.removeRigidBody(&s.body);
  s.inWorld = false;
}

void Simulation::Register(Joint& joint) {
  JointState& s = *joint.state_;
  if (s.registered) return;
  s.registered = true;
  joints_.emplace_back(joint);
  wanted_.joints = std::max(wanted_.joints, joints_.size());
  jointsPending_ = true;
  ConnectJoints();
}

void Simulation::Unregister(Joint& joint) {
  JointState& s = *joint.state_;
  if (!s.registered) return;
  if (s.constraint) world_.removeConstraint(s.constraint.get());
  s.constraint.reset();
  s.registered = false;
  std::erase_if(joints_, [&](const Ref<Joint>& r) { return r.Get() == &joint || !r; });
}

void Simulation::DisconnectJoints(const Rigidbody& body) {
  for (auto& ref : joints_) {
    Joint* j = ref.Get();
    if (j == nullptr || !j->state_->constraint) continue;
    if (j->state_->a == &body || j->state_->b == &body) {
      world_.removeConstraint(j->state_->constraint.get());
      j->state_->constraint.reset();
      jointsPending_ = true;
    }
  }
}

void Simulation::ConnectJoints() {
  if (!jointsPending_) return;
  jointsPending_ = false;
  for (auto& ref : joints_) {
    Joint* j = ref.Get();
    if (j == nullptr || j->state_->constraint) continue;
    Rigidbody* a = j->GetGameObject().GetComponent<Rigidbody>();
    Rigidbody* b = j->ConnectedBody();
    if (a == nullptr || b == nullptr || a == b || !a->state_->inWorld || !b->state_->inWorld) {
      continue;
    }
    btRigidBody& ba = a->state_->body;
    btRigidBody& bb = b->state_->body;
    // The twist axis of a cone joint is its frame's x axis.
    const Vector3 axis = glm::normalize(j->Axis());
    const Quaternion toAxis(Axis::Right, axis);
    Transform& t = j->GetTransform();
    const btTransform world = ToBullet(t.TransformPoint(j->Anchor()), t.Rotation() * toAxis);
    const btTransform frameA = ba.getWorldTransform().inverse() * world;
    const btTransform frameB = bb.getWorldTransform().inverse() * world;
    const float swing = glm::radians(std::clamp(j->SwingLimit(), 0.0f, 180.0f));
    const float twist = glm::radians(std::clamp(j->TwistLimit(), 0.0f, 180.0f));
    auto constraint = std::make_unique<ConeJoint>(ba, bb, frameA, frameB, swing, twist);
    world_.addConstraint(constraint.get(), true);
    j->state_->constraint = std::move(constraint);
    j->state_->a = a;
    j->state_->b = b;
  }
}

void Simulation::SyncCollider(Collider& collider) {
  ColliderState& s = *collider.state_;
  if (!s.inSimulation) return;
  Transform& t = collider.GetTransform();
  const Vector3 scale = t.LossyScale();
  if (scale != s.builtScale) {
    Place(collider);
    return;
  }
  if (!s.object) return;  // moves with its body
  const int layer = collider.GetGameObject().Layer();
  if (layer != s.lastLayer) {
    s.lastLayer = layer;
    s.owner.layers = LayerMask::Of(layer).value;
    btBroadphaseProxy* proxy = s.object->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = Group(layer);
    proxy->m_collisionFilterMask = Mask(layer);
    world_.getPairCache()->cleanProxyFromPairs(proxy, &dispatcher_);
  }
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  if (SamePose(position, rotation, s.lastPosition, s.lastRotation)) return;
  s.lastPosition = position;
  s.lastRotation = rotation;
  s.object->setWorldTransform(ToBullet(t.TransformPoint(collider.Center()), rotation));
  world_.updateSingleAabb(s.object.get());
}

void Simulation::SyncBody(Rigidbody& rigidbody, float step) {
  BodyState& s = *rigidbody.state_;
  if (!s.inWorld) return;
  const int layer = rigidbody.GetGameObject().Layer();
  if (layer != s.lastLayer) {
    Rebuild(rigidbody);
    return;
  }
  Transform& t = rigidbody.GetTransform();
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  const bool kinematic = rigidbody.IsKinematic();
  if (SamePose(position, rotation, s.lastPosition, s.lastRotation)) {
    if (kinematic && step > 0.0f) {
      s.body.setLinearVelocity(btVector3(0, 0, 0));
      s.body.setAngularVelocity(btVector3(0, 0, 0));
    }
    return;
  }
  const btTransform pose = ToBullet(position, rotation);
  s.body.setWorldTransform(pose);
  if (!kinematic) {
    s.body.setInterpolationWorldTransform(pose);
    s.body.activate(true);
  } else if (step > 0.0f) {
    // A kinematic body moves at the speed of its move over the step, which is what the bodies
    // it pushes feel. Worked out here from the poses in hand, so the step need not work it out
    // again for every kinematic body from their matrices.
    const btVector3 velocity = ToBullet((position - s.lastPosition) / step);
    const btVector3 spin = ToBullet(RotationBetween(s.lastRotation, rotation) / step);
    s.body.setLinearVelocity(velocity);
    s.body.setAngularVelocity(spin);
    s.body.setInterpolationLinearVelocity(velocity);
    s.body.setInterpolationAngularVelocity(spin);
    s.body.setInterpolationWorldTransform(pose);
  }
  s.lastPosition = position;
  s.lastRotation = rotation;
  // Its box is refitted by the step, before it looks for pairs: a moved dynamic body was woken
  // above, and a kinematic one with colliders never sleeps (one without has no box to refit).
}

void Simulation::Sync(float step) {
  for (std::size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].Get()) SyncBody(*b, step);
  for (std::size_t i = 0; i < colliders_.size(); ++i)
    if (Collider* c = colliders_[i].Get()) SyncCollider(*c);
  ConnectJoints();
}

void Simulation::MakeCrowdRoom() {
  if (room_.Holds(wanted_)) return;
  room_ = CrowdRoom::Spare(wanted_);
  solver_.Reserve(room_);
  dispatcher_.Reserve(room_);
  world_.Reserve(room_);
  contacts_.MakeRoom(room_.colliders);
  KeepSpareBulletBlocks(room_.colliders / kCollidersPerSpareBlock, kLargestSpareBlock);
}

void Simulation::Step(float step) {
  MakeCrowdRoom();
  Sync(step);
  for (auto& ref : bodies_) {
    Rigidbody* b = ref.Get();
    if (b == nullptr || !b->state_->inWorld) continue;
    btRigidBody& body = b->state_->body;
    b->state_->velocityBeforeStep = FromBullet(body.getLinearVelocity());
    if (b->IsKinematic()) continue;
    const float most = b->MaxAngularVelocity();
    const btVector3 spin = body.getAngularVelocity();
    if (spin.length2() > most * most) body.setAngularVelocity(spin * (most / spin.length()));
  }
  world_.stepSimulation(step, 0, step);
  // Trees grown one insertion at a time (a level loading) query slowly; once the new proxies
  // have settled into the broadphase's still set, it is rebuilt whole. What counts is how far
  // the world grew over the burst of additions: bodies that leave and come back (a thrown bomb
  // taken from its pool again) keep the tree as good as Bullet keeps it, and rebuilding it for
  // them would cost more than it saves.
  if (settleSteps_ > 0 && --settleSteps_ == 0) {
    const auto proxies = static_cast<std::size_t>(world_.getNumCollisionObjects());
    const std::size_t grown = proxies > burstLow_ ? proxies - burstLow_ : 0;
    if (grown >= std::max<std::size_t>(32, proxies / 8)) broadphase_.optimize();
  }
}

void Simulation::NoteAdded() {
  // The fewest objects the world held since the burst began: removals before an addition (a
  // level unloaded as the next one loads) do not hide the growth.
  const auto before = static_cast<std::size_t>(world_.getNumCollisionObjects() - 1);
  if (settleSteps_ == 0 || before < burstLow_) burstLow_ = before;
  settleSteps_ = 3;
}

void Simulation::WriteBack() {
  for (auto& ref : bodies_) {
    Rigidbody* b = ref.Get();
    if (b == nullptr || !b->state_->inWorld || b->IsKinematic() || !b->state_->body.isActive())
      continue;
    const btTransform& pose = b->state_->body.getWorldTransform();
    Transform& t = b->GetTransform();
    t.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    b->state_->lastPosition = t.Position();
    b->state_->lastRotation = t.Rotation();
    if (pose.getOrigin().y() < fallLimit_) b->Sleep();
  }
  // Triggers that ride on a body follow it at once, for the next step's overlaps.
  for (auto& ref : colliders_) {
    if (Collider* c = ref.Get(); c != nullptr && c->state_->owner.body != nullptr) SyncCollider(*c);
  }
}

Collider* Simulation::Resolve(const btCollisionObject* object, int child) {
  if (object == nullptr) return nullptr;
  const auto* owner = static_cast<const Owner*>(object->getUserPointer());
  if (owner == nullptr) return nullptr;
  if (!owner->isBody) return owner->collider;
  const auto& children = owner->body->state_->children;
  if (child >= 0 && static_cast<std::size_t>(child) < children.size())
    return children[static_cast<std::size_t>(child)];
  return children.size() == 1 ? children.front() : nullptr;
}

Collider* Simulation::Resolve(const btCollisionObjectWrapper* wrapper) {
  if (wrapper == nullptr) return nullptr;
  if (auto* c = static_cast<Collider*>(wrapper->getCollisionShape()->getUserPointer())) return c;
  return Resolve(wrapper->getCollisionObject(), wrapper->m_index);
}

Vector3 Simulation::VelocityBeforeStep(const Collider& collider) {
  Rigidbody* body =
      collider.state_->body != nullptr ? collider.state_->body : collider.state_->owner.body;
  return body != nullptr ? body->state_->velocityBeforeStep : Vector3(0.0f);
}

ColliderState& Simulation::State(Collider& collider) {
  return *collider.state_;
}

bool Simulation::Accepts(const Collider& collider, LayerMask mask, QueryTriggers triggers) {
  return collider.state_->inSimulation && mask.Contains(collider.GetGameObject().Layer()) &&
         (triggers == QueryTriggers::Collide || !collider.IsTrigger());
}

}  // namespace engine::physics::detail
