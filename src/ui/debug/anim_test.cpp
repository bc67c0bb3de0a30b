/*
 * Plays a show animation at start, and separately smooths the frame time.
 */
#include "ui/debug/anim_test.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(AnimTest);
REGISTER_COMPONENT(FPSDisplay);

void AnimTest::OnStart() {
  if (const Ref<BaseAnimation> animation = object->Get<BaseAnimation>()) animation->Show(nullptr);
}

// Each frame closes a tenth of the gap, so from 0 steady frames of 0.02 seconds give 0.002, then
// 0.0038. Unscaled time keeps slow motion out of the figure.
void FPSDisplay::OnUpdate() { deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f; }

}  // namespace toyshelf
