/*
 * Splits a reward into batches and flies each on its own sprite, reporting when a batch leaves and
 * when it lands. StartCoinAnimation picks the settings and the sprite, then Fly runs as a routine
 * that makes the sprites one by one. Each sprite sets off from a delayed call and reports its
 * batch on arrival. Touch input is off only while the sprites are being made, not until the last
 * one lands.
 */
#include "meta/coins/coin_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "meta/coins/coin_animation.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/input/touch_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(CoinController);

void CoinController::Describe(Fields& fields) {
  fields("animationCoinPrefab", animationCoinPrefab)("coinAnimationInfo", coinAnimationInfo);
  fields("renderCamera", renderCamera);
}

void CoinController::StartCoinAnimation(Vec3 startCoinPosition, Vec3 endCoinPosition, int reward,
                                        CoinAnimationCallbacks coinAnimationCallbacks,
                                        const CoinAnimationInfo* newCoinAnimationInfo,
                                        Template<CoinAnimation> newCoinAnimation, bool isCoins) {
  // Fly takes the settings by value, so the caller's pointer need not outlive this call.
  StartRoutine(Fly(startCoinPosition, endCoinPosition, reward, std::move(coinAnimationCallbacks),
                   newCoinAnimationInfo ? *newCoinAnimationInfo : coinAnimationInfo,
                   isCoins ? animationCoinPrefab : newCoinAnimation));
}

Routine CoinController::Fly(Vec3 start, Vec3 end, int reward, CoinAnimationCallbacks callbacks,
                            CoinAnimationInfo settings, Template<CoinAnimation> sprite) {
  if (renderCamera) renderCamera->depth = settings.cameraDepth;
  // However it is set up, a fly pays all of its reward: with no sprite to carry it, at once.
  if (!sprite) {
    LogError("a coin fly has no sprite to show");
    callbacks.onEndFly(reward);
    callbacks.animationEnded();
    co_return;
  }
  // At least one sprite, so that a count of zero neither divides by zero nor drops the reward.
  const int count = std::max(1, settings.animationsCoinsCount);
  int step = reward / count;
  int given = 0;
  TouchManager::DisableInput(this);
  for (int i = 0; i < count; ++i) {
    const bool isLast = i == count - 1;
    // The last batch takes what the division lost: 10 coins on 4 sprites go as 2, 2, 2 and 4, and
    // 3 coins on 5 go as 0, 0, 0, 0 and 3.
    if (isLast) {
      step = reward - given;
    } else {
      given += step;
    }
    const Ref<CoinAnimation> coin = Instantiate(sprite, object);
    coin->Initialize(start, object, settings, step);
    callbacks.onInitialized(step);

    const Callback<int> arrived{
        this, [this, callbacks, settings, coin, isLast](int batch) {
          callbacks.onEndFly(batch);
          if (isLast) {
            tween::After(settings.delayAfterAnimation, callbacks.animationEnded).SetId(this);
          }
          Destroy(coin->object);
        }};
    tween::After(settings.delayForStartFly, this, [coin, end, callbacks, arrived] {
      // The sprite may have been destroyed during the delay.
      if (!coin) return;
      // Sprites that start close together share one sound instead of stacking it.
      if (const Ref<AudioMrg> audio = AudioMrg::Instance();
          audio && !audio->IsPlaying(AudioClipPath::get_coin)) {
        audio->PlaySound(AudioClipPath::get_coin);
      }
      coin->StartAnimation(end, callbacks.onStartFly, arrived);
    });
    if (!isLast) co_await Seconds(settings.delayBetweenCoins);
  }
  TouchManager::EnableInput(this);
}

}  // namespace toyshelf
