/*
 * Checks who may switch touch input off and when it comes back, read from whether the event system
 * is enabled. Owners that disable input are listed once each, and input returns when the last of
 * them lets go or is destroyed. Keepers work the other way: while one is left, input stays on, yet
 * locks are still recorded and take hold once the last keeper is gone. Tokens held in an optional
 * let a test destroy an owner midway.
 */
#include "shell/input/touch_manager.h"

#include <optional>

#include "engine/ui/event_system.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchManagerTest : public AppTest {
 protected:
  TouchManagerTest() {
    // An event system has to be there for locks to count: without one the manager lists no owners,
    // as the last test shows.
    events = SceneObject::Create("EventSystem")->Add<EventSystem>();
    TouchManager::Instance();
  }

  bool IsInputOn() const { return events->IsEnabled(); }

  Ref<EventSystem> events;
  Token first;
  Token second;
};

TEST_F(TouchManagerTest, ReturnsInputWhenTheLastOwnerLetsGo) {
  TouchManager::DisableInput(first);
  TouchManager::DisableInput(second);
  // A repeated lock by one owner is not counted, so a single EnableInput(first) releases it.
  TouchManager::DisableInput(first);
  EXPECT_FALSE(IsInputOn());
  EXPECT_THAT(TouchManager::Owners(), ElementsAre(AnyRef(first), AnyRef(second)));

  TouchManager::EnableInput(first);
  EXPECT_FALSE(IsInputOn());
  const Token stranger;
  // Letting go without having locked changes nothing.
  TouchManager::EnableInput(stranger);
  EXPECT_FALSE(IsInputOn());
  TouchManager::EnableInput(second);
  EXPECT_TRUE(IsInputOn());
}

TEST_F(TouchManagerTest, ForcesInputOnAndKeepsTheOwners) {
  TouchManager::DisableInput(first);
  // Without an owner the call turns input on but releases nobody, so `first` is still listed.
  TouchManager::EnableInput();
  EXPECT_TRUE(IsInputOn());
  EXPECT_THAT(TouchManager::Owners(), ElementsAre(AnyRef(first)));
}

TEST_F(TouchManagerTest, KeepsInputOnThroughLocksTakenMeanwhile) {
  TouchManager::DisableInput(first);
  std::optional<Token> card(std::in_place);
  TouchManager::KeepInputOn(*card);
  TouchManager::KeepInputOn(second);
  EXPECT_TRUE(IsInputOn());
  TouchManager::DisableInput(first);
  TouchManager::EnableInput(first);
  // This leaves `first` holding a lock, which stays hidden until both keepers are gone.
  TouchManager::DisableInput(first);
  EXPECT_TRUE(IsInputOn());

  TouchManager::StopKeepingInputOn(second);
  EXPECT_TRUE(IsInputOn()) << "the card still keeps it on";
  card.reset();
  // The destroyed keeper is noticed by the next frame, and the lock held by `first` then switches
  // input off.
  Step();
  EXPECT_FALSE(IsInputOn());
  TouchManager::EnableInput(first);
  EXPECT_TRUE(IsInputOn());

  TouchManager::KeepInputOn(second);
  TouchManager::StopKeepingInputOn(second);
  EXPECT_TRUE(IsInputOn()) << "with no lock held, input stays on";
}

TEST_F(TouchManagerTest, ForgetsOwnersThatAreDestroyed) {
  const Ref<SceneObject> window = SceneObject::Create("Window");
  std::optional<Token> fade(std::in_place);
  TouchManager::DisableInput(window);
  TouchManager::DisableInput(*fade);
  TouchManager::DisableInput(first);

  Destroy(window);
  fade.reset();
  // A scene object and a plain token are both forgotten after a frame, while the living owner
  // keeps input off.
  Step();
  EXPECT_FALSE(IsInputOn());
  EXPECT_THAT(TouchManager::Owners(), ElementsAre(AnyRef(first)));

  TouchManager::EnableInput(first);
  EXPECT_TRUE(IsInputOn());
}

TEST_F(TouchManagerTest, ReturnsInputOnceTheLastOwnerIsDestroyed) {
  std::optional<Token> owner(std::in_place);
  TouchManager::DisableInput(*owner);
  owner.reset();
  Step();
  EXPECT_TRUE(IsInputOn());
  EXPECT_THAT(TouchManager::Owners(), IsEmpty());
}

TEST_F(TouchManagerTest, ANewManagerStartsUnlocked) {
  TouchManager::DisableInput(first);
  // The lock by `first` goes with the old manager, though `first` itself is still alive.
  DestroyImmediately(TouchManager::Instance()->object);
  TouchManager::Instance();
  EXPECT_TRUE(IsInputOn());
  EXPECT_THAT(TouchManager::Owners(), IsEmpty());
}

class TouchManagerWithoutEventsTest : public AppTest {};

TEST_F(TouchManagerWithoutEventsTest, DoesNothing) {
  TouchManager::DisableInput(listener);
  EXPECT_THAT(TouchManager::Owners(), IsEmpty());
  EXPECT_EQ(TouchManager::Instance()->object->name, "TouchManager(create automatics)");
}

}  // namespace
}  // namespace toyshelf
