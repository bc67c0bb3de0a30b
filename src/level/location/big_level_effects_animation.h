#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Animator;
class EffectHandler;
class LocationChunk;

/// On a location's animator: drives the animators of the location's part models and its effects
/// during the idle animation, mostly from the events of its clips, which name these operations.
class BigLevelEffectsAnimation final : public Component {
 public:
  static constexpr const char* ANIMATION_TRIGGER_NAME = "Idle";

  void Describe(Fields& fields) override;

  void AnimationEnabled(bool isEnabled);
  /// Takes the animators of the objects whose names are in `animatorNames`, one slot a name.
  void FindAnimators(const std::vector<Ref<SceneObject>>& objects);
  void SetOnStartPosition();
  void EnableAnimator(int index);
  void DisableAnimator(int index);
  void PlayEffect(int index);
  void StopEffect(int index);
  /// -1 clears them all.
  void ClearEffect(int index);

  std::vector<Ref<EffectHandler>> allEffects;
  std::vector<std::string> animatorNames;
  AnimationInfo moveToNormalPositionAnimationInfo;
  Ref<LocationChunk> locationChunk;

 private:
  void OnCreate() override;
  void ClipEvent(const std::string& name, int number);
  Ref<Animator> AnimatorAt(int index) const;
  Ref<EffectHandler> EffectAt(int index) const;

  std::vector<Ref<Animator>> animators;
  bool hasFoundAnimators = false;
};

}  // namespace toyshelf
