/*
 * Names each setting of a reward's flight for the Fields visitor, spelled like its member. A new
 * member has to be added here too before that visitor can see it.
 */
#include "meta/coins/coin_animation_info.h"

#include "engine/assets/fields.h"

namespace toyshelf {

void CoinAnimationInfo::Describe(Fields& fields) {
  fields("animationsCoinsCount", animationsCoinsCount);
  fields("minBezieOffset", minBezieOffset)("maxBezieOffset", maxBezieOffset);
  fields("moveAnimationInfo", moveAnimationInfo)("startMoveAnimationInfo", startMoveAnimationInfo);
  fields("delayAfterAnimation", delayAfterAnimation)("delayForStartFly", delayForStartFly);
  fields("delayBetweenCoins", delayBetweenCoins)("normalScale", normalScale);
  fields("cameraDepth", cameraDepth);
}

}  // namespace toyshelf
