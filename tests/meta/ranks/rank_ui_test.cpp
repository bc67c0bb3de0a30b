#include "meta/ranks/rank_ui.h"

#include <memory>

#include "engine/host/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level/level.h"
#include "level/model/object_part.h"
#include "meta/home/meta_test.h"
#include "meta/ranks/rank_manager.h"
#include "shell/input/touch_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {
namespace {

/// The rank bar on the home screen, played as the level does after a location.
class RankUiTest : public MetaTest {
 protected:
  RankUiTest() { Listen(); }

  void Listen() {
    RankUi::OnRankFilled.Subscribe(&listener, [this] { ++filled; });
    RankUi::OnRankUp.Subscribe(&listener, [this] { ++rankUps; });
  }

  /// After `wonLevels` levels, at `progress` on the rank `index`.
  void Play(int wonLevels, int index, int progress) {
    ProgressManager::SetLastCompletedLevel(wonLevels);
    RankManager::SetRankIndex(index);
    RankManager::SetRankProgress(progress);
    windows->ShowWindow(WindowType::MenuScreen);
    Run(1);
    menu = Window("MenuScreen");
    RankManager::Instance()->AddRank(-1);
    Level::OnLevelStateChanged(LevelState::RankAnimation);
  }
  bool IsShown(const std::string& path) const {
    return menu->Find("Rank/" + path)->Get<BaseAnimation>()->IsShow();
  }
  std::string Percent() const {
    return menu->Find("Rank/Bar/Scaler/Track/Label")->Get<Text>()->text;
  }
  float Fill() const { return menu->Find("Rank/Bar/Scaler/Track/Fill")->Get<Image>()->fillAmount; }
  void Close() {
    windows->Hide(WindowType::MenuScreen);
    Run(1);
  }

  Ref<SceneObject> menu;
  int filled = 0;
  int rankUps = 0;
};

TEST_F(RankUiTest, TheVideoIsOfferedOncePerLevelFromTheSecondLevelOn) {
  struct Case {
    int wonLevels;
    bool isOffered;
  };
  // Level 1 never; level 3 once, and not again on level 3; level 4 again.
  for (const Case each : {Case{1, false}, Case{3, true}, Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(each.wonLevels);
    Play(each.wonLevels, 0, 0);
    Run(4);
    EXPECT_EQ(IsShown("Buttons/Video"), each.isOffered);
    EXPECT_EQ(IsShown("Buttons/Continue"), !each.isOffered);
    EXPECT_EQ(filled, 0);
    Tap(menu->Find(each.isOffered ? "Rank/Buttons/NoThanks" : "Rank/Buttons/Continue"));
    Run(1);
    EXPECT_EQ(filled, 1);
    filled = 0;
    Close();
  }
}

TEST_F(RankUiTest, AWatchedVideoAddsThirtyAndThenOffersOnlyContinue) {
  Play(3, 0, 0);
  Run(3);
  EXPECT_EQ(Percent(), "25%");
  Tap(menu->Find("Rank/Buttons/Video"));
  publisher->EndVideo(AdResult::Success);
  Run(3);
  EXPECT_EQ(Percent(), "55%");
  EXPECT_EQ(RankManager::RankProgress(), 55);
  EXPECT_EQ(RankManager::WatchedAdsCountOnRank(), 1);
  EXPECT_FALSE(IsShown("Buttons/Video"));
  EXPECT_TRUE(IsShown("Buttons/Continue"));
}

TEST_F(RankUiTest, ARankUpFillsToTheTopEmptiesAndFillsTheRestWithoutAnOffer) {
  Play(3, 0, 90);
  // Once the panel is in, the home screen ignores taps from the start of the fill until continue.
  Run(0.6f);
  EXPECT_TRUE(menu->Find("Rank")->Get<RankUi>()->IsInFillingAnimation());
  EXPECT_FALSE(TouchManager::Owners().empty());
  Run(4);
  EXPECT_EQ(rankUps, 1);
  EXPECT_EQ(Percent(), "15%");
  EXPECT_EQ(menu->Find("Rank/Bar/Scaler/Name")->Get<Text>()->text, "拼搭学徒");
  EXPECT_EQ(RankManager::RankProgress(), 0);
  EXPECT_FALSE(IsShown("Buttons/Video"));
  EXPECT_TRUE(IsShown("Buttons/Continue"));
  EXPECT_TRUE(TouchManager::Owners().empty());
}

TEST_F(RankUiTest, AFullLastRankShowsFullAndGoesOnAtOnce) {
  // The step that reaches the top fills past it and then reads as the last rank.
  Play(3, 2, 70);
  Run(3);
  EXPECT_EQ(Percent(), "已达最高等级");
  EXPECT_EQ(filled, 0);
  Close();
  Play(4, 2, 120);
  Run(1);
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(Fill(), 1);
  EXPECT_EQ(Percent(), "已达最高等级");
  EXPECT_FALSE(menu->Find("Rank")->Get<RankUi>()->IsInFillingAnimation());
}

}  // namespace
}  // namespace toyshelf
