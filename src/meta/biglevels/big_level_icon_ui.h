#pragma once

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Image;
class UiRect;

/// One icon of the big levels' strip: the big level's picture, a badge that tells of a lock or of
/// an affordable packet, and a size that grows while it is the shown one. Sizes in canvas units.
class BigLevelIconUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The lock badge, or the alert one.
  void ShowNotification(bool isLock);
  void HideNotification();
  /// Shows `icon` in place of the question mark; the coming-soon icon takes its own size.
  void SetIconSprite(const Sprite& icon, bool isComingSoonIcon);
  /// Grows to `mainIconScale` as the shown icon, else back to its own size.
  void SetIconState(bool isMainIcon);

  Ref<UiRect> MainRectTransform() const { return mainRectTransform; }
  bool IsNotificationShown() const;
  bool IsLockShown() const;

  Event<Ref<BigLevelIconUI>> OnIconPressed;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<BaseAnimation> showHideNotificationAnimation;
  Ref<Image> notificationImage;
  Sprite alertNotification;
  Sprite lockNotification;
  Ref<Button> button;
  Vec2 comingSoonIconSize;
  Vec2 comingSoonIconAnchorPosition;
  float mainIconScale = 1;
  AnimationInfo scaleMainIconAnimationInfo;
  Ref<UiRect> mainRectTransform;
  Ref<SceneObject> iconParentTransform;
  Ref<Image> questionImage;
  Ref<Image> iconImage;

  Vec2 startSize{0};
};

}  // namespace toyshelf
