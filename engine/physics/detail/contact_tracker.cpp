#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/states.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics::detail {

namespace {

constexpr std::size_t kManifoldPoints = 4;  // the most a Bullet manifold holds

// Sorting, merging and comparing steps all use this key. The trigger flag is part of it, so a
// touching pair that turns from (false, 3, 7) into (true, 3, 7) ends as a collision and begins as
// a trigger overlap.
auto Key(const auto& pair) {
  return std::tuple(pair.trigger, pair.idA, pair.idB);
}

// Exceptions are caught per listener, so one that throws keeps neither the other components nor
// the remaining pairs from being served.
template <class Listener, class Call>
void CallListeners(GameObject& object, const char* what, Call&& call) {
  // By index: a handler may add components.
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    auto* listener = dynamic_cast<Listener*>(&c);
    if (listener == nullptr || !c.IsActiveAndEnabled()) continue;
    try {
      call(*listener);
    } catch (const std::exception& e) {
      Log::Error(std::string(what) + " of " + TypeName(typeid(c)) + " on '" + object.Path() +
                 "' failed: " + e.what() + "; contacts carry on.");
    } catch (...) {
      Log::Error(std::string(what) + " of " + TypeName(typeid(c)) + " on '" + object.Path() +
                 "' failed; contacts carry on.");
    }
  }
}

// Disabled listeners count too: the answer is cached until the components change, while
// CallListeners checks the enabled state at each call.
template <class Listener>
bool HasListener(const GameObject& object) {
  for (const auto& c : object.Components())
    if (dynamic_cast<Listener*>(c.get()) != nullptr) return true;
  return false;
}

// What `object` listens for, looked up again only once its components changed (the casts to
// the listener kinds are most of a delivery's cost, and most colliders hear nothing).
const Hearing& HearingOf(const GameObject& object, Hearing& seen) {
  // The id is compared as well as the version, because a collider's body may now be on another
  // object whose version happens to match.
  if (seen.object != object.InstanceId() || seen.version != object.ComponentsVersion()) {
    seen = {object.InstanceId(), object.ComponentsVersion(), HasListener<CollisionListener>(object),
            HasListener<TriggerListener>(object)};
  }
  return seen;
}

// One side of a pair: the objects that hear about its collider (its own, then its body's
// when that is another) and whether either has a listener of each kind.
struct Side {
  explicit Side(Collider& c) : own(c.GetGameObject()), body(c.AttachedRigidbody()) {
    ColliderState& state = Simulation::State(c);
    const Hearing& hearing = HearingOf(own, state.ownHearing);
    collisions = hearing.collisions;
    triggers = hearing.triggers;
    // When the body sits on the collider's own object, bodyObject stays empty, so its listeners
    // are not called twice.
    if (body != nullptr && &body->GetGameObject() != &own) {
      bodyObject = Ref<GameObject>(body->GetGameObject());
      const Hearing& bodyHearing = HearingOf(body->GetGameObject(), state.bodyHearing);
      collisions = collisions || bodyHearing.collisions;
      triggers = triggers || bodyHearing.triggers;
    }
  }

  template <class Listener>
  bool Hears() const {
    return std::is_same_v<Listener, TriggerListener> ? triggers : collisions;
  }

  template <class Listener, class Handler>
  void Call(const char* what, Handler&& call) const {
    if (!Hears<Listener>()) return;
    CallListeners<Listener>(own, what, call);
    // Resolved only after the own object's handlers have run, as they may have destroyed the
    // body's object.
    if (GameObject* b = bodyObject.Get()) CallListeners<Listener>(*b, what, call);
  }

  GameObject& own;
  Rigidbody* body;
  Ref<GameObject> bodyObject;
  bool collisions = false;
  bool triggers = false;
};

}  // namespace

void ContactTracker::MakeRoom(std::size_t colliders) {
  room_ = std::max(2 * colliders, room_);
  for (Step* step : {&previous_, &current_}) {
    if (step->pairs.size() < room_) step->pairs.resize(room_);
    step->points.reserve(room_ * kManifoldPoints);
  }
  mergedPoints_.reserve(room_ * kManifoldPoints);
  exits_.reserve(room_);
  enters_.reserve(room_);
  stays_.reserve(room_);
  // A pair's contacts may come from several manifolds.
  forA_.contacts.reserve(4 * kManifoldPoints);
  forB_.contacts.reserve(4 * kManifoldPoints);
}

ContactTracker::Pair& ContactTracker::NextPair() {
  if (current_.count == current_.pairs.size())
    current_.pairs.resize(std::max<std::size_t>(16, 2 * current_.pairs.size()));
  Pair& pair = current_.pairs[current_.count++];
  pair.first = static_cast<std::uint32_t>(current_.points.size());
  pair.count = 0;
  pair.impulse = Vector3(0.0f);
  return pair;
}

void ContactTracker::Collect(Simulation& simulation) {
  std::swap(previous_, current_);
  current_.count = 0;
  current_.points.clear();
  btDispatcher& dispatcher = *simulation.Bullet().getDispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    const auto* ownerA = static_cast<const Owner*>(manifold.getBody0()->getUserPointer());
    const auto* ownerB = static_cast<const Owner*>(manifold.getBody1()->getUserPointer());
    if (ownerA == nullptr || ownerB == nullptr) continue;
    const bool trigger = ownerA->trigger || ownerB->trigger;
    Pair* pair = nullptr;
    bool swapped = false;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& p = manifold.getContactPoint(i);
      if (p.getDistance() > 0.0f) continue;
      if (pair == nullptr) {
        Collider* a = Simulation::Resolve(manifold.getBody0(), p.m_index0);
        Collider* b = Simulation::Resolve(manifold.getBody1(), p.m_index1);
        if (a == nullptr || b == nullptr || a == b) break;
        swapped = b->InstanceId() < a->InstanceId();
        if (swapped) std::swap(a, b);
        pair = &NextPair();
        pair->idA = a->InstanceId();
        pair->idB = b->InstanceId();
        pair->a = Ref<Collider>(a);
        pair->b = Ref<Collider>(b);
        pair->trigger = trigger;
        pair->relativeVelocity =
            Simulation::VelocityBeforeStep(*b) - Simulation::VelocityBeforeStep(*a);
      }
      if (trigger) break;
      // Bullet's normal points from its second object towards its first.
      const Vector3 normal = FromBullet(p.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
      const Vector3 point =
          0.5f * (FromBullet(p.getPositionWorldOnA()) + FromBullet(p.getPositionWorldOnB()));
      current_.points.push_back({point, normal, p.getDistance()});
      ++pair->count;
      pair->impulse += normal * p.getAppliedImpulse();
    }
  }
  MergeSamePairs();
}

void ContactTracker::MergeSamePairs() {
  std::vector<Pair>& pairs = current_.pairs;
  const auto end = pairs.begin() + static_cast<std::ptrdiff_t>(current_.count);
  std::sort(pairs.begin(), end, [](const Pair& x, const Pair& y) { return Key(x) < Key(y); });
  // The contacts are copied out in the pairs' new order, those of a merged pair side by side.
  mergedPoints_.clear();
  auto copyPoints = [&](const Pair& from) {
    const auto begin = current_.points.begin() + from.first;
    mergedPoints_.insert(mergedPoints_.end(), begin, begin + from.count);
  };
  std::size_t kept = 0;
  for (std::size_t i = 0; i < current_.count; ++i) {
    if (kept > 0 && Key(pairs[kept - 1]) == Key(pairs[i])) {
      Pair& into = pairs[kept - 1];
      copyPoints(pairs[i]);
      into.count += pairs[i].count;
      into.impulse += pairs[i].impulse;
    } else {
      if (kept != i) std::swap(pairs[kept], pairs[i]);
      Pair& entry = pairs[kept++];
      const auto first = static_cast<std::uint32_t>(mergedPoints_.size());
      copyPoints(entry);
      entry.first = first;
    }
  }
  // Entries dropped by the merge stay past the count, for reuse; their handles let go now.
  for (std::size_t i = kept; i < current_.count; ++i) {
    pairs[i].a = nullptr;
    pairs[i].b = nullptr;
  }
  current_.count = kept;
  current_.points.swap(mergedPoints_);
}

void ContactTracker::Deliver() {
  // Walk both sorted lists once: pairs only before ended, pairs only now began.
  exits_.clear();
  enters_.clear();
  stays_.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  const std::vector<Pair>& before = previous_.pairs;
  const std::vector<Pair>& now = current_.pairs;
  while (i < previous_.count || j < current_.count) {
    if (j == current_.count || (i < previous_.count && Key(before[i]) < Key(now[j]))) {
      exits_.push_back(&before[i++]);
    } else if (i == previous_.count || Key(now[j]) < Key(before[i])) {
      enters_.push_back(&now[j++]);
    } else {
      stays_.push_back(&now[j++]);
      ++i;
    }
  }
  for (bool trigger : {true, false}) {
    for (const Pair* p : exits_)
      if (p->trigger == trigger) DeliverPair(previous_, *p, Phase::Exit);
    for (const Pair* p : enters_)
      if (p->trigger == trigger) DeliverPair(current_, *p, Phase::Enter);
    if (!trigger) {
      for (const Pair* p : stays_)
        if (!p->trigger) DeliverPair(current_, *p, Phase::Stay);
    }
  }
}

void ContactTracker::DeliverPair(const Step& step, const Pair& pair, Phase phase) {
  Collider* a = pair.a.Get();
  Collider* b = pair.b.Get();
  if (a == nullptr || b == nullptr) return;
  // Each side is looked at when its turn comes: the first side's handlers may change the second.
  if (pair.trigger) {
    Ref<Collider> refB(b);
    Side(*a).Call<TriggerListener>("OnTrigger", [&](TriggerListener& l) {
      if (Collider* other = refB.Get()) {
        phase == Phase::Enter ? l.OnTriggerEnter(*other) : l.OnTriggerExit(*other);
      }
    });
    Ref<Collider> refA(a);
    if (Collider* self = pair.b.Get()) {
      Side(*self).Call<TriggerListener>("OnTrigger", [&](TriggerListener& l) {
        if (Collider* other = refA.Get()) {
          phase == Phase::Enter ? l.OnTriggerEnter(*other) : l.OnTriggerExit(*other);
        }
      });
    }
    return;
  }
  const auto contacts = step.points.begin() + pair.first;
  auto deliver = [phase](const Side& self, Collision& collision) {
    const char* what = phase == Phase::Enter  ? "OnCollisionEnter"
                       : phase == Phase::Stay ? "OnCollisionStay"
                                              : "OnCollisionExit";
    self.Call<CollisionListener>(what, [&](CollisionListener& l) {
      switch (phase) {
        case Phase::Enter:
          l.OnCollisionEnter(collision);
          break;
        case Phase::Stay:
          l.OnCollisionStay(collision);
          break;
        case Phase::Exit:
          l.OnCollisionExit(collision);
          break;
      }
    });
  };
  // A side that hears nothing is handed nothing.
  if (const Side sideA(*a); sideA.Hears<CollisionListener>()) {
    forA_.collider = pair.b;
    forA_.rigidbody = Ref<Rigidbody>(b->AttachedRigidbody());
    forA_.thisCollider = pair.a;
    forA_.contacts.assign(contacts, contacts + pair.count);
    forA_.relativeVelocity = pair.relativeVelocity;
    forA_.impulse = pair.impulse;
    deliver(sideA, forA_);
  }
  if (Collider* self = pair.b.Get()) {
    if (const Side sideB(*self); sideB.Hears<CollisionListener>()) {
      forB_.collider = pair.a;
      forB_.rigidbody = Ref<Rigidbody>(pair.a ? pair.a->AttachedRigidbody() : nullptr);
      forB_.thisCollider = pair.b;
      forB_.contacts.assign(contacts, contacts + pair.count);
      for (ContactPoint& c : forB_.contacts)
        c.normal = -c.normal;
      forB_.relativeVelocity = -pair.relativeVelocity;
      forB_.impulse = -pair.impulse;
      deliver(sideB, forB_);
    }
  }
  // The handles let go with the delivery.
  forA_.collider = forA_.thisCollider = forB_.collider = forB_.thisCollider = nullptr;
  forA_.rigidbody = forB_.rigidbody = nullptr;
}

}  // namespace engine::physics::detail
