/*
 * Checks that handles read as null once their target releases them, that they convert between
 * related types, and that instance ids follow creation order.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Thing : engine::Trackable {
  // Cuts the handles while the object still exists, so the test can tell this moment from the
  // later freeing of its memory.
  void Destroy() { ReleaseHandles(); }
};
struct Derived : Thing {};

TEST(Ref, ReadsAsNullOnceTargetIsDestroyed) {
  auto thing = std::make_unique<Thing>();
  engine::Ref<Thing> a(*thing);
  engine::Ref<Thing> b = a;
  EXPECT_EQ(a.Get(), thing.get());
  EXPECT_TRUE(a == b);
  thing->Destroy();
  EXPECT_FALSE(a);
  EXPECT_EQ(b.Get(), nullptr);
  EXPECT_TRUE(a == nullptr);
  thing.reset();  // the handles outlive the object itself
  EXPECT_EQ(a.Get(), nullptr);
}

TEST(Ref, ConvertsAndCastsBetweenRelatedTypes) {
  Derived d;
  engine::Ref<Thing> base = engine::Ref<Derived>(d);
  EXPECT_EQ(base.Get(), &d);
  EXPECT_EQ(engine::RefCast<Derived>(base).Get(), &d);
  Thing plain;
  EXPECT_EQ(engine::RefCast<Derived>(engine::Ref<Thing>(plain)).Get(), nullptr);
}

TEST(Ref, InstanceIdsGrowInCreationOrder) {
  Thing first, second;
  // A copy is a new object with an id of its own, not the id of its source.
  Thing copy = first;
  EXPECT_LT(first.InstanceId(), second.InstanceId());
  EXPECT_LT(second.InstanceId(), copy.InstanceId());
}

}  // namespace
