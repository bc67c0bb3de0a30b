#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "meta/coins/coin_animation_info.h"

namespace toyshelf {

/// One flying sprite of a reward: it springs out around the start, then flies along a curved path
/// to the end and reports its batch of coins there. It moves in its parent's space, so that its
/// offsets are in canvas units when it flies over the UI.
class CoinAnimation final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Places the sprite near the world point `position` under `parent` and springs it out.
  void Initialize(Vec3 position, Ref<SceneObject> parent,
                  const CoinAnimationInfo& coinAnimationInfo, int coinCount);
  /// Flies to the world point `endPosition`.
  void StartAnimation(Vec3 endPosition, Callback<int> onStartFly, Callback<int> onEndFly);

  int CoinsCount() const { return coinsCount; }
  bool IsMoving() const { return isMoveAvailable; }

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  /// A world point in the parent's space.
  Vec3 ToParent(Vec3 world) const;

  /// The range of the spring-out, of which x and y count.
  Vec3 minOffset;
  Vec3 maxOffset;
  /// The range of the random shift of the start, of which x and y count.
  Vec3 minPositionOffset;
  Vec3 maxPositionOffset;
  /// The length and curve of the grow-in.
  AnimationInfo scaleAnimationInfo;

  int coinsCount = 0;
  CoinAnimationInfo info;
  Action endMoveCallback;
  bool isMoveAvailable = false;
  float bezierTime = 0;
  float currentTime = 0;  ///< Seconds since the flight began.
  /// Start, middle and end, in the parent's space.
  std::vector<Vec3> points;
};

}  // namespace toyshelf
