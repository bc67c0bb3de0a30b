#pragma once

#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Text;
class UiRect;

/// The coin counter at the top of the screen: it shows the balance, slides in and out, and bounces
/// as coins arrive. It hides by resting `xOffset` canvas units to the side of where it shows.
class CoinBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The icon's world position: screen pixels on a screen canvas.
  Vec3 CoinPosition() const;
  /// Where the icon is on the screen, in pixels from the bottom left, whatever the canvas's scale.
  Vec3 CoinScreenPosition() const;

  void Show();
  void Hide(bool isImmediately);
  /// Bounces the bar, from whatever scale a bounce left it at.
  void CoinCollected();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ProgressManager_OnCoinsCountChanged(int coins);

  Ref<Text> coinText;
  Ref<SceneObject> coinTransform;
  float endScale = 1.2f;
  AnimationInfo bounceAnimationInfo;
  AnimationInfo bounceHideAnimationInfo;
  AnimationInfo showAnimationInfo;
  Ref<UiRect> rectTransform;
  Ref<UiRect> coinRectTransform;
  float xOffset = 0;

  float beginXPosition = 0;
  /// The id of the bounce, so that it and the slide are stopped apart.
  Token coinCollectedId;
};

}  // namespace toyshelf
