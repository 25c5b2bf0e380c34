/*
 * Checks a list of callback receivers whose membership changes are buffered. Adds, removals and
 * drops are queued and take effect at Flush, after which ForEach visits the members in the order
 * they were created. The list refers to members through handles that read as null once a member is
 * destroyed, so members may go between loops or in the middle of one without being removed first.
 */
#include "engine/core/dispatch_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Member : engine::Trackable {
  // Makes the handles read as null while the object's memory stays, so a test can tell a destroyed
  // member from a freed one.
  void Destroy() { ReleaseHandles(); }
};

// Sequences of buffered calls for one object and whether it is a member after the flush.
struct OpsCase {
  const char* name;
  bool memberBefore;
  // A removal undoes an add queued before it, but a drop does not: "ar" ends outside the list and
  // "ad" inside. In "adr" the final removal still wins.
  std::string ops;  // a = add, r = remove, d = drop (a removal an add overrides)
  bool memberAfter;
};

class DispatchListOps : public ::testing::TestWithParam<OpsCase> {};

TEST_P(DispatchListOps, LastCallWinsAndAddsOverrideDrops) {
  engine::DispatchList<Member> list;
  Member m;
  // Flushed on its own, so that this add is settled membership and not one of the buffered calls
  // under test.
  if (GetParam().memberBefore) {
    list.QueueAdd(m);
    list.Flush();
  }
  for (char op : GetParam().ops) {
    if (op == 'a') list.QueueAdd(m);
    if (op == 'r') list.QueueRemove(m);
    if (op == 'd') list.QueueDrop(m);
  }
  EXPECT_EQ(list.Contains(m), GetParam().memberBefore) << "nothing changes before the flush";
  list.Flush();
  EXPECT_EQ(list.Contains(m), GetParam().memberAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatchListOps,
                         ::testing::Values(OpsCase{"AddThenRemove", false, "ar", false},
                                           OpsCase{"RemoveThenAdd", false, "ra", true},
                                           OpsCase{"AddTwice", false, "aa", true},
                                           OpsCase{"RemoveAbsent", false, "r", false},
                                           OpsCase{"DropMember", true, "d", false},
                                           OpsCase{"AddThenDrop", true, "ad", true},
                                           OpsCase{"DropThenAdd", true, "da", true},
                                           OpsCase{"AddDropRemove", true, "adr", false}),
                         [](const ::testing::TestParamInfo<OpsCase>& p) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(p.param.name);
                         });

TEST(DispatchList, VisitsInCreationOrderAndForgetsDestroyedMembers) {
  engine::DispatchList<Member> list;
  std::vector<std::unique_ptr<Member>> members;
  for (int i = 0; i < 5; ++i)
    members.push_back(std::make_unique<Member>());
  // Queued from last to first, so the ascending order expected below can only come from creation
  // order.
  for (int i = 4; i >= 0; --i)
    list.QueueAdd(*members[static_cast<std::size_t>(i)]);
  list.Flush();
  members[2]->Destroy();
  members[4].reset();  // freed outright: its handle reads as null, nothing dangles

  std::vector<const Member*> visited;
  list.ForEach([&](Member& m) { visited.push_back(&m); });
  EXPECT_EQ(visited,
            (std::vector<const Member*>{members[0].get(), members[1].get(), members[3].get()}));
  // Five were added; the destroyed one and the freed one no longer count.
  EXPECT_EQ(list.Size(), 3u);
}

TEST(DispatchList, MemberDestroyedDuringAVisitIsNotVisitedAfterwards) {
  engine::DispatchList<Member> list;
  std::vector<std::unique_ptr<Member>> members;
  for (int i = 0; i < 4; ++i) {
    members.push_back(std::make_unique<Member>());
    list.QueueAdd(*members.back());
  }
  list.Flush();
  std::vector<const Member*> visited;
  auto visit = [&](Member& m) {
    visited.push_back(&m);
    // The second loop runs this again, when the pointer is already empty and the reset does
    // nothing.
    if (&m == members[0].get()) members[2].reset();  // the first member's call frees the third
  };
  list.ForEach(visit);  // the list is known to be all alive here, and then one goes mid-loop
  // The fourth member is still visited, so losing the third in mid-loop does not make the loop
  // skip its neighbour or end early.
  EXPECT_EQ(visited,
            (std::vector<const Member*>{members[0].get(), members[1].get(), members[3].get()}));
  visited.clear();
  members[1].reset();  // and between two loops
  list.ForEach(visit);
  EXPECT_EQ(visited, (std::vector<const Member*>{members[0].get(), members[3].get()}));
}

}  // namespace
