/*
 * Swaps one image's sprite when the animator reports a clip event, so the picture follows the
 * timing set in the clip.
 */
#include "level/instruction/tutorial.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace toyshelf {

REGISTER_COMPONENT(Tutorial);

void Tutorial::Describe(Fields& fields) {
  fields("tipImage", tipImage)("dragSprite", dragSprite)("rotateImage", rotateImage);
  fields("animator", animator);
}

void Tutorial::OnCreate() {
  // A reference set in the template wins; the lookup on this object is the fallback, and without
  // either no event arrives.
  if (!animator) animator = object->Get<Animator>();
  if (animator) animator->OnClipEvent.Subscribe(this, &Tutorial::Animator_OnClipEvent);
}

void Tutorial::Animator_OnClipEvent(const std::string& name, int) {
  if (name == "DragEvent") DragEvent();
  if (name == "RotateEvent") RotateEvent();
}

void Tutorial::DragEvent() {
  if (tipImage) tipImage->sprite = dragSprite;
}

void Tutorial::RotateEvent() {
  if (tipImage) tipImage->sprite = rotateImage;
}

}  // namespace toyshelf
