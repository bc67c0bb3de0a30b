#pragma once

#include <string>

#include "engine/scene/component.h"

namespace toyshelf {

class Button;

/// What a rewarded button earns, which names its placement.
enum class AdsButtonType {
  None,
  AD_REWARDED_VIP_PACKET,
  AD_REWARDED_GET_KEYS,
  AD_REWARDED_ANIMATE_BIG_LEVEL,
  AD_REWARDED_ADD_COINS,
  AD_REWARDED_X3,
  AD_REWARDED_ADD_RANK,
};

/// Keeps a rewarded button out of sight until its video is ready, asking again every `checkDelay`
/// seconds, and wears the ad mark on it while the platform allows the mark. It checks only while it
/// is enabled.
class AdsImage final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The placement of a type; `None` keeps `current`.
  static std::string PlacementOf(AdsButtonType type, const std::string& current);

  const std::string& Place() const { return place; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// A video has closed: asks again at once.
  void VelnorController_OnRewardClose(bool isSuccess);
  void Check();
  void CheckLater();
  void SetButtonVisible(bool isVisible);
  Ref<Button> TheButton() const;

  AdsButtonType adsButtonType = AdsButtonType::None;
  Ref<SceneObject> adsImage;
  /// Shows while no video is ready.
  Ref<SceneObject> noAdsGroup;
  float checkDelay = 0.5f;
  /// Without one, the button of the parent.
  Ref<Button> btn;

  std::string place;
  bool isAdsAvailable = true;
  /// The id of the pending check.
  Token waitingId;
};

}  // namespace toyshelf
