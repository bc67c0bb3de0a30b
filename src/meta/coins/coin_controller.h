#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "meta/coins/coin_animation_info.h"

namespace toyshelf {

class Camera;
class CoinAnimation;

/// Flies rewards as sprites from a start point to an end point, a batch of the reward on each.
/// The sprites are its children while they fly. Several flies may run at once.
class CoinController final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Splits `reward` into the settings' number of sprites, each carrying `reward / count` and the
  /// last the rest, and flies them one after another; returns at once. Points are in the world.
  /// Without `newCoinAnimationInfo`, the controller's settings serve; without `isCoins`, the
  /// sprites are made from `newCoinAnimation`.
  void StartCoinAnimation(Vec3 startCoinPosition, Vec3 endCoinPosition, int reward,
                          CoinAnimationCallbacks coinAnimationCallbacks,
                          const CoinAnimationInfo* newCoinAnimationInfo,
                          Template<CoinAnimation> newCoinAnimation, bool isCoins);

 private:
  Routine Fly(Vec3 start, Vec3 end, int reward, CoinAnimationCallbacks callbacks,
              CoinAnimationInfo settings, Template<CoinAnimation> sprite);

  Template<CoinAnimation> animationCoinPrefab;
  CoinAnimationInfo coinAnimationInfo;
  Ref<Camera> renderCamera;
};

}  // namespace toyshelf
