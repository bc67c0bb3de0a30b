/*
 * Drives the home screen through the real window manager, raising by hand the events that the
 * level, the rank bar and the chest room send, then checks which animated children show and which
 * of the window's own events come back. The number of won levels is set before the window opens,
 * because it decides what is offered. Checks usually follow a run of a second, since showing and
 * hiding are animated. The second fixture opens the same window with a golden packet offer in its
 * info.
 */
#include "meta/home/menu_window.h"

#include <memory>
#include <vector>

#include "collection/collection/collection_manager.h"
#include "engine/host/store.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "level/level/level.h"
#include "level/model/object_part.h"
#include "meta/chests/chest_controller.h"
#include "meta/home/meta_test.h"
#include "meta/packets/gold_packet_ui.h"
#include "meta/packets/gold_packet_ui_helper.h"
#include "meta/ranks/rank_ui.h"
#include "shell/effects/effect_handler.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {
namespace {

// Counts what the window reports: starts, builds and, in order, the accept flag of each golden
// packet answer. The events are static members, so subscribing works before a window exists.
class MenuWindowTest : public MetaTest {
 protected:
  MenuWindowTest() {
    MenuWindow::OnStartOpenBoxButtonClicked.Subscribe(&listener, [this] { ++starts; });
    MenuWindow::OnBuildButtonClicked.Subscribe(&listener, [this] { ++builds; });
    MenuWindow::OnGoldenPacketButtonClicked.Subscribe(
        &listener, [this](bool isAccept) { golden.push_back(isAccept); });
  }

  /// The home screen as the level loop opens it, after `wonLevels` won levels.
  Ref<SceneObject> Open(int wonLevels, std::shared_ptr<BaseWindowInfo> info = nullptr) {
    ProgressManager::SetLastCompletedLevel(wonLevels);
    windows->ShowWindow(WindowType::MenuScreen, std::move(info));
    Run(1);
    return Window("MenuScreen");
  }
  // Reads the animation's state, not the object's active flag, so the path must name a child that
  // carries a BaseAnimation.
  bool IsShown(const Ref<SceneObject>& menu, const std::string& path) const {
    return menu->Find(path)->Get<BaseAnimation>()->IsShow();
  }
  // The tests count on this fixed point near the left edge hitting no button, so that the tap
  // falls through to the catcher under the windows.
  void TapScene() { TapAt({20, 500}); }

  int starts = 0;
  int builds = 0;
  std::vector<bool> golden;
};

TEST_F(MenuWindowTest, TheMenuButtonsComeFromTheSecondLevelOn) {
  // No won level means the player is on the first one, where the buttons stay away; one win means
  // the second, where they appear.
  for (const int wonLevels : {0, 1}) {
    const Ref<SceneObject> menu = Open(wonLevels);
    Level::OnNeedShowStartOpenBoxButton();
    Run(1);
    EXPECT_EQ(IsShown(menu, "Safe/Menu/Shop"), wonLevels > 0) << wonLevels;
    windows->Hide(WindowType::MenuScreen);
    Run(1);
  }
}

TEST_F(MenuWindowTest, ATapStartsOnlyWhileAHintShows) {
  const Ref<SceneObject> menu = Open(3);
  TapScene();
  // The sum covers both counters, since without a hint neither event may fire.
  EXPECT_EQ(starts + builds, 0);

  Level::OnNeedShowStartOpenBoxButton();
  Run(1);
  EXPECT_EQ(menu->Find("Hint/Pill/Text")->Get<Text>()->text, "点一下，开始吧");
  TapScene();
  Run(1);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(IsShown(menu, "Hint"));
  EXPECT_FALSE(IsShown(menu, "Safe/Menu/Shop"));

  Level::OnNeedShowBuildButton();
  Run(1);
  TapScene();
  Run(1);
  EXPECT_EQ(builds, 1);
  // Unlike the start hint, the build hint stays up after its tap. The start count still at 1 shows
  // that this tap went to the build event alone.
  EXPECT_TRUE(IsShown(menu, "Hint"));
  EXPECT_EQ(starts, 1);
}

TEST_F(MenuWindowTest, TheChestRoomHidesTheHomeScreenAndTheRoomsEndBringsTheSameOneBack) {
  const Ref<SceneObject> menu = Open(3);
  Level::OnNeedShowBuildButton();
  Run(1);
  ChestController::OnGoToChest();
  Run(1);
  // A Ref tests false once its object is destroyed, so this proves the window was only hidden and
  // can come back as the same object.
  EXPECT_TRUE(menu);
  EXPECT_FALSE(IsShown(menu, "Hint"));
  // A tap in the room builds nothing.
  TapScene();
  EXPECT_EQ(builds, 0);

  // What the level does as the room closes, then the room's own end.
  Level::OnNeedShowBuildButton();
  // The build hint was asked for while the window was still hidden, and it has to be up once the
  // window returns.
  windows->ShowHiddenWindow(WindowType::MenuScreen);
  Run(1);
  EXPECT_EQ(Window("MenuScreen"), menu);
  EXPECT_TRUE(IsShown(menu, "Hint"));
  TapScene();
  EXPECT_EQ(builds, 1);
}

TEST_F(MenuWindowTest, ATapInTheCollectionLeavesTheLevelBehindItAlone) {
  Open(3);
  Level::OnNeedShowStartOpenBoxButton();
  Run(1);
  *CollectionManager::IsActive = true;
  TapScene();
  Run(1);
  EXPECT_EQ(starts, 0);
  *CollectionManager::IsActive = false;
  // The hint was requested once, before the flag was set, so the flag alone decides: the same tap
  // does nothing while it is on and starts the level once it is off.
  TapScene();
  EXPECT_EQ(starts, 1);
}

TEST_F(MenuWindowTest, TheMenuButtonsKeepTheirStaggerHoweverOftenTheyShow) {
  const Ref<SceneObject> menu = Open(3);
  const Ref<BaseAnimation> figures = menu->Find("Safe/Menu/Figures")->Get<BaseAnimation>();
  for (int show = 0; show < 3; ++show) {
    Window("MenuScreen")->Get<MenuWindow>()->ShowMenuButtons();
    Run(1);
    // Three steps of 0.07 give 0.21 s on each pass. A delay that was added again at every show
    // would read 0.42 s on the second.
    EXPECT_FLOAT_EQ(figures->ShowDelay(), 3 * 0.07f);
    Window("MenuScreen")->Get<MenuWindow>()->HideMenuButtons();
    Run(1);
  }
}

TEST_F(MenuWindowTest, TheCollectionBadgeShowsUntilTheCollectionHasOpened) {
  // The unopened case has to come first, because the stored key stays set for the rest of the
  // test.
  for (const bool isOpened : {false, true}) {
    if (isOpened) Store::SetInt("CollectionOpened", 1);
    const Ref<SceneObject> menu = Open(3);
    Level::OnNeedShowStartOpenBoxButton();
    Run(1);
    EXPECT_EQ(menu->Find("Safe/Menu/Collection")->Get<MenuButton>()->IsNotificationShow(),
              !isOpened);
    // Figures stays locked in both passes, whatever the collection's stored flag says.
    EXPECT_TRUE(menu->Find("Safe/Menu/Figures")->Get<MenuButton>()->IsLocked());
    EXPECT_EQ(menu->Find("Safe/Menu/Figures/Face/Locked/Pill/Text")->Get<Text>()->text, "敬请期待");
    windows->Hide(WindowType::MenuScreen);
    Run(1);
  }
}

TEST_F(MenuWindowTest, TheBigLevelsBadgeNeedsAPacketCheaperThanTheBalance) {
  // The first big level's next packet costs 50; the second opens only at a later rank.
  const struct {
    int coins;
    bool isShown;
  } cases[] = {{50, false}, {51, true}};
  // The comparison is strict: 50 coins against a price of 50 show no badge, and one coin more
  // does.
  for (const auto& c : cases) {
    ProgressManager::SetCoinsCount(c.coins);
    const Ref<SceneObject> menu = Open(3);
    Level::OnNeedShowStartOpenBoxButton();
    Run(1);
    EXPECT_EQ(menu->Find("Safe/Menu/Epic")->Get<MenuButton>()->IsNotificationShow(), c.isShown)
        << c.coins;
    windows->Hide(WindowType::MenuScreen);
    Run(1);
  }
}

TEST_F(MenuWindowTest, TheBigLevelsAreOfferedAfterTheSecondLocation) {
  Open(2);
  // Raised directly in place of the rank bar's animation, with two levels won.
  RankUi::OnRankFilled();
  Run(1);
  EXPECT_TRUE(windows->IsWindowActive(WindowType::BigLevelPiarScreen));
}

// Opens the home screen after three won levels with the golden offer attached. The main camera
// spawned here does not belong to the offer, so it has to outlive it.
class GoldenOfferTest : public MenuWindowTest {
 protected:
  GoldenOfferTest() {
    Spawn("name: Camera\nCamera: {isMain: true}");
    auto info = std::make_shared<MenuWindowInfo>();
    info->isGoldenPacket = true;
    menu = Open(3, info);
    offer = menu->Find("GoldPacketOffer");
  }

  Ref<SceneObject> menu;
  Ref<SceneObject> offer;
};

TEST_F(GoldenOfferTest, TheBuildHintNeverShowsWhileTheGoldenPartWaits) {
  ASSERT_TRUE(offer);
  Level::OnNeedShowBuildButton();
  Run(1);
  EXPECT_FALSE(IsShown(menu, "Hint"));
  EXPECT_FALSE(IsShown(menu, "Safe/Progress"));
  TapScene();
  EXPECT_EQ(builds, 0);
}

TEST_F(GoldenOfferTest, OnlyAWatchedVideoAcceptsWhileDeclineEndsTheOfferAtOnce) {
  Tap(offer->Find("Watch"));
  // The scripted publisher holds the video until its result is given here. A failed one reports
  // nothing and leaves Watch usable; the second that follows also gives Decline time to unlock.
  publisher->EndVideo(AdResult::Failed);
  Run(1);
  EXPECT_TRUE(golden.empty());
  EXPECT_TRUE(offer->Find("Watch")->Get<Button>()->isInteractable);
  Tap(offer->Find("Decline"));
  EXPECT_EQ(golden, std::vector<bool>{false});
  // The offer object still answers after the decline, so a watched video adds true behind the
  // earlier false, and only then does Watch lock.
  Tap(offer->Find("Watch"));
  publisher->EndVideo(AdResult::Success);
  EXPECT_EQ(golden, (std::vector<bool>{false, true}));
  EXPECT_FALSE(offer->Find("Watch")->Get<Button>()->isInteractable);
}

TEST_F(GoldenOfferTest, TheDeclineWaitsForItsAnimationAndTheOfferTakesItsPacketAlong) {
  windows->Hide(WindowType::MenuScreen);
  Run(1);
  menu = Open(3, [] {
    auto info = std::make_shared<MenuWindowInfo>();
    info->isGoldenPacket = true;
    return info;
  }());
  offer = menu->Find("GoldPacketOffer");
  Step();
  // Open has already run for one second, so Decline is still locked just past that point and
  // usable about 1.5 s later.
  EXPECT_FALSE(offer->Find("Decline")->Get<Button>()->isInteractable);
  EXPECT_TRUE(Scenes::Find<GoldPacketUiHelper>());
  Run(1.5f);
  EXPECT_TRUE(offer->Find("Decline")->Get<Button>()->isInteractable);

  // Counted while the offer's packet still has its own camera. Destroying the offer must take the
  // helper and exactly that one camera with it.
  const int cameras = static_cast<int>(Scenes::FindAll<Camera>().size());
  Destroy(offer);
  Step();
  EXPECT_FALSE(Scenes::Find<GoldPacketUiHelper>());
  EXPECT_EQ(static_cast<int>(Scenes::FindAll<Camera>().size()), cameras - 1);
}

}  // namespace
}  // namespace toyshelf
