/*
 * Wires the settings popup's buttons and swaps what surrounds it while it is open. Show puts the
 * current push item away and brings up the origin ads, and Hide reverses both, so each Show needs
 * its Hide.
 */
#include "meta/settings/settings_window.h"

#include "engine/host/publisher.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/zavu_ads_manager.h"
#include "services/zavu_push_item.h"

namespace toyshelf {

REGISTER_COMPONENT(SettingsWindow);

void SettingsWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("withDrawConsentObject", withDrawConsentObject);
  fields("withDrawConsentButton", withDrawConsentButton)("closeButton", closeButton);
  fields("privacyButton", privacyButton)("userButton", userButton);
  fields("versionText", versionText)("version", version);
}

void SettingsWindow::OnCreate() {
  if (withDrawConsentObject) withDrawConsentObject->SetActive(false);
  if (versionText) versionText->text = version;
  // Goes through this class's own Hide, so closing by the button also restores the push item.
  closeButton->OnClick.Subscribe(this, [this] { Hide(nullptr, true); });
  privacyButton->OnClick.Subscribe(this, [] { Publisher::Current().OpenPrivacyPolicy(); });
  userButton->OnClick.Subscribe(this, [] { Publisher::Current().OpenUserAgreement(); });
}

void SettingsWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  ZavuPushItem::HideCurrentZavuPushItem();
  // Showing needs the ads manager's instance and is skipped without one; the call in Hide is
  // static and needs no such check.
  if (const Ref<ZavuAdsManager> ads = ZavuAdsManager::Instance()) ads->ShowOriginAds();
}

void SettingsWindow::Hide(Action onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  ZavuPushItem::ShowCurrentZavuPushItem();
  ZavuAdsManager::HideOriginAds();
}

}  // namespace toyshelf
