#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Image;
class Text;
class UiRect;

/// The bar of series icons across the top of the minifigure window: it slides so that the current
/// series' icon stands in the middle, and a press on an icon asks for that series.
class MinifigureProgressBar final : public Component {
 public:
  static constexpr const char* SERIES_TEXT_KEY = "minifigure_series";

  void Describe(Fields& fields) override;

  /// Centres the icon of that index (0-based), sliding or at once.
  void SetProgressBarToIcon(int iconIndex, bool isImmediate);
  int CurrentIconIndex() const { return currentMinifigureIconIndex; }

  /// With the index of the icon pressed.
  Event<int> OnIconClicked;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void SetIconActive(int iconIndex, bool isActive);

  AnimationInfo moveProgressBarAnimationInfo;
  Ref<UiRect> progressBarTransform;
  std::vector<Ref<Button>> minifigureIcons;
  std::vector<Ref<BaseAnimation>> minifigureSeriesAnimations;
  std::vector<Ref<Image>> minifigureIconsImages;
  std::vector<Ref<Text>> seriesTexts;
  /// The lock over an icon whose series the player's rank has not opened.
  std::vector<Ref<SceneObject>> notifications;

  int currentMinifigureIconIndex = -1;
  Token moveProgressBarObjectId;
};

}  // namespace toyshelf
