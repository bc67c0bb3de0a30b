/*
 * Drives one strip icon: its picture, its badge and its size. The picture stays off until
 * SetIconSprite swaps it in for the question mark. The badge is one image with two sprites, so the
 * sprite it holds is also the record of which notice is up. Size changes run as tweens owned by
 * the component, which lets a new state or destruction cancel them.
 */
#include "meta/biglevels/big_level_icon_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(BigLevelIconUI);

void BigLevelIconUI::Describe(Fields& fields) {
  fields("showHideNotificationAnimation", showHideNotificationAnimation);
  fields("notificationImage", notificationImage);
  fields("alertNotification", alertNotification)("lockNotification", lockNotification);
  fields("button", button)("comingSoonIconSize", comingSoonIconSize);
  fields("comingSoonIconAnchorPosition", comingSoonIconAnchorPosition);
  fields("mainIconScale", mainIconScale)("scaleMainIconAnimationInfo", scaleMainIconAnimationInfo);
  fields("mainRectTransform", mainRectTransform)("iconParentTransform", iconParentTransform);
  fields("questionImage", questionImage)("iconImage", iconImage);
}

void BigLevelIconUI::OnCreate() {
  iconImage->SetEnabled(false);
  button->OnClick.Subscribe(this, [this] { OnIconPressed(this); });
}

void BigLevelIconUI::OnDestroy() { tween::Kill(this); }

void BigLevelIconUI::ShowNotification(bool isLock) {
  // Swapped even while the badge is up, so an alert turns into a lock without replaying the show
  // animation.
  notificationImage->sprite = isLock ? lockNotification : alertNotification;
  if (!showHideNotificationAnimation->IsShow()) showHideNotificationAnimation->Show(nullptr);
}

void BigLevelIconUI::HideNotification() { showHideNotificationAnimation->Hide(false); }

bool BigLevelIconUI::IsNotificationShown() const { return showHideNotificationAnimation->IsShow(); }

bool BigLevelIconUI::IsLockShown() const {
  // Hiding leaves the last sprite in place, so the sprite alone can't tell that a lock is showing.
  return IsNotificationShown() && notificationImage->sprite == lockNotification;
}

void BigLevelIconUI::SetIconSprite(const Sprite& icon, bool isComingSoonIcon) {
  questionImage->SetEnabled(false);
  iconImage->SetEnabled(true);
  iconImage->sprite = icon;
  if (!isComingSoonIcon) return;
  const Ref<UiRect> rect = iconImage->object->Get<UiRect>();
  rect->SetAnchoredPosition(comingSoonIconAnchorPosition);
  rect->SetSizeDelta(comingSoonIconSize);
}

void BigLevelIconUI::SetIconState(bool isMainIcon) {
  tween::Kill(this);
  const float scale = isMainIcon ? mainIconScale : 1;
  // Taken once, before the first resize; zero means not taken yet. With width 100 and scale 1.5
  // the targets are 150 and then 100 again, whereas rereading a grown rect would compound the
  // scale.
  if (startSize == Vec2(0)) startSize = mainRectTransform->SizeDelta();
  scaleMainIconAnimationInfo.Setup(
      tween::Scale(iconParentTransform, scale, scaleMainIconAnimationInfo.duration), this);
  scaleMainIconAnimationInfo.Setup(
      tween::Resize(mainRectTransform, startSize * scale, scaleMainIconAnimationInfo.duration),
      this);
}

}  // namespace toyshelf
