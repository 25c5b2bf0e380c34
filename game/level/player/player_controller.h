#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "game/core/data/skin_selection_data.h"
#include "game/core/update/updatables.h"
#include "game/hands/control/hand_controller.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Levels {
class ControlPoint;
}

namespace Player {

// The player's body in the main scene. It rides the level's spline with the follow controller on
// its object, stops at each spline control point that carries a `Levels::ControlPoint`, waits
// until the follow controller has turned it to face along the path (within 5 degrees) and then
// reports the stop on `ControlPointReached`; control points without a stop are passed through.
// At the last control point of the spline it reports at once.
//
// It owns the player's hands: the right-hand controllers, of which one is active (the profile's
// selected right hand), and the left-hand controllers, all kept under control. A hand switch
// (the hub's `SwitchHand`) picks a right hand at random with cool-downs, or in turn; the hands
// slide away when the finish animation starts and come back when the next level generates.
//
// Random switching: a right hand that is picked sits out the next three random switches. With
// fewer than four right hands every hand can be sitting out at once; the switch then picks
// uniformly among every right hand but the current one.
//
// Every physics step (after the follow controller has moved the body) the eyes take the body's
// position and its heading, levelled.
class PlayerController final : public engine::Component, public UpdateSys::IFixedUpdatable {
 public:
  // Content fields: "_eyes", "_splineController", "_movementSpeed", "_leftHands", "_rightHands",
  // "_handsParent", "_finalHandsMove", "_randomHandEnabled".
  static void Describe(engine::assets::TypeDescription<PlayerController>& d);

  // Puts the body at the start of the spline, stopped, facing along its first control point.
  void SetSpline(engine::spline::Spline& spline);
  void ContinueMovement();
  void PauseMovement();
  // Activates the profile's selected right hand, and control of every left hand.
  void ChooseHands();
  // Dresses each right hand that has skins in the skin the skins manager has selected for it.
  void SetHandSkins();
  // Random switching on (in-turn switching then starts over at the first hand) or off.
  void ToogleRandom(bool b);

  bool IsMoving() const;
  // The follow controller's point on the spline.
  engine::Vector3 Position() const;

  // Carries the stop at which the player has stopped and turned to face along the path.
  engine::rx::Subject<Levels::ControlPoint*> ControlPointReached;

  // The random switch's cool-downs, one per right hand (0: may be picked).
  const std::vector<int>& RandomHandCounters() const noexcept { return _rndHandsCounter; }
  // The controllers of the right hand slot, as the scene lists them.
  const std::vector<engine::Ref<Hands::HandController>>& RightHands() const noexcept {
    return _rightHands;
  }

  void OnSystemFixedUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ChooseRightHand(const std::optional<std::string>& id);
  void SwitchHand();
  // The right hand index a random switch picks.
  int PickRandomHand();
  void HideHands();
  void ShowHands();
  void ApplySkin(const Data::Skins::SkinSelectionData& selection);
  void OnControlPointPassed(engine::GameObject* point);
  engine::Routine ReportWhenFacingAlong(engine::Ref<engine::GameObject> point,
                                        engine::Ref<Levels::ControlPoint> stop);
  void MoveEyes();
  engine::Transform* Body() const;

  engine::Ref<engine::Transform> _eyes;
  engine::Ref<engine::spline::SplineFollower> _splineController;
  float _movementSpeed = 15.0f;
  std::vector<engine::Ref<Hands::HandController>> _leftHands;
  std::vector<engine::Ref<Hands::HandController>> _rightHands;
  std::vector<std::optional<std::string>> _rightHandsIds;
  std::vector<int> _rndHandsCounter;
  engine::Ref<engine::Transform> _handsParent;
  engine::Vector3 _finalHandsMove{0.0f};
  std::vector<int> _availableHandsIds;
  bool _randomHandEnabled = true;
  int _noRandomCurrentIdx = -1;
  engine::RoutineHandle _arrival;
};

}  // namespace Player
