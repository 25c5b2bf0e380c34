#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/crowd_room.h"
#include "engine/physics/detail/dynamics_world.h"
#include "engine/physics/physics_world.h"

namespace engine::physics::detail {

struct Owner;
struct ColliderState;

// Lets through only the pairs that can raise contacts: one side dynamic, or a trigger and a
// rigid body; never two triggers, never a body's own trigger against that body, never a body
// without colliders.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// A query candidate before sorting.
struct Candidate {
  Collider* collider = nullptr;
  float distance = 0.0f;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
};

// The Bullet world of a `PhysicsWorld` and everything registered with it.
class Simulation {
 public:
  explicit Simulation(const PhysicsSettings& settings);
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  btDiscreteDynamicsWorld& Bullet() noexcept { return world_; }
  const btDiscreteDynamicsWorld& Bullet() const noexcept { return world_; }

  void SetGravity(const Vector3& gravity);
  void SetFallLimit(float height) noexcept { fallLimit_ = height; }
  void SetCollisionMatrix(const CollisionMatrix& matrix);

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Joint& joint);
  void Unregister(Joint& joint);
  // Puts the collider where it belongs now (alone, in a body, or nowhere if its shape is bad).
  void Place(Collider& collider);
  void Unplace(Collider& collider);
  void MarkDirty(Rigidbody& body);

  // Rebuilds changed bodies and joints, and brings every pose up to its transform's; given the
  // step about to be taken, also sets kinematic bodies' velocities to those of their moves.
  void Sync(float step = 0.0f);
  void Step(float step);
  void WriteBack();
  void DeliverContacts() {
    contacts_.Collect(*this);
    contacts_.Deliver();
  }

  // The collider a hit on `object` stands for (`child` is the compound child, if known).
  static Collider* Resolve(const btCollisionObject* object, int child);
  // The same for a contact-test wrapper, which carries the child shape.
  static Collider* Resolve(const btCollisionObjectWrapper* wrapper);
  // The velocity of the collider's body as the last step began (zero for a static collider).
  static Vector3 VelocityBeforeStep(const Collider& collider);
  static ColliderState& State(Collider& collider);
  // Whether a query with these settings may see the collider.
  static bool Accepts(const Collider& collider, LayerMask mask, QueryTriggers triggers);

  std::vector<Candidate>& Scratch() const noexcept { return scratch_; }
  const btDbvtBroadphase& Broadphase() const noexcept { return broadphase_; }
  // The room of the queries' walks of the broadphase.
  std::vector<const btDbvtNode*>& WalkStack() const noexcept { return walkStack_; }

 private:
  void Rebuild(Rigidbody& body);
  void AddBody(Rigidbody& body);
  // Out of Bullet's world and its joints dropped.
  void RemoveBody(Rigidbody& body);
  // Out of Bullet's world for a moment, its joints kept.
  void TakeOut(Rigidbody& body);
  void PlaceAlone(Collider& collider);
  void SyncCollider(Collider& collider);
  void SyncBody(Rigidbody& body, float step);
  void ConnectJoints();
  void DisconnectJoints(const Rigidbody& body);
  template <class T>
  static void RemoveFromRegistry(std::vector<Ref<T>>& registry, std::size_t index);
  void NoteAdded();
  // Makes the room the registered objects may need, if it has grown (between steps only).
  void MakeCrowdRoom();
  int Group(int layer) const;
  int Mask(int layer) const;

  btDefaultCollisionConfiguration configuration_;
  RoomyDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  RoomySolver solver_;
  DynamicsWorld world_;
  PairFilter filter_;
  CollisionMatrix matrix_;
  Vector3 gravity_;
  float fallLimit_;

  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Ref<Joint>> joints_;
  bool jointsPending_ = false;
  // The fewest objects in the world since the current burst of additions began.
  std::size_t burstLow_ = 0;
  int settleSteps_ = 0;
  CrowdRoom wanted_;
  CrowdRoom room_;
  ContactTracker contacts_;
  mutable std::vector<Candidate> scratch_;
  mutable std::vector<const btDbvtNode*> walkStack_;
  // The colliders below a body being registered (kept, so that a pooled body taken again
  // allocates nothing).
  std::vector<Collider*> belowScratch_;
};

}  // namespace engine::physics::detail
