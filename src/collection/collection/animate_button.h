#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Image;
class Text;
class TextStyle;

/// One button that unlocks a location's animation, for coins, for a video or for nothing, as a
/// record of the screen that holds it. An unavailable button cannot be pressed and looks so.
struct AnimateButton {
  void Describe(Fields& fields);

  void Show();
  /// Animated, when shown.
  void Hide();
  void SetAvailable(bool isAvailable);

  Ref<toyshelf::Button> button;
  /// The price, on the paid one.
  Ref<Text> text;
  Ref<BaseAnimation> showHideAnimation;
  Ref<toyshelf::Image> image;
  Sprite availableSprite;
  Sprite unavailableSprite;
  /// The text whose outline greys out with the button; both styles or none.
  Ref<Text> textMeshForShadow;
  std::shared_ptr<TextStyle> disabledShadowMaterial;
  /// Taken from the text the first time it is needed.
  std::shared_ptr<TextStyle> normalShadowMaterial;
};

}  // namespace toyshelf
