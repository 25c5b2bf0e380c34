#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"

namespace engine::physics {
class Rigidbody;
}

namespace engine::ragdoll {

class Muscle;

enum class PuppetState { Alive, Dead };
// Kinematic: the segments follow the animated bones exactly and nothing pushes them. Active:
// they are physical bodies that the muscles pull towards the animated bones.
enum class PuppetMode { Active, Kinematic };

enum class SegmentShape { Capsule, Box };

}  // namespace engine::ragdoll

template <>
struct engine::assets::EnumNames<engine::ragdoll::SegmentShape> {
  using T = engine::ragdoll::SegmentShape;
  static constexpr EnumEntry<T> kEntries[] = {{"Capsule", T::Capsule}, {"Box", T::Box}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

namespace engine::ragdoll {

// One segment of a puppet, built along an animated bone: the shape runs from the bone's origin
// along its +Y for `length`; a segment with a parent hangs from it by a ball joint at its own
// origin. It is built on `body` when that is set (an object of the enemy, so that what hits the
// segment finds the game's components on it and above it), else on a new object under the
// puppet's root.
struct SegmentDefinition {
  Ref<Transform> bone;
  int parent = -1;  // index of the parent segment in the list, -1 for the root
  SegmentShape shape = SegmentShape::Capsule;
  float length = 0.4f;
  float radius = 0.1f;  // capsule; half the box's width and depth
  float mass = 1.0f;
  float swingLimit = 40.0f;  // degrees
  float twistLimit = 20.0f;
  Ref<GameObject> body = nullptr;
  static void Describe(assets::TypeDescription<SegmentDefinition>& d);
};

// A ragdoll that plays its enemy's animation with physical segments, built from the body's bones.
//
// Each physics step, in the puppet's physics-step callback (before the simulation):
// - kinematic mode: every segment takes its bone's pose;
// - active mode, alive, with balance: every segment is pulled towards its bone's pose with the
//   strength of its muscle (its pin, lowered by hits and growing back at `PinRegainSpeed` per
//   second, times the blend below). When any segment lies more than `KnockOutDistance` from its
//   bone, the puppet loses balance: `LoseBalance` fires, the muscles go limp (a puppet that is
//   getting up cannot be knocked out again before all its segments have come back within that
//   distance);
// - active mode without balance: limp; `GetUpDelay` seconds after losing it (counted in physics
//   steps, in active mode only, while alive) the puppet regains balance: `RegainBalance` fires and
//   the muscles blend back to the animation over `BlendTime`;
// - active mode, alive, with balance and the blend complete: a muscle at full pin holds its
//   segment on its bone as a kinematic body (a full pin undoes any push within the step, so
//   nothing could pull the segment off), without the cost of simulating it; a hit segment and
//   those beside it whose pins drop are let go of, physical again and moving as their bones moved
//   them, before the hit lands, and held again once their pins are full. With every segment held
//   the puppet rests. Dying, losing balance, a change of mode or disabling the puppet lets go of
//   every segment. Forces and velocities given to a held segment's body directly do nothing: hit
//   its muscle;
// - dead: limp in active mode. A puppet that dies with balance loses it at once (`LoseBalance`
//   fires inside `SetState`) and never regains it while dead; alive again, it regains it
//   `GetUpDelay` seconds later, as above.
// The timing depends on physics steps alone, so the same run gives the same events.
//
// What is drawn follows the bones, so a limp body shows on them: in the late callbacks (after the
// animation has posed the bones) a limp puppet in active mode (dead, or knocked out) puts every
// bone on its segment, and one getting up blends from the segments back to the animation over
// `BlendTime`; a segment knocked by a hit shows on its bone as much as its muscle is weakened, so
// the hit bone recoils and comes back as the pin grows back. The animated pose is put back before
// the next physics step, the next late callback or when the puppet is disabled, so the muscles
// always pull towards the animation and a body that gets up (or comes back from a pool) stands as
// its animation poses it. A kinematic puppet (a frozen statue, a dissolving body) leaves its bones
// to the animation.
class Puppet final : public Component, public PhysicsStepUpdate, public LateFrameUpdate {
 public:
  Puppet();
  ~Puppet() override;

  // Content fields: "segments" (built when the puppet wakes), "knockOutDistance", "getUpDelay",
  // "blendTime", "pinRegainSpeed".
  static void Describe(assets::TypeDescription<Puppet>& d);

  // Builds the segments (replacing any built before) under a new root object of the scene, named
  // after this object with " Puppet"; it lives, activates and goes with this component. Segments
  // built on authored objects stay where they are: the collider, body, joint and muscle added to
  // them go (at the end of the frame) when the puppet builds again or is destroyed.
  void Build(std::span<const SegmentDefinition> segments);

  PuppetState State() const noexcept { return state_; }
  void SetState(PuppetState state);
  PuppetMode Mode() const noexcept { return mode_; }
  void SetMode(PuppetMode mode);
  bool HasBalance() const noexcept { return balanced_; }
  // Whether every segment is held on its bone as a kinematic body while in active mode (above).
  bool IsResting() const noexcept { return resting_; }

  rx::Subject<rx::Unit>& LoseBalance() noexcept { return loseBalance_; }
  rx::Subject<rx::Unit>& RegainBalance() noexcept { return regainBalance_; }

  float KnockOutDistance() const noexcept { return knockOutDistance_; }
  void SetKnockOutDistance(float distance) { knockOutDistance_ = distance; }
  float GetUpDelay() const noexcept { return getUpDelay_; }
  void SetGetUpDelay(float seconds) { getUpDelay_ = seconds; }
  float BlendTime() const noexcept { return blendTime_; }
  void SetBlendTime(float seconds) { blendTime_ = seconds; }
  float PinRegainSpeed() const noexcept { return pinRegainSpeed_; }
  void SetPinRegainSpeed(float perSecond) { pinRegainSpeed_ = perSecond; }

  const std::vector<Ref<Muscle>>& Muscles() const noexcept { return muscles_; }
  // The muscle built on `bone`, or null.
  Muscle* MuscleOf(const Transform& bone) const;
  GameObject* Root() const noexcept { return root_.Get(); }

  void FixedUpdate() override;
  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Muscle;

  void Hit(Muscle& muscle, float unpin, const Vector3& force, const Vector3& position);
  void Follow(Muscle& muscle, float strength, float step);
  void ApplyMode();
  // Every segment physical again, moving as its bone moved it.
  void Wake();
  // A segment on its bone as a kinematic body, or let go of as a physical one.
  void Hold(Muscle& muscle);
  void Release(Muscle& muscle);
  void DropAuthoredParts();
  // How much of the pose drawn comes from the segments rather than the animation (0 to 1).
  float MappingWeight() const noexcept;
  void MapBonesToSegments(float weight);
  void RestoreAnimatedPose();

  std::vector<SegmentDefinition> segments_;
  Ref<GameObject> root_;
  std::vector<Ref<Muscle>> muscles_;
  std::vector<Ref<Component>> addedToAuthored_;
  // Each muscle's bone as the animation posed it, while the bones show the segments.
  struct LocalPose {
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation;
  };
  std::vector<LocalPose> animatedPose_;
  bool mapped_ = false;
  rx::Subject<rx::Unit> loseBalance_;
  rx::Subject<rx::Unit> regainBalance_;
  PuppetState state_ = PuppetState::Alive;
  PuppetMode mode_ = PuppetMode::Active;
  bool balanced_ = true;
  bool gettingUp_ = false;
  bool resting_ = false;
  int getUpSteps_ = 0;
  float blend_ = 1.0f;
  float knockOutDistance_ = 0.6f;
  float getUpDelay_ = 2.0f;
  float blendTime_ = 0.5f;
  float pinRegainSpeed_ = 1.0f;
};

// A segment's muscle, on the segment's object: where hits on that segment land.
class Muscle final : public Component {
 public:
  Muscle(Puppet& puppet, Transform& bone, physics::Rigidbody& body);

  // A knock on this segment: `force` acts at `position` for one physics step, and the muscle's
  // pin drops by a tenth of `unpin` (5 takes it to half; its parent's and children's by half as
  // much), growing back over time. Ignored while the puppet is kinematic or gone.
  void Hit(float unpin, const Vector3& force, const Vector3& position);

  float Pin() const noexcept { return pin_; }
  Transform* Bone() const noexcept { return bone_.Get(); }
  physics::Rigidbody* Body() const noexcept { return body_.Get(); }

 private:
  friend class Puppet;

  Ref<Puppet> puppet_;
  Ref<Transform> bone_;
  Ref<physics::Rigidbody> body_;
  int index_ = 0;
  int parent_ = -1;
  float pin_ = 1.0f;
};

}  // namespace engine::ragdoll
