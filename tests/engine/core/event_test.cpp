/*
 * Checks the order in which an event calls its handlers and what happens when the handlers or
 * their subscribers change, disappear or fault. Handlers append to one shared list, so each
 * expected list shows both who ran and when.
 */
#include "engine/core/event.h"

#include <memory>
#include <vector>

#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

class EventTest : public AppTest {
 protected:
  Event<int> event;
  std::vector<int> heard;
};

TEST_F(EventTest, HandlersRunInOrderOfSubscription) {
  Token first;
  Token second;
  // The second token subscribes first, so its 20 comes first: neither the order of the tokens nor
  // their age counts.
  event.Subscribe(&second, [&](int value) { heard.push_back(value * 10); });
  event.Subscribe(&first, [&] { heard.push_back(1); });
  event(2);
  EXPECT_THAT(heard, ElementsAre(20, 1));
}

TEST_F(EventTest, RunsOverASnapshotAndMayReenter) {
  auto later = std::make_unique<Token>();
  Token added;
  event.Subscribe(&listener, [&](int depth) {
    heard.push_back(depth);
    // Only the raise with 0 goes in here, which keeps the nested raise from recursing without end.
    if (depth == 0) {
      later.reset();
      event.Subscribe(&added, [&](int) { heard.push_back(100); });
      event(1);
    }
  });
  event.Subscribe(later.get(), [&](int) { heard.push_back(-1); });
  event(0);
  // The inner raise saw the handler added before it; the outer one did not, and neither ran the
  // handler whose subscriber went during the raise.
  EXPECT_THAT(heard, ElementsAre(0, 1, 100));
  heard.clear();
  event(5);
  EXPECT_THAT(heard, ElementsAre(5, 100));
}

TEST_F(EventTest, ASubscriptionEndsWithItsSubscriber) {
  const Ref<SceneObject> object = SceneObject::Create("Subscriber");
  event.Subscribe(object, [&](int value) { heard.push_back(value); });
  event.Subscribe(&listener, [&](int value) { heard.push_back(-value); });
  event(1);
  Destroy(object);
  // The object's subscription is gone after this step, so raising 2 adds only the -2 of the other
  // subscriber.
  Step();
  event(2);
  event.Unsubscribe(listener);
  event(3);
  EXPECT_THAT(heard, ElementsAre(1, -1, -2));
}

TEST_F(EventTest, AFaultInAHandlerLeavesTheOthers) {
  const Ref<SceneObject> gone = SceneObject::Create("Gone");
  DestroyImmediately(gone);
  // Both handlers belong to the same subscriber, so a fault ends just the one call and neither the
  // raise nor the subscription of its neighbour.
  event.Subscribe(&listener, [&](int) { gone->name = "x"; });
  event.Subscribe(&listener, [&](int value) { heard.push_back(value); });
  event(7);
  EXPECT_THAT(heard, ElementsAre(7));
  EXPECT_EQ(Faults::Take().size(), 1u);
}

}  // namespace
}  // namespace toyshelf
