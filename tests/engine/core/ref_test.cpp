/*
 * Checks how references, callbacks and their owners behave once a target is gone. A reference
 * keeps its identity after its target is destroyed, using it raises a fault that ends only the
 * running callback, and a callback with an owner falls silent when the owner goes.
 */
#include <algorithm>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RefTest : public AppTest {};

TEST_F(RefTest, AGoneTargetTestsFalseYetKeepsItsIdentityAndPlace) {
  std::vector<Ref<SceneObject>> objects;
  for (const char* name : {"A", "B", "C"}) objects.push_back(SceneObject::Create(name));
  const Ref<SceneObject> b = objects[1];
  Destroy(b);
  // Destroying is deferred: the reference still holds until the step, unlike with
  // DestroyImmediately in the next test.
  EXPECT_TRUE(b);
  Step();

  EXPECT_FALSE(b);
  EXPECT_TRUE(b.IsGone());
  EXPECT_EQ(b.Get(), nullptr);
  EXPECT_EQ(objects[1], b);
  EXPECT_NE(b, Ref<SceneObject>());
  EXPECT_EQ(std::ranges::find(objects, b) - objects.begin(), 1);
  // They sort by the age of what they pointed at, gone or not.
  EXPECT_TRUE(std::ranges::is_sorted(objects));
  // A new object may take the old one's place in the table, never its identity.
  const Ref<SceneObject> d = SceneObject::Create("D");
  EXPECT_NE(d, b);
  EXPECT_FALSE(b);
  // Gone means that there once was a target. A reference that never had one is empty but not gone.
  EXPECT_FALSE(Ref<SceneObject>().IsGone());
}

TEST_F(RefTest, UsingAnAbsentOneIsAFaultThatAbandonsOnlyThatCallback) {
  const Ref<SceneObject> gone = SceneObject::Create("Gone");
  DestroyImmediately(gone);
  std::vector<std::string> lines;
  const LogListener listener([&](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Exception) lines.push_back(message);
  });

  int after = 0;
  const Action faulty = [&] {
    // The fault leaves the callback here, so the increment after it never runs. Of three calls
    // only the last one, which has no fault, raises the count to 1.
    gone->name = "x";
    ++after;
  };
  faulty();
  faulty();
  Guarded([&] { ++after; });
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Faults::Count(), 2);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("absent SceneObject"), HasSubstr("absent SceneObject")));
  EXPECT_EQ(Faults::Take().size(), 2u);
  EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(RefTest, ACallbackIsDroppedWithItsOwner) {
  auto owner = std::make_unique<Token>();
  int calls = 0;
  const Action owned(owner.get(), [&] { ++calls; });
  const Callback<int> ownerless = [&](int by) { calls += by; };
  owned();
  ownerless(10);
  owner.reset();
  // This call does nothing, since the owner is gone. The total of 11 is 1 from the first call and
  // 10 from the ownerless one.
  owned();
  EXPECT_FALSE(owned);
  EXPECT_TRUE(ownerless);
  EXPECT_EQ(calls, 11);

  // A chain runs each part that is still there, in order.
  std::vector<int> order;
  auto first = std::make_unique<Token>();
  Action chain(first.get(), [&] { order.push_back(1); });
  chain += [&] { order.push_back(2); };
  chain();
  first.reset();
  // Only the part with an owner drops out, so the two runs give 1, 2 and then 2.
  chain();
  EXPECT_THAT(order, ElementsAre(1, 2, 2));
}

TEST_F(RefTest, AnOperationOfTheOwnerTakesTheArgumentsOrNone) {
  struct Owner final : Object {
    void Take(int value) { total += value; }
    void Bump() { ++total; }
    int total = 0;
  } owner;
  Callback<int>(&owner, &Owner::Take)(5);
  // An operation without parameters may be bound to a callback that has one, and the argument is
  // then dropped: 5 + 1 = 6.
  Callback<int>(&owner, &Owner::Bump)(5);
  EXPECT_EQ(owner.total, 6);
}

}  // namespace
}  // namespace toyshelf
