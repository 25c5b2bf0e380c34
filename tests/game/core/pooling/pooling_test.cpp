#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/asset_database.h"
#include "engine/assets/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/pool_element_base.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/pooling/pooling_pre_warmer.h"

namespace {

using Pooling::PoolingExt;

// A pooled projectile whose owner decides when it is finished.
class TestBullet : public Pooling::PoolElement {
 public:
  bool finished = false;
  bool failOnAvailable = false;
  int inUseAtCommission = -1;

  // The auto pooler's sweep asks this question, so a throw here is a way to make a whole sweep
  // fail.
  bool IsAvailable() const override {
    if (failOnAvailable) throw std::runtime_error("bullet broke");
    return finished;
  }
  // Looks up the in-use count of its own pool before the base class commissions it, which lets a
  // test see whether the pool had already counted the copy. Clearing finished matters on reuse: a
  // copy handed out again would otherwise still look done and be swept straight back. A count of
  // -1 means that no pool was found.
  void Commission() override {
    const Pooling::GenericPool* pool = Pooler()->FindPoolById(PoolRef());
    inUseAtCommission = pool != nullptr ? pool->InUseElementsCount() : -1;
    finished = false;
    PoolElement::Commission();
  }

 private:
  // Pool ids are looked up in the pooler that made the copy, so the right one has to be chosen
  // first. The cast gives both branches of the conditional the same pointer type.
  Pooling::GenericPooler* Pooler() const {
    return UsesAutoPool() ? static_cast<Pooling::GenericPooler*>(PoolingExt::Auto())
                          : PoolingExt::Generic();
  }
};

// Another kind of pooled object, which no template here gives.
class TestShell : public Pooling::PoolElement {
 public:
  bool IsAvailable() const override { return true; }
};

class PoolingTest : public ::testing::Test {
 protected:
  PoolingTest() {
    Pooling::RegisterContentTypes();
    // Registered before the templates are loaded, so that a template can name this test component.
    engine::assets::TypeRegistry::Global().AddComponent<TestBullet>("TestBullet");
    engine::GameObject& poolers = world.MainScene().CreateObject("Poolers");
    generic = &poolers.AddComponent<Pooling::GenericPooler>();
    autoPooler = &poolers.AddComponent<Pooling::AutoPooler>();
    engine::assets::LoadReport report;
    bullet = assets.Load<engine::assets::Template>("templates/bullet.json", report);
    rock = assets.Load<engine::assets::Template>("templates/rock.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
  }
  // Zero stands both for a pool with nothing waiting and for a template that has no pool yet.
  int Waiting(const Pooling::GenericPooler& pooler, const engine::assets::Template& t) const {
    const Pooling::GenericPool* pool = pooler.FindPool(t);
    return pool != nullptr ? pool->AvailableElementsCount() : 0;
  }
  int InUse(const Pooling::GenericPooler& pooler, const engine::assets::Template& t) const {
    const Pooling::GenericPool* pool = pooler.FindPool(t);
    return pool != nullptr ? pool->InUseElementsCount() : 0;
  }
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i)
      world.Step(dt);
  }

  // Declared before the world and so destroyed after it: the templates are still alive while the
  // world and its poolers are torn down.
  engine::assets::AssetDatabase assets{POOLING_CONTENT_DIR, "data/"};
  engine::World world;
  Pooling::GenericPooler* generic = nullptr;
  Pooling::AutoPooler* autoPooler = nullptr;
  const engine::assets::Template* bullet = nullptr;
  const engine::assets::Template* rock = nullptr;
};

TEST_F(PoolingTest, EmptyPoolMakesACopyCountedInServiceBeforeItIsCommissioned) {
  TestBullet* shot = PoolingExt::Pool<TestBullet>(*bullet);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->inUseAtCommission, 1);
  EXPECT_TRUE(shot->IsCommissioned());
  EXPECT_FALSE(shot->UsesAutoPool());
  EXPECT_TRUE(shot->GetGameObject().ActiveInHierarchy());
}

TEST_F(PoolingTest, ReturnedCopyIsHandedOutAgainAndASecondReturnIsHarmless) {
  TestBullet* shot = PoolingExt::Pool<TestBullet>(*bullet);
  shot->Decommission();
  // A second return must not queue the copy twice, or two later requests would be given the same
  // object; hence one waiting, not two.
  shot->Decommission();
  EXPECT_EQ(Waiting(*generic, *bullet), 1);
  EXPECT_EQ(InUse(*generic, *bullet), 0);
  EXPECT_FALSE(shot->GetGameObject().ActiveSelf());
  EXPECT_EQ(shot->GetTransform().Parent(), generic->FindPool(*bullet)->Parent());
  EXPECT_EQ(PoolingExt::Pool<TestBullet>(*bullet), shot) << "the waiting copy, not a new one";
  EXPECT_EQ(world.MainScene().Find("Poolers/Bullet pool/Bullet"), &shot->GetGameObject())
      << "handing out does not re-parent";
}

// One parameter row: how many copies wait at first, and how many the second call asks for.
struct SustainCase {
  int waitingBefore;
  int sustained;
};

class SustainTest : public PoolingTest, public ::testing::WithParamInterface<SustainCase> {};

TEST_P(SustainTest, LeavesExactlyTheAskedNumberWaiting) {
  // The first call fills a new pool to the starting count; the second, with another position, has
  // to add or trim from there.
  PoolingExt::SustainPool(*bullet, GetParam().waitingBefore, {0, 0, 0});
  ASSERT_EQ(Waiting(*generic, *bullet), GetParam().waitingBefore);
  PoolingExt::SustainPool(*bullet, GetParam().sustained, {2000, 2000, 2000});
  EXPECT_EQ(Waiting(*generic, *bullet), GetParam().sustained);
  Frames(1);  // trimmed copies are destroyed at the end of the frame
  // Waiting copies drop out of the count at once, but the total is checked after the frame, when
  // trimmed ones are really gone. For {8, 5} that leaves 5, with three destroyed.
  EXPECT_EQ(generic->GetTotalObjectCount(*bullet), GetParam().sustained);
}

// The rows cover trimming (8 to 5), growing (2 to 5), emptying (4 to 0) and no change (3 to 3).
INSTANTIATE_TEST_SUITE_P(Counts, SustainTest,
                         ::testing::Values(SustainCase{8, 5}, SustainCase{2, 5}, SustainCase{4, 0},
                                           SustainCase{3, 3}));

TEST_F(PoolingTest, PreWarmedCopiesWaitDeactivatedWhereTheyWereMade) {
  // Warms the auto pooler alone; the generic pooler keeps its own pool for the same template and
  // stays empty.
  PoolingExt::SustainAutoPool(*bullet, 2, {2000, 2000, 2000});
  EXPECT_EQ(Waiting(*autoPooler, *bullet), 2);
  EXPECT_EQ(Waiting(*generic, *bullet), 0);
  auto* copy = PoolingExt::AutoPool<TestBullet>(*bullet);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->UsesAutoPool());
  // No position is given in the request, so the copy still stands where it was pre-warmed.
  EXPECT_EQ(copy->GetTransform().Position(), engine::Vector3(2000, 2000, 2000));
}

TEST_F(PoolingTest, AutoPoolerTakesBackFinishedCopiesWithinItsPeriod) {
  Frames(1);  // the auto pooler starts
  auto* copy = PoolingExt::AutoPool<TestBullet>(*bullet);
  copy->finished = true;
  // The cast drops any fraction of a frame, and the extra frame makes up for it: a period of 1 s
  // would give 50 + 1 = 51 frames.
  Frames(static_cast<int>(autoPooler->MoveBackToPoolEachX / 0.02f) + 1);
  EXPECT_FALSE(copy->IsCommissioned());
  EXPECT_EQ(Waiting(*autoPooler, *bullet), 1);
}

TEST_F(PoolingTest, FailingSweepIsLoggedAndTheNextOneRuns) {
  engine::ScopedLogCapture log;
  // Set before the first frame, in which the pooler starts, so the short period counts from the
  // first sweep.
  autoPooler->MoveBackToPoolEachX = 0.1f;
  Frames(1);
  auto* copy = PoolingExt::AutoPool<TestBullet>(*bullet);
  copy->failOnAvailable = true;
  // Six frames are 0.12 s, long enough for one sweep of the 0.1 s period but not for two, which is
  // why exactly one error is expected.
  Frames(6);
  EXPECT_EQ(log.Count(engine::LogLevel::Error,
                      "AutoPooler:: (Poolers)  Internal object error thrown: bullet broke"),
            1);
  copy->failOnAvailable = false;
  copy->finished = true;
  // The next sweep falls in these frames. It takes the copy back, which shows that the exception
  // did not end the sweeping.
  Frames(6);
  EXPECT_FALSE(copy->IsCommissioned());
}

TEST_F(PoolingTest, TemplateWithoutAPoolElementGivesNothing) {
  engine::ScopedLogCapture log;
  // The missing element is found only after a copy has been made, so that copy has to be destroyed
  // again; the frame below lets this happen.
  EXPECT_EQ(PoolingExt::Pool<TestBullet>(*rock), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"templates/rock.json\" has no pool element"), 1);
  Frames(1);
  EXPECT_EQ(world.MainScene().Find("Rock"), nullptr) << "the copy was destroyed";
}

TEST_F(PoolingTest, ACopyOfAnotherKindThanAskedForIsGivenBackWithAWarning) {
  engine::ScopedLogCapture log;
  EXPECT_EQ(PoolingExt::Pool<TestShell>(*bullet), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"templates/bullet.json\" gives a"), 1);
  EXPECT_EQ(InUse(*generic, *bullet), 0);
  EXPECT_EQ(Waiting(*generic, *bullet), 1) << "the copy waits for a taker of its own kind";
  EXPECT_NE(PoolingExt::Pool<TestBullet>(*bullet), nullptr);
}

TEST_F(PoolingTest, DestroyedCopiesLeaveTheirPoolAndPoolsHaveTheirOwnIds) {
  TestBullet* shot = PoolingExt::Pool<TestBullet>(*bullet);
  PoolingExt::SustainAutoPool(*bullet, 1, {0, 0, 0});
  EXPECT_NE(generic->FindPool(*bullet)->Id(), autoPooler->FindPool(*bullet)->Id());
  // Destroyed directly instead of being returned, so the pool has to drop the copy from its in-use
  // count by itself.
  engine::Destroy(shot->GetGameObject());
  Frames(1);
  EXPECT_EQ(generic->GetTotalObjectCount(*bullet), 0);
}

TEST_F(PoolingTest, ForceDecommissionAllReturnsEveryCopyInService) {
  PoolingExt::Pool<TestBullet>(*bullet);
  PoolingExt::Pool<TestBullet>(*bullet);
  PoolingExt::AutoPool<TestBullet>(*bullet);
  // None of the three copies is finished, yet all return, each to the pooler it came from: two to
  // the generic pooler and one to the auto pooler.
  PoolingExt::ForceDecommissionAll();
  EXPECT_EQ(Waiting(*generic, *bullet), 2);
  EXPECT_EQ(Waiting(*autoPooler, *bullet), 1);
  EXPECT_EQ(InUse(*generic, *bullet) + InUse(*autoPooler, *bullet), 0);
}

TEST_F(PoolingTest, PreWarmerWarnsOnceAboutADuplicateAndWarmsItOnce) {
  engine::ScopedLogCapture log;
  // Created inactive so that the component does not wake before its fields have been read below.
  engine::GameObject& holder = world.MainScene().CreateObject("PreWarmer", nullptr, false);
  auto& preWarmer = holder.AddComponent<Pooling::PoolingPreWarmer>();
  // Both entries name the same template but differ in count and pool type. The duplicate is judged
  // by the template alone, so the second entry's 7 copies are never made, not even in the other
  // pooler.
  nlohmann::json fields = {{"_cookObjects",
                            {{{"Template", "templates/bullet.json"},
                              {"NumberOfObjects", 3},
                              {"PoolType", "GenericPooler"}},
                             {{"Template", "templates/bullet.json"},
                              {"NumberOfObjects", 7},
                              {"PoolType", "AutoPooler"}}}}};
  engine::assets::LoadReport report;
  // The context carries the asset database, through which the template paths in the fields are
  // resolved.
  engine::assets::ReadContext context(report, "test", "", &assets);
  engine::assets::DescriptionOf<Pooling::PoolingPreWarmer>().ReadFields(&preWarmer, fields, context,
                                                                        false);
  ASSERT_FALSE(report.HasErrors()) << report.ToString();
  // Activation comes last: the component wakes with its list filled in, and the frame after it
  // completes the warming.
  holder.SetActive(true);
  Frames(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "PoolerPreWarmer:: Duplicate of prefab Bullet. Only first one will be used"),
            1);
  EXPECT_EQ(Waiting(*generic, *bullet), 3);
  EXPECT_EQ(Waiting(*autoPooler, *bullet), 0);
  EXPECT_EQ(PoolingExt::PreWarmer(), &preWarmer);
}

}  // namespace
