/*
 * Maps named clip events from the object's animator to actions on numbered slots: other animators,
 * effects, or the return of all pieces to their places. Effect slots come from the described data,
 * while animator slots stay empty until FindAnimators has matched scene objects against the name
 * list. LocationChunk makes that call from ToggleAnimation and later switches the found animators
 * on and off together through AnimationEnabled.
 */
#include "level/location/big_level_effects_animation.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "shell/effects/effect_handler.h"

namespace toyshelf {

void BigLevelEffectsAnimation::Describe(Fields& fields) {
  fields("allEffects", allEffects)("animatorNames", animatorNames);
  fields("moveToNormalPositionAnimationInfo", moveToNormalPositionAnimationInfo);
  fields("locationChunk", locationChunk);
}

void BigLevelEffectsAnimation::OnCreate() {
  if (const Ref<Animator> animator = object->Get<Animator>()) {
    animator->OnClipEvent.Subscribe(this, &BigLevelEffectsAnimation::ClipEvent);
  }
}

// The clips name the operation and give the slot as the event's number.
void BigLevelEffectsAnimation::ClipEvent(const std::string& name, int number) {
  // A name that matches none of these is ignored, and this operation takes no slot, so its number
  // is unused.
  if (name == "SetOnStartPosition") SetOnStartPosition();
  if (name == "EnableAnimator") EnableAnimator(number);
  if (name == "DisableAnimator") DisableAnimator(number);
  if (name == "PlayEffect") PlayEffect(number);
  if (name == "StopEffect") StopEffect(number);
  if (name == "ClearEffect") ClearEffect(number);
}

void BigLevelEffectsAnimation::AnimationEnabled(bool isEnabled) {
  for (const Ref<Animator>& animator : animators) {
    // Slots whose object was not found are empty, and an animator already in the wanted state is
    // not set again.
    if (animator && animator->IsEnabled() != isEnabled) animator->SetEnabled(isEnabled);
  }
}

void BigLevelEffectsAnimation::FindAnimators(const std::vector<Ref<SceneObject>>& objects) {
  // With no names to match, one pass is enough; otherwise each call rebuilds the slots from the
  // given objects.
  if (hasFoundAnimators && animators.empty()) return;
  hasFoundAnimators = true;
  animators.assign(animatorNames.size(), {});
  for (const Ref<SceneObject>& candidate : objects) {
    if (!candidate) continue;
    const auto name = std::ranges::find(animatorNames, candidate->name);
    if (name == animatorNames.end()) continue;
    // The slot is the name's index, not the object's: with names {"Crane", "Train"}, an object
    // "Train" fills slot 1 wherever it stands in the list. Of two objects with one name, the later
    // wins.
    animators[static_cast<size_t>(name - animatorNames.begin())] = candidate->Get<Animator>();
  }
}

void BigLevelEffectsAnimation::SetOnStartPosition() {
  if (!locationChunk) locationChunk = object->Get<LocationChunk>();
  locationChunk->SetDetailsOnStartPosition(moveToNormalPositionAnimationInfo);
}

// Gives an empty reference for a number outside the slots, so a wrong number in a clip does
// nothing.
Ref<Animator> BigLevelEffectsAnimation::AnimatorAt(int index) const {
  if (index < 0 || index >= static_cast<int>(animators.size())) return {};
  return animators[static_cast<size_t>(index)];
}

Ref<EffectHandler> BigLevelEffectsAnimation::EffectAt(int index) const {
  if (index < 0 || index >= static_cast<int>(allEffects.size())) return {};
  return allEffects[static_cast<size_t>(index)];
}

void BigLevelEffectsAnimation::EnableAnimator(int index) {
  if (const Ref<Animator> animator = AnimatorAt(index)) {
    // The trigger is set last, after the rebind and the enabling.
    animator->Rebind();
    animator->SetEnabled(true);
    animator->SetTrigger(ANIMATION_TRIGGER_NAME);
  }
}

void BigLevelEffectsAnimation::DisableAnimator(int index) {
  if (const Ref<Animator> animator = AnimatorAt(index)) {
    animator->SetEnabled(false);
    // Drops a trigger still pending, so that it does not fire at the next enabling.
    animator->ResetTrigger(ANIMATION_TRIGGER_NAME);
  }
}

void BigLevelEffectsAnimation::PlayEffect(int index) {
  if (const Ref<EffectHandler> effect = EffectAt(index)) effect->PlayLoopingEffect(false);
}

void BigLevelEffectsAnimation::StopEffect(int index) {
  if (const Ref<EffectHandler> effect = EffectAt(index)) effect->StopEffect();
}

void BigLevelEffectsAnimation::ClearEffect(int index) {
  if (index == -1) {
    for (const Ref<EffectHandler>& effect : allEffects) {
      if (effect) effect->Clear();
    }
  } else if (const Ref<EffectHandler> effect = EffectAt(index)) {
    effect->Clear();
  }
}

REGISTER_COMPONENT(BigLevelEffectsAnimation);

}  // namespace toyshelf
