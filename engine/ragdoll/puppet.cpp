#include "engine/ragdoll/puppet.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace engine::ragdoll {

using physics::Rigidbody;

namespace {

// Keeps the direction: a length of 25 with a limit of 10 is scaled by 0.4. A zero vector never
// reaches the division, as the limits used here are positive.
Vector3 ClampLength(const Vector3& v, float most) {
  const float length = glm::length(v);
  return length > most ? v * (most / length) : v;
}

// Delays count whole physics steps, so that float sums cannot move an event by a step.
int StepsOf(float seconds) {
  const float step = Time::FixedDelta();
  // Rounds up, less a thousandth of a step to absorb float error. At a step of 0.02 s, 0.1 s gives
  // 5 even if the division lands just above 5, and 0.11 s gives 6.
  return step > 0.0f ? static_cast<int>(std::ceil(seconds / step - 1e-3f)) : 0;
}

constexpr float kMaxSpeed = 10.0f;  // m/s
constexpr float kMaxSpin = 20.0f;   // rad/s

// Content limits of one segment: metres and kilograms.
constexpr float kMaxSegmentSize = 100.0f;
constexpr float kMaxSegmentMass = 10'000.0f;

// A segment hangs from one listed before it, so that the chain is built parents first.
std::string ParentsComeFirst(const std::vector<SegmentDefinition>& segments) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const int parent = segments[i].parent;
    if (parent == -1 || (parent >= 0 && static_cast<std::size_t>(parent) < i)) continue;
    return "segment " + std::to_string(i) + " names the parent " + std::to_string(parent) +
           ", which is not a segment listed before it (-1 for the root)";
  }
  return {};
}

}  // namespace

void SegmentDefinition::Describe(assets::TypeDescription<SegmentDefinition>& d) {
  d.Field("bone", &SegmentDefinition::bone)
      .Field("parent", &SegmentDefinition::parent)
      .Field("shape", &SegmentDefinition::shape)
      .Field("length", &SegmentDefinition::length, assets::InRange(0.0f, kMaxSegmentSize))
      .Field("radius", &SegmentDefinition::radius, assets::InRange(0.0f, kMaxSegmentSize))
      .Field("mass", &SegmentDefinition::mass, assets::InRange(0.0f, kMaxSegmentMass))
      .Field("swingLimit", &SegmentDefinition::swingLimit)
      .Field("twistLimit", &SegmentDefinition::twistLimit)
      .Field("body", &SegmentDefinition::body);
}

void Puppet::Describe(assets::TypeDescription<Puppet>& d) {
  d.Field("segments", &Puppet::segments_, &ParentsComeFirst)
      .Field("knockOutDistance", &Puppet::knockOutDistance_)
      .Field("getUpDelay", &Puppet::getUpDelay_)
      .Field("blendTime", &Puppet::blendTime_)
      .Field("pinRegainSpeed", &Puppet::pinRegainSpeed_);
}

Puppet::Puppet() = default;

Puppet::~Puppet() = default;

// Takes only the added components off authored objects, which themselves must survive. Parts
// destroyed in the meantime have empty references and are skipped.
void Puppet::DropAuthoredParts() {
  for (const Ref<Component>& part : addedToAuthored_)
    if (Component* c = part.Get()) engine::Destroy(*c);
  addedToAuthored_.clear();
}

void Puppet::Build(std::span<const SegmentDefinition> segments) {
  RestoreAnimatedPose();
  if (GameObject* old = root_.Get()) engine::Destroy(*old);
  DropAuthoredParts();
  muscles_.clear();
  GameObject& root = GetGameObject().GetScene().CreateObject(GetGameObject().Name() + " Puppet",
                                                             nullptr, IsActiveAndEnabled());
  root_ = Ref<GameObject>(root);
  std::vector<Rigidbody*> bodies;
  for (const SegmentDefinition& definition : segments) {
    Transform* bone = definition.bone.Get();
    if (bone == nullptr) {
      bodies.push_back(nullptr);
      continue;
    }
    GameObject* authored = definition.body.Get();
    GameObject& segment = authored != nullptr
                              ? *authored
                              : GetGameObject().GetScene().CreateObject(
                                    bone->GetGameObject().Name(), &root.GetTransform());
    // Everything added to an authored object is remembered, to take it off again.
    auto keep = [&](Component& added) {
      if (authored != nullptr) addedToAuthored_.emplace_back(added);
    };
    if (authored == nullptr) segment.SetLayer(bone->GetGameObject().Layer());
    segment.GetTransform().SetPositionAndRotation(bone->Position(), bone->Rotation());
    if (definition.shape == SegmentShape::Capsule) {
      auto& capsule = segment.AddComponent<physics::CapsuleCollider>();
      capsule.SetRadius(definition.radius);
      capsule.SetHeight(std::max(definition.length, 2.0f * definition.radius));
      capsule.SetCenter(Vector3(0.0f, definition.length * 0.5f, 0.0f));
      keep(capsule);
    } else {
      auto& box = segment.AddComponent<physics::BoxCollider>();
      box.SetSize(Vector3(2.0f * definition.radius, definition.length, 2.0f * definition.radius));
      box.SetCenter(Vector3(0.0f, definition.length * 0.5f, 0.0f));
      keep(box);
    }
    auto& body = segment.AddComponent<Rigidbody>();
    keep(body);
    body.SetMass(definition.mass);
    body.SetAngularDrag(1.0f);
    // As fast as a muscle turns it.
    body.SetMaxAngularVelocity(kMaxSpin);
    bodies.push_back(&body);
    if (definition.parent >= 0 && static_cast<std::size_t>(definition.parent) < bodies.size() &&
        bodies[static_cast<std::size_t>(definition.parent)] != nullptr) {
      auto& joint = segment.AddComponent<physics::Joint>();
      joint.SetSwingLimit(definition.swingLimit);
      joint.SetTwistLimit(definition.twistLimit);
      joint.SetConnectedBody(bodies[static_cast<std::size_t>(definition.parent)]);
      keep(joint);
    }
    Muscle& muscle = segment.AddComponent<Muscle>(*this, *bone, body);
    keep(muscle);
    muscle.index_ = static_cast<int>(bodies.size()) - 1;
    muscle.parent_ = definition.parent;
    muscles_.emplace_back(muscle);
  }
  // The pose the bones are mapped from, made now rather than at the first blow.
  animatedPose_.reserve(muscles_.size());
  balanced_ = true;
  blend_ = 1.0f;
  resting_ = false;
  ApplyMode();
}

void Puppet::SetState(PuppetState state) {
  if (state == state_) return;
  state_ = state;
  if (state == PuppetState::Alive) {
    // It gets up a full delay after coming back to life.
    getUpSteps_ = StepsOf(getUpDelay_);
    return;
  }
  Wake();
  // A puppet that is already down raised the event when it fell, so dying does not raise it again.
  if (balanced_) {
    balanced_ = false;
    loseBalance_.OnNext();
  }
}

void Puppet::SetMode(PuppetMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  resting_ = false;
  ApplyMode();
}

void Puppet::Wake() {
  resting_ = false;
  // In kinematic mode the segments have to stay on their bones, so only the resting flag is
  // cleared.
  if (mode_ == PuppetMode::Kinematic) return;
  for (const Ref<Muscle>& m : muscles_)
    if (m) Release(*m);
}

void Puppet::Hold(Muscle& muscle) {
  Transform* bone = muscle.Bone();
  if (bone == nullptr) return;
  // Moves the segment first, so that it turns kinematic at its bone. Repeated each step, the
  // switch below is a no-op and only the pose changes.
  muscle.GetTransform().SetPositionAndRotation(bone->Position(), bone->Rotation());
  if (Rigidbody* body = muscle.Body()) body->SetIsKinematic(true);
}

void Puppet::Release(Muscle& muscle) {
  Rigidbody* body = muscle.Body();
  // A body that is already free is left alone, so `FixedUpdate` can call this every step.
  if (body == nullptr || !body->IsKinematic()) return;
  // It goes on as its bone moved it: a walking body's limb let go of does not stop dead.
  const Vector3 velocity = body->Velocity();
  const Vector3 spin = body->AngularVelocity();
  body->SetIsKinematic(false);
  // Read before the switch and set again after it, so that the change cannot lose the motion.
  body->SetVelocity(velocity);
  body->SetAngularVelocity(spin);
}

void Puppet::ApplyMode() {
  for (const Ref<Muscle>& m : muscles_) {
    Rigidbody* body = m ? m->Body() : nullptr;
    if (body == nullptr) continue;
    body->SetIsKinematic(mode_ == PuppetMode::Kinematic);
    // Following starts from rest here, whereas `Release` carries the velocity over.
    if (mode_ == PuppetMode::Active) {
      body->SetVelocity(Vector3(0.0f));
      body->SetAngularVelocity(Vector3(0.0f));
    }
  }
}

Muscle* Puppet::MuscleOf(const Transform& bone) const {
  for (const Ref<Muscle>& m : muscles_)
    if (m && m->Bone() == &bone) return m.Get();
  return nullptr;
}

// Aims for the velocity that closes the gap in one step, then mixes it in by `strength`. A gap of
// 0.1 m at 0.02 s asks for 5 m/s, while 0.5 m would ask for 25 and is cut to 10. With strength
// 0.25, a body at 2 m/s that should do 10 gets 4. `step` must be positive.
void Puppet::Follow(Muscle& muscle, float strength, float step) {
  Rigidbody* body = muscle.Body();
  Transform* bone = muscle.Bone();
  if (body == nullptr || bone == nullptr || strength <= 0.0f) return;
  // Capped, so that a body far from its pose (getting up) is carried, not thrown.
  const Vector3 velocity = ClampLength((bone->Position() - body->Position()) / step, kMaxSpeed);
  const Vector3 spin =
      ClampLength(RotationBetween(body->Rotation(), bone->Rotation()) / step, kMaxSpin);
  body->SetVelocity(glm::mix(body->Velocity(), velocity, strength));
  body->SetAngularVelocity(glm::mix(body->AngularVelocity(), spin, strength));
}

float Puppet::MappingWeight() const noexcept {
  if (mode_ != PuppetMode::Active) return 0.0f;
  return balanced_ ? 1.0f - blend_ : 1.0f;
}

void Puppet::MapBonesToSegments(float weight) {
  animatedPose_.assign(muscles_.size(), LocalPose{});
  // Parents come before their children in the list, so each bone is placed after the one it
  // hangs from.
  for (std::size_t i = 0; i < muscles_.size(); ++i) {
    Muscle* m = muscles_[i].Get();
    Transform* bone = m != nullptr ? m->Bone() : nullptr;
    if (bone == nullptr) continue;
    animatedPose_[i] = {bone->LocalPosition(), bone->LocalRotation()};
    const Transform& segment = m->GetTransform();
    // A knocked segment shows where the blow put it, as much as its muscle is weakened.
    const float shown = std::max(weight, 1.0f - m->pin_);
    if (shown <= 0.0f) continue;
    bone->SetPositionAndRotation(glm::mix(bone->Position(), segment.Position(), shown),
                                 glm::slerp(bone->Rotation(), segment.Rotation(), shown));
  }
  mapped_ = true;
}

void Puppet::RestoreAnimatedPose() {
  if (!mapped_) return;
  mapped_ = false;
  for (std::size_t i = 0; i < muscles_.size() && i < animatedPose_.size(); ++i) {
    Muscle* m = muscles_[i].Get();
    if (Transform* bone = m != nullptr ? m->Bone() : nullptr) {
      bone->SetLocalPosition(animatedPose_[i].position);
      bone->SetLocalRotation(animatedPose_[i].rotation);
    }
  }
}

void Puppet::LateUpdate() {
  RestoreAnimatedPose();
  const float weight = MappingWeight();
  const bool knocked = std::any_of(muscles_.begin(), muscles_.end(),
                                   [](const Ref<Muscle>& m) { return m && m->pin_ < 1.0f; });
  if (weight > 0.0f || (knocked && mode_ == PuppetMode::Active)) MapBonesToSegments(weight);
}

void Puppet::FixedUpdate() {
  RestoreAnimatedPose();
  const float step = Time::FixedDelta();
  if (step <= 0.0f || muscles_.empty()) return;
  if (mode_ == PuppetMode::Kinematic || resting_) {
    // Every segment is kinematic already: holding only brings it to its bone.
    for (const Ref<Muscle>& m : muscles_)
      if (m) Hold(*m);
    return;
  }
  const bool alive = state_ == PuppetState::Alive;
  if (alive && !balanced_) {
    if (--getUpSteps_ <= 0) {
      balanced_ = true;
      gettingUp_ = true;
      blend_ = 0.0f;
      regainBalance_.OnNext();
      if (!IsActiveAndEnabled() || mode_ != PuppetMode::Active) return;
    }
  }
  if (alive && balanced_) {
    bool away = false;
    for (const Ref<Muscle>& m : muscles_) {
      if (m && m->Bone() != nullptr && m->Body() != nullptr &&
          glm::distance(m->Body()->Position(), m->Bone()->Position()) > knockOutDistance_)
        away = true;
    }
    // A body getting up is on its way back: it can be knocked out again once it has arrived.
    if (!away) gettingUp_ = false;
    if (away && !gettingUp_) {
      balanced_ = false;
      getUpSteps_ = StepsOf(getUpDelay_);
      Wake();
      loseBalance_.OnNext();
      return;
    }
  }
  if (!alive || !balanced_) return;
  blend_ = blendTime_ > 0.0f ? std::min(1.0f, blend_ + step / blendTime_) : 1.0f;
  const bool settled = !gettingUp_ && blend_ >= 1.0f;
  bool allHeld = true;
  for (const Ref<Muscle>& m : muscles_) {
    if (!m) continue;
    m->pin_ = std::min(1.0f, m->pin_ + pinRegainSpeed_ * step);
    if (settled && m->pin_ >= 1.0f) {
      Hold(*m);
      continue;
    }
    allHeld = false;
    Release(*m);
    // A knocked muscle is far weaker than its pin reads: half a pin holds an eighth.
    Follow(*m, m->pin_ * m->pin_ * m->pin_ * blend_, step);
  }
  resting_ = allHeld;
}

void Puppet::Hit(Muscle& muscle, float unpin, const Vector3& force, const Vector3& position) {
  Rigidbody* body = muscle.Body();
  if (mode_ == PuppetMode::Kinematic || body == nullptr) return;
  resting_ = false;
  // An `unpin` of 3 takes 0.3 off this pin and 0.15 off each neighbour's, never leaving the range
  // 0 to 1.
  muscle.pin_ = std::clamp(muscle.pin_ - unpin * 0.1f, 0.0f, 1.0f);
  // Freed even if the pin is still full, because a kinematic body ignores the force applied below.
  Release(muscle);
  // The segments it hangs from and those hanging from it give way by half as much.
  const int index = muscle.index_;
  for (const Ref<Muscle>& m : muscles_) {
    if (m && (m->index_ == muscle.parent_ || m->parent_ == index)) {
      m->pin_ = std::clamp(m->pin_ - unpin * 0.05f, 0.0f, 1.0f);
      if (m->pin_ < 1.0f) Release(*m);
    }
  }
  // Gives at once what the force would add over one step: 500 at a step of 0.02 s is an impulse of
  // 10.
  body->AddForceAtPosition(force * Time::FixedDelta(), position, physics::ForceMode::Impulse);
}

void Puppet::Awake() {
  // An existing root means `Build` was already called, and that puppet is kept.
  if (!segments_.empty() && !root_) Build(segments_);
}

void Puppet::OnEnable() {
  if (GameObject* root = root_.Get()) root->SetActive(true);
}

void Puppet::OnDisable() {
  RestoreAnimatedPose();
  // Segments built on the enemy's own objects stay: they go limp, as an awake puppet's would.
  Wake();
  if (GameObject* root = root_.Get()) root->SetActive(false);
}

void Puppet::OnDestroy() {
  if (GameObject* root = root_.Get()) engine::Destroy(*root);
  // Authored segments do not hang below the root, so destroying it leaves their added parts to be
  // removed here.
  DropAuthoredParts();
}

Muscle::Muscle(Puppet& puppet, Transform& bone, physics::Rigidbody& body)
    : puppet_(puppet), bone_(bone), body_(body) {}

// A hit that comes after the puppet is gone does nothing.
void Muscle::Hit(float unpin, const Vector3& force, const Vector3& position) {
  if (Puppet* puppet = puppet_.Get()) puppet->Hit(*this, unpin, force, position);
}

}  // namespace engine::ragdoll
