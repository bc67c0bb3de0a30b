/*
 * Plays the same rewarded video twice, first as an ordinary success and then with the flag that
 * reports a repeat, and checks that only the repeat opens the view and pays.
 */
#include "meta/coins/add_coin_view.h"

#include "meta/home/meta_test.h"
#include "services/zavu_ads_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

using AddCoinViewTest = MetaTest;

TEST_F(AddCoinViewTest, AVideoPlayedAgainPaysTwentyAndSaysSoUntilClosed) {
  const Ref<AddCoinView> view =
      Spawn("use: ui/add_coin_view", ui->Find("Safe"))->Get<AddCoinView>();
  Step();
  ASSERT_EQ(AddCoinView::Instance(), view);
  EXPECT_FALSE(AddCoinView::IsShowing());
  ProgressManager::SetCoinsCount(0);
  // The reward callback does nothing, so coins that arrive below can come only from the view
  // itself.
  ZavuAdsManager::ShowRewarded("shop_mfzs", [](bool) {});
  publisher->EndVideo(AdResult::Success);
  Run(3);
  EXPECT_FALSE(AddCoinView::IsShowing());
  EXPECT_EQ(ProgressManager::CoinsCount(), 0);

  ZavuAdsManager::ShowRewarded("shop_mfzs", [](bool) {});
  publisher->EndVideo(AdResult::Success, true);
  EXPECT_TRUE(AddCoinView::IsShowing());
  Run(3);
  EXPECT_EQ(ProgressManager::CoinsCount(), 20);
  Tap(view->object->Find("Window/Ok"));
  EXPECT_FALSE(AddCoinView::IsShowing());
}

}  // namespace
}  // namespace toyshelf
