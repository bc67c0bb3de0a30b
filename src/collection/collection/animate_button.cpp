/*
 * Keeps one animation button's look in step with its state: Show and Hide first ask the animation
 * whether it is already there, so a repeated call does nothing, and SetAvailable switches press,
 * sprite and text style together.
 */
#include "collection/collection/animate_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

void AnimateButton::Describe(Fields& fields) {
  fields("button", button)("text", text)("showHideAnimation", showHideAnimation);
  fields("image", image)("availableSprite", availableSprite)("unavailableSprite",
                                                             unavailableSprite);
  fields("textMeshForShadow", textMeshForShadow)("disabledShadowMaterial", disabledShadowMaterial);
  fields("normalShadowMaterial", normalShadowMaterial);
}

void AnimateButton::Show() {
  if (showHideAnimation && !showHideAnimation->IsShow()) showHideAnimation->Show(nullptr);
}

void AnimateButton::Hide() {
  if (showHideAnimation && showHideAnimation->IsShow()) showHideAnimation->Hide(false);
}

void AnimateButton::SetAvailable(bool isAvailable) {
  if (button) button->isInteractable = isAvailable;
  if (image) image->sprite = isAvailable ? availableSprite : unavailableSprite;
  if (!disabledShadowMaterial || !textMeshForShadow) return;
  // The normal style has to be taken before the next line replaces it; otherwise a first call with
  // false would lose it and the text could not turn back.
  if (!normalShadowMaterial) normalShadowMaterial = textMeshForShadow->style;
  textMeshForShadow->style = isAvailable ? normalShadowMaterial : disabledShadowMaterial;
}

}  // namespace toyshelf
