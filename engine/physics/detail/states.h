#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/detail/cone_joint.h"
#include "engine/physics/detail/shape_builder.h"

namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics

namespace engine::physics::detail {

// What one Bullet collision object stands for; its user pointer points here.
struct Owner {
  Collider* collider = nullptr;  // a collider of its own (static or trigger)
  Rigidbody* body = nullptr;     // the body: of the object, or the one a trigger moves with
  bool isBody = false;           // the object is the body's compound of colliders
  bool trigger = false;
  std::uint32_t layers = 0;  // layers of every collider in it, for quick query rejection
};

// What an object that hears of a collider's contacts (its own, or its body's) was last found to
// listen for, and as of which change of its components.
struct Hearing {
  std::int64_t object = -1;
  std::uint32_t version = 0;
  bool collisions = false;
  bool triggers = false;
};

struct ColliderState {
  BuiltShape shape;
  Vector3 builtScale{1.0f};
  std::unique_ptr<btCollisionObject> object;  // when it stands alone
  Owner owner;
  Rigidbody* body = nullptr;  // when it is a child of that body's compound
  Vector3 lastPosition{0.0f};
  Quaternion lastRotation = IdentityRotation;
  int lastLayer = -1;
  std::size_t registryIndex = 0;
  bool registered = false;
  bool inSimulation = false;
  Hearing ownHearing;
  Hearing bodyHearing;
};

struct BodyState {
  BodyState();

  btCompoundShape compound{false};
  btEmptyShape empty;
  // Without a motion state: poses go both ways through the body's world transform, which Bullet
  // reads for a kinematic body's move and would otherwise copy out after every step.
  btRigidBody body;
  std::vector<Collider*> children;  // in the order of the compound's children
  Owner owner;
  Vector3 lastPosition{0.0f};
  Quaternion lastRotation = IdentityRotation;
  Vector3 velocityBeforeStep{0.0f};
  int lastLayer = -1;
  std::size_t registryIndex = 0;
  bool registered = false;
  bool inWorld = false;
  bool dirty = false;  // children or settings changed: rebuilt before the next step or query
};

struct JointState {
  std::unique_ptr<ConeJoint> constraint;
  Rigidbody* a = nullptr;
  Rigidbody* b = nullptr;
  bool registered = false;
};

}  // namespace engine::physics::detail
