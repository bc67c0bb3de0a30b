#pragma once

#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Animator;
class EffectHandler;

/// One chest of the chest room: it drops onto its place growing to full size, idles, and opens
/// with a burst, the best one when the prize it gives is the room's main prize.
class Chest final : public Component {
 public:
  static constexpr const char* ANIMATOR_OPEN_TRIGGER_NAME = "Open";
  static constexpr const char* ANIMATOR_IDLE_TRIGGER_NAME = "PlayIdle";

  void Describe(Fields& fields) override;

  /// Falls from `deltaY` units above its place after `delay` seconds more than authored.
  void FallAnimation(float deltaY, float delay);
  void Open(bool isMainPrizeInside);

  bool IsOpen() const { return isOpen; }
  /// Seconds the fall lasts.
  float FallTime() const { return fallAnimationInfo.duration; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  /// The closed chest, which shrinks away as it opens.
  Ref<SceneObject> chestObject;
  AnimationInfo fallAnimationInfo;
  AnimationInfo scaleOnFallAnimationInfo;
  AnimationInfo hideAnimationInfo;
  AnimationInfo underPlaneShowAnimationInfo;
  Ref<Animator> animator;
  /// The key in the lock, shown once open.
  Ref<SceneObject> keyGameObject;
  Ref<EffectHandler> idleEffectHandler;
  Ref<EffectHandler> openEffectHandler;
  Ref<EffectHandler> openBestEffectHandler;
  float delayToPlayOpenEffect = 0;  ///< Seconds.
  /// The open chest's inside, which grows as the closed one shrinks.
  Ref<SceneObject> underPlaneTransform;

  bool isOpen = false;
};

}  // namespace toyshelf
