#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Image;
class Text;
class UiRect;

/// The panel of the big levels' screen on its last slot: more big levels are coming, and a bar
/// fills with the player's coins towards `neededCoinsCount`.
class BigLevelComingSoon final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();

 private:
  void OnDestroy() override;
  void KillAnimations();

  std::vector<Ref<BaseAnimation>> showHideAnimations;
  Ref<UiRect> updatedCoinsCountRectTransform;
  Ref<Text> coinProgressText;
  Ref<Image> fillingImage;
  int neededCoinsCount = 1;
};

}  // namespace toyshelf
