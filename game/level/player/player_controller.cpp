/*
 * Rides the player's body along a spline through a follow controller, keeps the eyes on it and
 * decides which right hand is in use. Passing a stop sets the speed to 0; a coroutine then waits
 * for the body to face along the path and fires `ControlPointReached`, and the body stays put
 * until `ContinueMovement` is called. The chosen hand is kept by id in the player profile.
 * `_rightHandsIds` and `_rndHandsCounter` are read with the indexes of `_rightHands`, so the three
 * must keep the same length and order.
 */
#include "game/level/player/player_controller.h"

#include <cstddef>
#include <string>

#include "engine/assets/type_description.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/wait.h"
#include "engine/tween/tweens.h"
#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/engine_ext.h"
#include "game/level/flow/control_point.h"
#include "game/progression/player_profile.h"
#include "game/progression/skins/skins_manager.h"

namespace Player {

namespace {

// How closely the body must face along the path before a stop is reported, in degrees.
constexpr float kFacingTolerance = 5.0f;
// Seconds the hands take to slide away at the finish.
constexpr float kHideHandsDuration = 1.5f;
// A randomly picked hand sits out while its counter runs up past this.
constexpr int kCooldownLimit = 3;

}  // namespace

void PlayerController::Describe(engine::assets::TypeDescription<PlayerController>& d) {
  d.Field("_eyes", &PlayerController::_eyes)
      .Field("_splineController", &PlayerController::_splineController)
      .Field("_movementSpeed", &PlayerController::_movementSpeed)
      .Field("_leftHands", &PlayerController::_leftHands)
      .Field("_rightHands", &PlayerController::_rightHands)
      .Field("_handsParent", &PlayerController::_handsParent)
      .Field("_finalHandsMove", &PlayerController::_finalHandsMove)
      .Field("_randomHandEnabled", &PlayerController::_randomHandEnabled);
}

void PlayerController::Awake() {
  _rndHandsCounter.assign(_rightHands.size(), 0);
  // Only spares reallocations; more than ten hands work as well.
  _availableHandsIds.reserve(10);

  using Data::Hub;
  BindToLifetime(Hub::LoadLevel.Subscribe([this] {
    for (auto& hand : _rightHands)
      if (hand) hand->ResetAim();
  }));
  BindToLifetime(Hub::FinishAnimationStarted.Subscribe([this] { HideHands(); }));
  BindToLifetime(Hub::LevelGenerationStarted.Subscribe(
      [this](const Data::Levels::LevelData* const&) { ShowHands(); }));
  BindToLifetime(Hub::SwitchHand.Subscribe([this] { SwitchHand(); }));
  BindToLifetime(
      Hub::RightHandChanged.Subscribe([this](const std::string& id) { ChooseRightHand(id); }));
  BindToLifetime(Hub::SelectedSkinChanged.Subscribe(
      [this](const Data::Skins::SkinSelectionData& selection) { ApplySkin(selection); }));

  ChooseHands();

  if (auto* follower = _splineController.Get()) {
    BindToLifetime(follower->ControlPointPassed.Subscribe(
        [this](engine::GameObject* point) { OnControlPointPassed(point); }));
  } else {
    engine::Log::Error(Utility::EngineExt::ComponentName(*this) +
                       "has no spline follow controller (\"_splineController\"); the player "
                       "cannot ride the level's path.");
  }

  // An empty slot still gets an entry, without an id, so that the indexes match those of
  // `_rightHands`.
  _rightHandsIds.clear();
  for (const auto& hand : _rightHands)
    _rightHandsIds.push_back(hand ? hand->HandId() : std::nullopt);
}

void PlayerController::Start() {
  SetHandSkins();
}

void PlayerController::OnEnable() {
  UpdateSys::UpdateSystem::StartFixedUpdate(*this);
}

void PlayerController::OnDisable() {
  UpdateSys::UpdateSystem::StopFixedUpdate(*this);
}

void PlayerController::OnSystemFixedUpdate(float) {
  MoveEyes();
}

// The body is the follow controller's transform, not this component's own; null without a
// controller.
engine::Transform* PlayerController::Body() const {
  auto* follower = _splineController.Get();
  return follower != nullptr ? &follower->GetTransform() : nullptr;
}

// The eyes take the body's position but only its horizontal heading: a forward of (0, -0.5, 0.87)
// on a downhill stretch becomes (0, 0, 0.87), so the view stays level.
void PlayerController::MoveEyes() {
  engine::Transform* eyes = _eyes.Get();
  engine::Transform* body = Body();
  if (eyes == nullptr || body == nullptr) return;
  engine::Vector3 heading = body->Forward();
  heading.y = 0.0f;
  // Looking straight up or down has no heading: the eyes keep theirs.
  if (heading == engine::Vector3(0.0f)) {
    eyes->SetPosition(body->Position());
  } else {
    eyes->SetPositionAndRotation(body->Position(), engine::LookRotation(heading));
  }
}

// Puts the player at the start of a new path, standing still. The pause comes first so that the
// speed of the old path does not carry over; `ContinueMovement` has to be called to set off.
void PlayerController::SetSpline(engine::spline::Spline& spline) {
  PauseMovement();
  // A stop of the previous path that was still turning is not reported any more.
  if (_arrival) StopRoutine(_arrival);
  auto* follower = _splineController.Get();
  if (follower == nullptr) return;
  follower->SetSpline(&spline);
  follower->SetRelativePosition(0.0f);
  // Snaps the body to the first point's orientation; otherwise it would start with the rotation
  // left from the old path and have to turn.
  follower->GetTransform().SetRotation(spline.OrientationAt(spline.ParameterOf(std::size_t{0})));
  // Brings the eyes along now instead of at the next fixed update.
  MoveEyes();
}

void PlayerController::ContinueMovement() {
  if (auto* follower = _splineController.Get()) follower->SetSpeed(_movementSpeed);
}

void PlayerController::PauseMovement() {
  if (auto* follower = _splineController.Get()) follower->SetSpeed(0.0f);
}

// The exact comparison works because `PauseMovement` sets the speed to exactly 0.
bool PlayerController::IsMoving() const {
  const auto* follower = _splineController.Get();
  return follower != nullptr && follower->Speed() != 0.0f;
}

engine::Vector3 PlayerController::Position() const {
  const auto* follower = _splineController.Get();
  return follower != nullptr ? follower->Position() : GetTransform().Position();
}

// Points without a `ControlPoint` component are ridden past without a pause.
void PlayerController::OnControlPointPassed(engine::GameObject* point) {
  if (point == nullptr) return;
  Levels::ControlPoint* stop = point->GetComponent<Levels::ControlPoint>();
  if (stop == nullptr) return;
  PauseMovement();
  // Only one arrival is watched at a time; an older one left running would report its stop as
  // well.
  if (_arrival) StopRoutine(_arrival);
  // The coroutine can run over many frames, so it gets references it can test rather than raw
  // pointers to objects that may be gone by then.
  _arrival = StartRoutine(ReportWhenFacingAlong(engine::Ref<engine::GameObject>(point),
                                                engine::Ref<Levels::ControlPoint>(stop)));
}

engine::Routine PlayerController::ReportWhenFacingAlong(engine::Ref<engine::GameObject> point,
                                                        engine::Ref<Levels::ControlPoint> stop) {
  auto* follower = _splineController.Get();
  engine::spline::Spline* spline = follower != nullptr ? follower->GetSpline() : nullptr;
  if (spline == nullptr) co_return;
  // The last point has no path beyond it to face, so it is reported at once.
  if (spline->NextControlPoint(*point) == nullptr) {
    ControlPointReached.OnNext(stop.Get());
    co_return;
  }
  const engine::Quaternion target = spline->OrientationAt(spline->ParameterOf(*point).value_or(0));
  // The follow controller turns the stopped body; this only watches it come round.
  for (;;) {
    engine::Transform* body = Body();
    // Tested again each frame, since the body or the stop may vanish between two frames; the
    // arrival then ends unreported.
    if (body == nullptr || !stop) co_return;
    // A body 12 degrees off waits another frame, one 4 degrees off is reported. The tolerance
    // avoids waiting for an exact match that rounding might never give.
    if (engine::Angle(body->Rotation(), target) <= kFacingTolerance) break;
    co_await engine::Wait::NextFrame();
  }
  ControlPointReached.OnNext(stop.Get());
}

void PlayerController::ChooseHands() {
  ChooseRightHand(Profile::PlayerProfile::SelectedRightHandId());
}

// Switches on the right hand with this id and switches off the rest; without an id all right hands
// go off. Left hands are not chosen: each one gets control back on every call.
void PlayerController::ChooseRightHand(const std::optional<std::string>& id) {
  for (auto& hand : _rightHands) {
    if (!hand) continue;
    // The `has_value` test matters: two empty optionals compare equal, so a hand without an id
    // would otherwise match a missing choice.
    const bool active = id.has_value() && hand->HandId() == id;
    hand->GetGameObject().SetActive(active);
    hand->ToggleControl(active);
    hand->ResetAim();
  }
  for (auto& hand : _leftHands)
    if (hand) hand->ToggleControl(true);
}

void PlayerController::ToogleRandom(bool b) {
  // Restarts the fixed order, so the first switch after random mode is turned off again goes to
  // index 0.
  if (b) _noRandomCurrentIdx = -1;
  _randomHandEnabled = b;
}

// Returns an index into `_rightHands`, or -1 if no hand qualifies. Only hands whose counter is 0
// are candidates at first.
int PlayerController::PickRandomHand() {
  const int count = static_cast<int>(_rightHands.size());
  _availableHandsIds.clear();
  for (int i = 0; i < count; ++i)
    if (_rndHandsCounter[static_cast<std::size_t>(i)] == 0) _availableHandsIds.push_back(i);
  if (_availableHandsIds.empty()) {
    // Fewer than four hands can all be cooling down: any hand but the one in use will do.
    const auto& current = Profile::PlayerProfile::SelectedRightHandId();
    for (int i = 0; i < count; ++i)
      if (!current || _rightHandsIds[static_cast<std::size_t>(i)] != current)
        _availableHandsIds.push_back(i);
  }
  if (_availableHandsIds.empty()) return -1;
  const int position = engine::Random::Range(0, static_cast<int>(_availableHandsIds.size()));
  return _availableHandsIds[static_cast<std::size_t>(position)];
}

void PlayerController::SwitchHand() {
  const int count = static_cast<int>(_rightHands.size());
  if (count == 0) return;
  std::optional<std::string> id;
  if (!_randomHandEnabled) {
    // Steps round in order: with three hands, a start at -1 gives 0, 1, 2 and then 0 again.
    _noRandomCurrentIdx = _noRandomCurrentIdx + 1 > count - 1 ? 0 : _noRandomCurrentIdx + 1;
    id = _rightHandsIds[static_cast<std::size_t>(_noRandomCurrentIdx)];
  } else {
    const int h = PickRandomHand();
    // A single right hand has nothing to switch to.
    if (h < 0) return;
    id = _rightHandsIds[static_cast<std::size_t>(h)];
    // A pick that is already in use gives way to its neighbour: with three hands, index 2 has no
    // successor and wraps to 0.
    if (id == Profile::PlayerProfile::SelectedRightHandId())
      id = _rightHandsIds[static_cast<std::size_t>(h + 1 < count ? h + 1 : 0)];
    // The picked hand goes from 0 to 1 here and to 2 in the loop below. The next two switches make
    // it 3 and 4, and the third sets it back to 0 after its pick is made, so the hand sits out
    // three picks.
    _rndHandsCounter[static_cast<std::size_t>(h)] += 1;
    for (int& counter : _rndHandsCounter) {
      if (counter > kCooldownLimit) {
        counter = 0;
      } else if (counter > 0) {
        counter += 1;
      }
    }
  }
  if (!id) {
    engine::Log::Warning(Utility::EngineExt::ComponentName(*this) +
                         "a right hand without a hand id was switched to; the hand stays as it "
                         "is.");
    return;
  }
  // Stored in the profile because `ShowHands` reads the choice back from there; without this the
  // next level would bring back the old hand.
  Profile::PlayerProfile::SetSelectedRightHandId(*id);
  ChooseRightHand(id);
}

// Control is taken away at once, while the slide still runs for its 1.5 seconds, so the hands do
// not act on their way out.
void PlayerController::HideHands() {
  if (engine::Transform* parent = _handsParent.Get()) {
    engine::tween::Tweens::LocalMove(*parent, _finalHandsMove, kHideHandsDuration);
  }
  for (auto& hand : _rightHands)
    if (hand) hand->ToggleControl(false);
  for (auto& hand : _leftHands)
    if (hand) hand->ToggleControl(false);
}

// Undoes `HideHands`: the parent returns to its zero offset, and `ChooseHands` gives control back
// to the left hands and the chosen right one.
void PlayerController::ShowHands() {
  if (engine::Transform* parent = _handsParent.Get()) {
    // A slide still under way would carry the hands off again.
    engine::tween::Tweens::Kill(*parent);
    parent->SetLocalPosition(engine::Vector3(0.0f));
  }
  ChooseHands();
}

void PlayerController::SetHandSkins() {
  Skins::SkinsManager* skins = Skins::SkinsManager::Instance();
  for (auto& hand : _rightHands) {
    if (!hand || !hand->HasSkins()) continue;
    const std::optional<std::string> id = hand->HandId();
    if (!id) continue;
    // Tested inside the loop so that the warning appears only if some hand needs a skin; the
    // return keeps it to one warning per call.
    if (skins == nullptr) {
      engine::Log::Warning(Utility::EngineExt::ComponentName(*this) +
                           "found no skins manager; the hands keep the skins they wear.");
      return;
    }
    hand->SetHandSkin(std::string_view(skins->GetSkinSelectionData(*id).SkinId));
  }
}

// Dresses the first right hand whose id matches the selection, even if it is not the active one,
// so it wears the skin when it is next switched to. A selection for any other entity changes
// nothing.
void PlayerController::ApplySkin(const Data::Skins::SkinSelectionData& selection) {
  for (auto& hand : _rightHands) {
    if (!hand || !hand->HasSkins() || hand->HandId() != selection.EntityId) continue;
    hand->SetHandSkin(std::string_view(selection.SkinId));
    return;
  }
}

}  // namespace Player
