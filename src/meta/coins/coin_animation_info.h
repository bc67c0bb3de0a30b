#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

/// How a reward flies: into how many sprites it splits, how they spring out and fly, and the waits
/// between. Times are seconds; offsets are in the units of the space the sprites fly in.
struct CoinAnimationInfo {
  int animationsCoinsCount = 8;
  /// The range of the random shift of each path's middle point, per axis.
  Vec3 minBezieOffset;
  Vec3 maxBezieOffset;
  /// The length of one flight, and the curve from its elapsed share to the share of the path.
  AnimationInfo moveAnimationInfo;
  /// The length and ease of the spring-out.
  AnimationInfo startMoveAnimationInfo;
  /// From the last arrival to the end of the fly.
  float delayAfterAnimation = 0;
  /// From a sprite's spring-out to its flight.
  float delayForStartFly = 0.4f;
  float delayBetweenCoins = 0;
  /// The scale that a sprite grows to.
  float normalScale = 1;
  /// Given to the controller's render camera for the fly.
  int cameraDepth = 0;

  void Describe(Fields& fields);
};

/// What the starter of a fly hears of it. The counts are the coins that one sprite carries.
struct CoinAnimationCallbacks {
  /// A sprite was made.
  Callback<int> onInitialized;
  Callback<int> onStartFly;
  /// A sprite arrived.
  Callback<int> onEndFly;
  /// The whole fly is over.
  Action animationEnded;
};

}  // namespace toyshelf
