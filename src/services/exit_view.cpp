#include "services/exit_view.h"

#include "engine/core/time.h"
#include "engine/host/publisher.h"
#include "engine/host/store.h"
#include "engine/ui/button.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"
#include "shell/input/touch_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(ExitView);

void ExitView::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("exitBtn", exitBtn)("cancelBtn", cancelBtn)("closeBtn", closeBtn);
}

void ExitView::OnCreate() {
  if (!NeedToAddCoinIfExitWithoutClickClaim()) return;
  // Paid and forgotten in the same frame, so one commit of the store holds both or neither.
  ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + CoinNumIfExitWithoutClickClaim());
  SetNeedToAddCoinIfExitWithoutClickClaim(false);
}

void ExitView::OnStart() {
  exitBtn->OnClick.Subscribe(this, &ExitView::Exit);
  cancelBtn->OnClick.Subscribe(this, &ExitView::Close);
  closeBtn->OnClick.Subscribe(this, &ExitView::Close);
  PanelBase::Hide();
}

void ExitView::Show() {
  IsShowing = true;
  if (!isShowing) tmpTimeScale = Time::Scale();
  PanelBase::Show();
  ZavuAdsManager::ShowInterstitial(ZavuAdsManager::exit_game);
  // The player must be able to answer whatever had locked the input.
  TouchManager::KeepInputOn(this);
  ZavuPushItem::HideCurrentZavuPushItem();
}

void ExitView::Close() {
  IsShowing = false;
  Time::SetScale(tmpTimeScale);
  ZavuPushItem::ShowCurrentZavuPushItem();
  PanelBase::Hide();
  // Those who locked the input before the panel came up still hold the lock.
  TouchManager::StopKeepingInputOn(this);
}

void ExitView::Exit() {
  Close();
  Publisher::Current().Quit();
}

bool ExitView::NeedToClearSavedInfo() { return Store::GetInt(needToClearSavedInfo) == 1; }

void ExitView::SetNeedToClearSavedInfo(bool isNeeded) {
  Store::SetInt(needToClearSavedInfo, isNeeded ? 1 : 0);
}

bool ExitView::NeedToAddCoinIfExitWithoutClickClaim() {
  return Store::GetInt(needToAddCoinIfExitWithoutClickClaim) == 1;
}

void ExitView::SetNeedToAddCoinIfExitWithoutClickClaim(bool isNeeded) {
  Store::SetInt(needToAddCoinIfExitWithoutClickClaim, isNeeded ? 1 : 0);
  if (!isNeeded) SetCoinNumIfExitWithoutClickClaim(0);
}

int ExitView::CoinNumIfExitWithoutClickClaim() {
  return Store::GetInt(coinNumIfExitWithoutClickClaim);
}

void ExitView::SetCoinNumIfExitWithoutClickClaim(int coins) {
  Store::SetInt(coinNumIfExitWithoutClickClaim, coins);
}

}  // namespace toyshelf
