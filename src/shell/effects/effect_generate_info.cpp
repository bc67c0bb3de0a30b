/*
 * Copies an effect template and starts the copy, at once or after a wait. The creating methods all
 * go through CreateEffect, and those that also play pass the result to Start. The copy is returned
 * straight away even when its start is delayed, so a caller may hold one that is not playing yet.
 */
#include "shell/effects/effect_generate_info.h"

#include "engine/tween/tween.h"
#include "shell/effects/effect_handler.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

Ref<EffectHandler> EffectGenerateInfo::CreateAndPlayEffect(std::optional<Vec3> position) {
  return isLoop ? CreateAndPlayLoopingEffect(loopAll, position)
                : CreateAndPlayEffectNonLooping(position);
}

Ref<EffectHandler> EffectGenerateInfo::CreateEffect(std::optional<Vec3> position) {
  // A parent that was never set is allowed; only one that was set and has since been destroyed
  // prevents the copy.
  if (!effect || parent.IsGone()) return {};
  const Ref<EffectHandler> handler = Instantiate(effect, parent);
  if (handler && position) handler->object->SetPosition(*position);
  return handler;
}

Ref<EffectHandler> EffectGenerateInfo::CreateAndPlayLoopingEffect(bool isAllLoop,
                                                                  std::optional<Vec3> position) {
  const Ref<EffectHandler> handler = CreateEffect(position);
  Start(
      handler, [](EffectHandler& played, bool all) { played.PlayLoopingEffect(all); }, isAllLoop);
  return handler;
}

Ref<EffectHandler> EffectGenerateInfo::CreateAndPlayEffectNonLooping(std::optional<Vec3> position) {
  const Ref<EffectHandler> handler = CreateEffect(position);
  Start(
      handler, [](EffectHandler& played, bool) { played.PlayEffect(); }, false);
  return handler;
}

// `play` is a plain function pointer, so the lambdas given to it capture nothing and the loop flag
// travels beside it. One-shot play ignores the flag.
void EffectGenerateInfo::Start(const Ref<EffectHandler>& handler,
                               void (*play)(EffectHandler&, bool), bool isAllLoop) {
  if (!handler) return;
  // A template saved while it played would otherwise start with particles in the air.
  handler->Clear();
  // The clearing above is not delayed, so the copy stands empty during the wait.
  if (Extensions::Approximately(delay, 0)) return play(*handler, isAllLoop);
  Sequence(delayId).AppendInterval(delay).AppendCallback(
      {handler, [handler, play, isAllLoop] { play(*handler, isAllLoop); }});
}

}  // namespace toyshelf
