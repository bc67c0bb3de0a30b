/*
 * Takes one box through its life with tweens and two routines: it waits at hidePositionZ, slides
 * into a row slot, counts pieces, slides away, returns to a grid cell and at last destroys its own
 * object. Setup must come before the moves and the counting, because the preview, the count and
 * the test for a full box read the group. The piece list is shared through a pointer, so a piece
 * its owner removes is gone from this box too. isShown is set when a move starts and isHidded is
 * cleared when it ends; in between the box is claimed but has not arrived.
 */
#include "mechanics/sorting/box_for_parts.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "level/model/object_part.h"
#include "mechanics/drawing/string_3d.h"

namespace toyshelf {

REGISTER_COMPONENT(BoxForParts);

namespace {

/// The share of the count's bounce after which it shows the new number.
constexpr float kTextChangeMoment = 0.4f;

}  // namespace

void BoxForParts::Describe(Fields& fields) {
  fields("previewTransform", previewTransform)("bubbleTransform", bubbleTransform);
  fields("previewObjectScale", previewObjectScale)("progressText", progressText);
  fields("showAnimationInfo", showAnimationInfo);
  fields("moveToCenterAnimationInfo", moveToCenterAnimationInfo);
  fields("hideAfterSortingAnimationInfo", hideAfterSortingAnimationInfo);
  fields("hideAfterCompleteAnimationInfo", hideAfterCompleteAnimationInfo);
  fields("wrongAnimationInfo", wrongAnimationInfo);
  fields("showInfoBubbleAnimationInfo", showInfoBubbleAnimationInfo);
  fields("numbersScaleAnimationInfo", numbersScaleAnimationInfo);
  fields("hidePositionZ", hidePositionZ)("width", width);
  fields("checkObjectPartCollider", checkObjectPartCollider);
  fields("defaultEulerAnglesInObjectPreview", defaultEulerAnglesInObjectPreview);
  fields("orangeBubbleGameObject", orangeBubbleGameObject)("orangeShadowColor", orangeShadowColor);
  fields("blueBubbleGameObject", blueBubbleGameObject)("blueShadowColor", blueShadowColor);
}

void BoxForParts::OnCreate() {
  object->SetLocalPosition({0, 0, hidePositionZ});
  // Kept as the scale at rest, to which PlayWrongAnimation returns before each new shake.
  normalScale = object->LocalScale();
}

void BoxForParts::OnDestroy() {
  tween::Kill(this);
  tween::Kill(hideAfterSortingObjectId);
  tween::Kill(showBubbleObjectId);
}

Ref<ObjectPart> BoxForParts::NeededObjectPart() const {
  if (!objectPartByCount.objectParts || objectPartByCount.objectParts->empty()) return {};
  return objectPartByCount.objectParts->front();
}

bool BoxForParts::IsObjectPertain(const Ref<ObjectPart>& part) const {
  return objectPartByCount.objectParts && std::ranges::find(*objectPartByCount.objectParts, part) !=
                                              objectPartByCount.objectParts->end();
}

void BoxForParts::Setup(ObjectPartByCounts group, bool isNeedBlueInfoBubble) {
  objectPartByCount = group;
  if (orangeBubbleGameObject) orangeBubbleGameObject->SetActive(!isNeedBlueInfoBubble);
  if (blueBubbleGameObject) blueBubbleGameObject->SetActive(isNeedBlueInfoBubble);
  // The colour has to be chosen before WriteProgress, which builds the text's material from it.
  textColor = isNeedBlueInfoBubble ? blueShadowColor : orangeShadowColor;
  WriteProgress(sortedPartCount);
  CreatePreview();
}

void BoxForParts::WriteProgress(int count) {
  const size_t size = objectPartByCount.objectParts ? objectPartByCount.objectParts->size() : 0;
  progressTextValue = std::to_string(count) + "/" + std::to_string(size);
  if (!progressText) return;
  // The count is drawn in the bubble's shadow colour, so that it reads on the light bubble.
  std::shared_ptr<Material> material = std::make_shared<Material>();
  material->shading = Shading::Unlit;
  material->color = textColor;
  progressText->SetString(progressTextValue, material);
}

void BoxForParts::CreatePreview() {
  const Ref<ObjectPart> first = NeededObjectPart();
  if (!first || !previewTransform) return;
  previewObjectPart = Instantiate(first, previewTransform);
  previewObjectPart->DisableRigidbody(true);
  // startScale dates from before the controller rescaled the pieces for sorting, so the preview's
  // size does not depend on the sorting scale.
  previewObjectPart->object->SetLocalScale(previewObjectScale * objectPartByCount.startScale);
  previewObjectPart->object->SetEulerAngles(defaultEulerAnglesInObjectPreview);
  previewObjectPart->object->SetLocalPosition(Vec3(0));
  // The controller switches the group's pieces off before it calls Setup, so the copy is switched
  // on explicitly.
  previewObjectPart->object->SetActive(true);
  previewObjectPart->SetPattern(true);
  previewObjectPart->object->SetLocalPosition(previewObjectPart->object->LocalPosition() / 2.0f);
  previewTransform->SetLocalEulerAngles({90, 0, 0});
}

void BoxForParts::MoveToSort(int slot, Vec3 endPosition) {
  // Set at once, so that the controller's search for a waiting box does not give this one a second
  // slot while it is still sliding.
  isShown = true;
  if (bubbleTransform) {
    // The scale has to be saved before the bubble is shrunk to zero, as ShowInfoBubble grows it
    // back to this value.
    bubbleScale = bubbleTransform->LocalScale();
    bubbleTransform->SetLocalScale(Vec3(0));
  }
  index = slot;
  Vec3 local = object->LocalPosition();
  // The x coordinate jumps to the slot immediately, which leaves only y and z for the tween to
  // cover.
  local.x = endPosition.x;
  object->SetLocalPosition(local);
  showAnimationInfo.Setup(tween::LocalMove(object, endPosition, showAnimationInfo.duration), this)
      .OnComplete({this, [this] {
                     ShowInfoBubble();
                     isHidded = false;
                   }});
}

void BoxForParts::ShowInfoBubble() {
  if (!bubbleTransform) return;
  showInfoBubbleAnimationInfo.Setup(
      tween::Scale(bubbleTransform, bubbleScale, showInfoBubbleAnimationInfo.duration),
      showBubbleObjectId);
}

void BoxForParts::AddNewObject() {
  ++sortedPartCount;
  StopRoutine(countRoutine);
  countRoutine = StartRoutine(CountBounce(sortedPartCount));
  const size_t size = objectPartByCount.objectParts ? objectPartByCount.objectParts->size() : 0;
  if (sortedPartCount == static_cast<int>(size)) {
    // Set before the event, so that a listener of OnComplete already finds the box full.
    isAllSorted = true;
    OnComplete();
    HideAfterSorting();
  }
}

// Scales the text along the curve and changes the number partway. With a duration of 0.5 the new
// number appears on the first frame past 0.2 seconds.
Routine BoxForParts::CountBounce(int count) {
  const float duration = numbersScaleAnimationInfo.duration;
  const Ref<SceneObject> text = progressText ? progressText->object : Ref<SceneObject>();
  const Vec3 start = text ? text->LocalScale() : Vec3(1);
  bool isWritten = false;
  for (float t = 0; t < duration; t += Time::Delta()) {
    if (!isWritten && t / duration > kTextChangeMoment) {
      WriteProgress(count);
      isWritten = true;
    }
    if (text) text->SetLocalScale(start * numbersScaleAnimationInfo.curve.Evaluate(t / duration));
    co_await NextFrame();
  }
  // Reached unwritten when the duration is zero or long frames jump over the rest of the bounce;
  // the count must still be shown then.
  if (!isWritten) WriteProgress(count);
  if (text) text->SetLocalScale(start);
}

void BoxForParts::HideAfterSorting() {
  Sequence hide(this);
  hide.AppendInterval(hideAfterSortingAnimationInfo.delay);
  hide.AppendCallback(
      {this, [this] {
         // The pieces keep their bodies through the wait, so the last one can still drop in. They
         // are switched off before the slide, so that physics does not act on them while the box
         // moves.
         DisableAllRigidbodyAndColliders();
         if (checkObjectPartCollider) checkObjectPartCollider->SetEnabled(false);
         AnimationInfo slide = hideAfterSortingAnimationInfo;
         // The sequence has already waited this delay. Clearing it on a copy avoids a second wait
         // and leaves the authored value alone.
         slide.delay = 0;
         Vec3 to = object->LocalPosition();
         to.z = hidePositionZ;
         slide.Setup(tween::LocalMove(object, to, slide.duration), hideAfterSortingObjectId)
             .OnComplete({this, [this] {
                            // The order matters: the controller's handler of OnHide asks every box
                            // for IsHidded, this one included.
                            SetHidden();
                            OnHide(index);
                          }});
       }});
}

void BoxForParts::SetHidden() {
  isHidded = true;
  // Stored in world space because HideAfterComplete moves in world space, after the controller has
  // given the box another parent.
  hidePosition = object->Position();
  // A bubble that is still growing would undo the zero scale set next.
  tween::Kill(showBubbleObjectId);
  if (bubbleTransform) bubbleTransform->SetLocalScale(Vec3(0));
}

void BoxForParts::MoveToCenter(int cell, float addedDelay, Vec3 endPosition) {
  tween::Kill(hideAfterSortingObjectId);
  isShown = true;
  index = cell;
  Vec3 local = object->LocalPosition();
  local.x = endPosition.x;
  object->SetLocalPosition(local);
  moveToCenterAnimationInfo.delay += addedDelay;
  moveToCenterAnimationInfo
      .Setup(tween::LocalMove(object, endPosition, moveToCenterAnimationInfo.duration), this)
      .OnComplete({this, [this] {
                     // The bodies come back only when the box stands in its cell, so the pieces
                     // are not simulated during the move.
                     EnableAllRigidbodyAndColliders();
                     isHidded = false;
                   }});
}

// Relies on SetHidden having recorded hidePosition earlier.
void BoxForParts::HideAfterComplete(float addedDelay) {
  hideAfterCompleteAnimationInfo.delay += addedDelay;
  const Ref<SceneObject> self = object;
  hideAfterCompleteAnimationInfo
      .Setup(tween::Move(object, hidePosition, hideAfterCompleteAnimationInfo.duration), this)
      .OnComplete({this, [self] { Destroy(self); }});
}

void BoxForParts::PlayWrongAnimation() {
  OnWrong();
  // Shake takes the current scale as its resting one, so a shake cut off halfway has to be undone
  // first or the box would keep the wrong height.
  object->SetLocalScale(normalScale);
  StopRoutine(shakeRoutine);
  shakeRoutine = StartRoutine(Shake());
}

Routine BoxForParts::Shake() {
  const float duration = wrongAnimationInfo.duration;
  const Vec3 start = object->LocalScale();
  for (float t = 0; t < duration; t += Time::Delta()) {
    // Only the height follows the curve: a y scale of 2 at a curve value of 0.8 becomes 1.6.
    object->SetLocalScale(
        {start.x, start.y * wrongAnimationInfo.curve.Evaluate(t / duration), start.z});
    co_await NextFrame();
  }
  object->SetLocalScale(start);
}

void BoxForParts::DisableAllRigidbodyAndColliders() {
  if (!objectPartByCount.objectParts) return;
  for (const Ref<ObjectPart>& part : *objectPartByCount.objectParts) part->DisableRigidbody(true);
}

void BoxForParts::EnableAllRigidbodyAndColliders() {
  if (!objectPartByCount.objectParts) return;
  for (const Ref<ObjectPart>& part : *objectPartByCount.objectParts) part->EnableRigidbody(true);
}

}  // namespace toyshelf
