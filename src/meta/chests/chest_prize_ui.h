#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "meta/chests/chest_prize_info.h"

namespace toyshelf {

class BaseAnimation;
class Image;
class Text;
class UiRect;

/// The pop-up over an opened chest: the packet it gave, or its coins, which then fly into the
/// coin bar while the count on the pop-up goes down; it hides when they have all left.
class ChestPrizeUi final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetUp(const ChestPrizeInfo& chestPrizeInfo);
  /// Shows it at that anchored position after its delay.
  void Show(float x, float y);
  void Hide();
  void MoveCoinsToBar();

  Ref<UiRect> PacketPrizeRectTransform() const { return packetPrizeRectTransform; }
  bool IsHidden() const { return isHidden; }
  /// The coins still shown on it.
  int ShownCoins() const { return shownCoins; }

  Event<> OnHided;

 private:
  void OnDestroy() override;

  Ref<SceneObject> packetPrizeGameObject;
  Ref<Image> packetPrizeImage;
  Ref<UiRect> packetPrizeRectTransform;
  Ref<Text> packetCountText;
  Ref<SceneObject> coinPrizeGameObject;
  Ref<SceneObject> coinTransform;
  Ref<Text> coinCountText;
  std::vector<Ref<BaseAnimation>> showHideAnimations;
  Ref<UiRect> rectTransform;
  float delayBeforeShow = 0;      ///< Seconds.
  float delayToStartCoinFly = 0;  ///< Seconds.
  Ref<SceneObject> regularEffectGameObject;
  Ref<SceneObject> bestEffectGameObject;

  ChestPrizeInfo currentChestPrizeInfo;
  int shownCoins = 0;
  bool isHidden = false;
};

}  // namespace toyshelf
