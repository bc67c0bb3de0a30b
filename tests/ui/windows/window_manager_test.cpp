/*
 * Drives the window manager through opening, hiding, reopening and disabling windows, and checks
 * what callers hear and when. Tests hand in an info whose callbacks append to one shared list, so
 * the order of events can be compared as text. Run lets show and hide animations play, and checks
 * placed before it pin down what must already hold within the call itself. Touch ownership is
 * watched too, since a window that keeps it after its show would leave the game without input.
 */
#include "ui/windows/window_manager.h"

#include <string>
#include <vector>

#include "engine/host/store.h"
#include "shell/input/touch_manager.h"
#include "ui/windows/base_window.h"
#include "ui/windows/window_test.h"

namespace toyshelf {
namespace {

class WindowManagerTest : public WindowTest {
 protected:
  /// An info that writes down what it hears, prefixed by `name`.
  std::shared_ptr<BaseWindowInfo> Info(const std::string& name) {
    // The name is captured by value because the callbacks run long after this function has
    // returned.
    auto info = std::make_shared<BaseWindowInfo>();
    info->onShowed = [this, name] { heard.push_back(name + " shown"); };
    info->onHided = [this, name](bool isDestroyed) {
      heard.push_back(name + (isDestroyed ? " destroyed" : " hidden"));
    };
    return info;
  }

  // Shared by the infos of a test and by its own callbacks, in the order they fire.
  std::vector<std::string> heard;
};

TEST_F(WindowManagerTest, TwoRequestsForOneTypeInAFrameOpenOneWindow) {
  manager->ShowWindow(WindowType::WinScreen, Info("first"));
  // The first window counts as open from the moment of the call, so this request is dropped and
  // its info never hears anything.
  manager->ShowWindow(WindowType::WinScreen, Info("second"));
  EXPECT_EQ(WindowCount(), 1);
  EXPECT_TRUE(manager->IsWindowActive(WindowType::WinScreen));
  // Touches are held while the window animates in and given back once it is shown.
  EXPECT_THAT(TouchManager::Owners(), testing::SizeIs(1));

  Run(0.35f);
  EXPECT_THAT(heard, testing::ElementsAre("first shown"));
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());
}

TEST_F(WindowManagerTest, UnknownEmptyAndMissingEntriesOpenNothing) {
  manager->ShowWindow(WindowType::ShopScreen, Info("shop"));
  manager->ShowWindow(WindowType::MenuScreen, Info("menu"));
  manager->ShowWindow(WindowType::ChestScreen, Info("chest"));
  Run(0.5f);
  EXPECT_EQ(WindowCount(), 0);
  // A request that opens nothing also leaves its info silent, so a caller cannot wait on it for an
  // answer.
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(WindowManagerTest, HidingATypeThatIsNotOpenCallsBackAtOnce) {
  bool isDone = false;
  manager->Hide(WindowType::WinScreen, [&] { isDone = true; });
  // No frame runs in between: with nothing to animate, the callback comes inside the Hide call.
  EXPECT_TRUE(isDone);
}

TEST_F(WindowManagerTest, AHideCallsBackInOrderOnceItsAnimationsEnd) {
  manager->ShowWindow(WindowType::WinScreen, Info("win"));
  Run(0.4f);
  BaseWindow::OnHided.Subscribe(&listener, [this] { heard.push_back("any hided"); });
  manager->Hide(WindowType::WinScreen, [this] { heard.push_back("caller"); });
  // The type stops counting as active as soon as the hide begins, though its window is still
  // animating out.
  EXPECT_FALSE(manager->IsWindowActive(WindowType::WinScreen));
  Run(0.1f);
  EXPECT_THAT(heard, testing::ElementsAre("win shown"));

  Run(0.15f);
  // The order is fixed: the caller's callback, then the event for any window, then the info's own.
  // The object itself goes a frame later, hence the Step before counting.
  EXPECT_THAT(heard, testing::ElementsAre("win shown", "caller", "any hided", "win destroyed"));
  Step();
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(WindowManagerTest, ATypeOpensAgainWhileItsLastWindowAnimatesOut) {
  manager->ShowWindow(WindowType::WinScreen, Info("old"));
  Run(0.4f);
  manager->Hide(WindowType::WinScreen);
  manager->ShowWindow(WindowType::WinScreen, Info("new"));
  // Both windows exist for a while: the old one animating out and the new one animating in.
  EXPECT_EQ(WindowCount(), 2);

  Run(0.4f);
  EXPECT_THAT(heard, testing::ElementsAre("old shown", "old destroyed", "new shown"));
  EXPECT_EQ(WindowCount(), 1);
  // The old window's end must not close the new one.
  EXPECT_TRUE(manager->IsWindowActive(WindowType::WinScreen));
  // Proves that the manager still knows the new window, because a third request is refused.
  manager->ShowWindow(WindowType::WinScreen, Info("third"));
  EXPECT_EQ(WindowCount(), 1);
}

TEST_F(WindowManagerTest, AWindowWithNothingToShowIsShownInTheSameCall) {
  manager->ShowWindow(WindowType::SettingsPopup, Info("settings"));
  // With no animation to wait for, the callback arrives before ShowWindow returns, and touches are
  // not left held.
  EXPECT_THAT(heard, testing::ElementsAre("settings shown"));
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());
}

TEST_F(WindowManagerTest, AHiddenWindowShowsAgainWithItsFirstInfo) {
  manager->ShowWindow(WindowType::WinScreen, Info("chest"));
  Run(0.4f);
  const Ref<BaseWindow> window = WindowAt(0)->Get<BaseWindow>();
  // The false keeps the window instead of destroying it, so the info hears "hidden" and the type
  // still counts as active.
  window->Hide({}, false);
  Run(0.3f);
  EXPECT_TRUE(window->IsHidden());
  EXPECT_TRUE(manager->IsWindowActive(WindowType::WinScreen));

  manager->ShowHiddenWindow(WindowType::WinScreen);
  Run(0.4f);
  EXPECT_THAT(heard, testing::ElementsAre("chest shown", "chest hidden", "chest shown"));
  EXPECT_FALSE(window->IsHidden());
  // The scale must be back at 1, or the window would return at the size its hide left it.
  EXPECT_NEAR(window->object->LocalScale().x, 1, 1e-4f);
}

TEST_F(WindowManagerTest, AHideCutsAShowShortWithoutItsCallback) {
  manager->ShowWindow(WindowType::WinScreen, Info("win"));
  Run(0.1f);
  manager->Hide(WindowType::WinScreen);
  Run(0.5f);
  // The info hears only the end. Touches taken by the unfinished show must be released all the
  // same.
  EXPECT_THAT(heard, testing::ElementsAre("win destroyed"));
  EXPECT_THAT(TouchManager::Owners(), testing::IsEmpty());
}

TEST_F(WindowManagerTest, HidingTheUiLeavesTheDeveloperWindowAndTheWindowsOwnGroups) {
  const auto alpha = [](const Ref<SceneObject>& window) {
    return UiSurroundings::Of(*window).alpha;
  };
  manager->ShowWindow(WindowType::WinScreen);
  // Switched on between two windows, so it has to reach the one already open as well as those
  // opened later. The developer window stays visible, or there would be no way to switch the UI
  // back on from it.
  manager->SetIsNeedDisableUi(true);
  manager->ShowWindow(WindowType::SettingsPopup);
  manager->ShowWindow(WindowType::DebugScreen);
  Step();
  EXPECT_EQ(alpha(WindowAt(0)), 0);
  EXPECT_EQ(alpha(WindowAt(1)), 0);
  EXPECT_EQ(alpha(WindowAt(2)), 1);

  manager->SetIsNeedDisableUi(false);
  Step();
  EXPECT_EQ(alpha(WindowAt(0)), 1);
  EXPECT_EQ(alpha(WindowAt(1)), 1);
  // The popup's authored group stays for its own fades.
  EXPECT_THAT(WindowAt(0)->GetAll<CanvasGroup>(), testing::SizeIs(1));
}

TEST_F(WindowManagerTest, RateUsOpensOnceInTheGamesLife) {
  std::vector<bool> answers;
  const Callback<bool> answer = [&](bool isShown) { answers.push_back(isShown); };
  manager->ShowRateUs(answer);
  EXPECT_TRUE(manager->IsWindowActive(WindowType::RateUs));
  manager->Hide(WindowType::RateUs);
  EXPECT_THAT(answers, testing::ElementsAre(true));
  // The flag goes into the store, and the second request is answered with false instead of opening
  // a window.
  EXPECT_EQ(Store::GetInt("is_rate_us_showed"), 1);

  Step();
  manager->ShowRateUs(answer);
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
  EXPECT_FALSE(manager->IsWindowActive(WindowType::RateUs));
}

}  // namespace
}  // namespace toyshelf
