/*
 * Slides a list of items one after another from a shared start position to evenly spaced places,
 * and later takes them back, last item first. The show records the items it moved, and the hide
 * works from that record. Both build a sequence under the same id, so starting either one cancels
 * the other.
 */
#include "ui/animation/drop_down_animation.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace toyshelf {

REGISTER_COMPONENT(DropDownAnimation);

void DropDownAnimation::Describe(Fields& fields) {
  fields("startPosition", startPosition)("animationInfo", animationInfo);
  fields("yOffset", yOffset)("animationDelay", animationDelay);
}

void DropDownAnimation::ShowAnimation(std::vector<Ref<UiRect>> animationObjects,
                                      Action onComplete) {
  tween::Kill(this);
  lastAnimatedObjects.emplace();
  const Sequence sequence(this);
  const Vec2 start = startPosition->AnchoredPosition();
  for (size_t i = 0; i < animationObjects.size(); ++i) {
    const Ref<UiRect>& item = animationObjects[i];
    if (!item) continue;
    // Placing and activating happen while the sequence is being built, so all items appear at once
    // on the start position and then leave it in turn.
    item->SetAnchoredPosition(start);
    item->object->SetActive(true);
    if (i > 0) sequence.AppendInterval(animationDelay);
    // From a start of 100 with a yOffset of -50, the items end at 50, 0 and -50. The index counts
    // absent items too, so a missing one leaves its place empty.
    sequence.Append(tween::AnchorMoveY(item, start.y + yOffset * static_cast<float>(i + 1),
                                       animationInfo.duration)
                        .SetEase(animationInfo.curve));
    lastAnimatedObjects->push_back(item);
  }
  sequence.OnComplete(onComplete);
}

void DropDownAnimation::HideAnimation() {
  tween::Kill(this);
  // Nothing has been shown yet, so there is nothing to take back.
  if (!lastAnimatedObjects) return;
  const Sequence sequence(this);
  const float startY = startPosition->AnchoredPosition().y;
  // The test comes before the decrement, so the unsigned index stops at 0 and an empty list is
  // passed over.
  for (size_t i = lastAnimatedObjects->size(); i-- > 0;) {
    const Ref<UiRect> item = (*lastAnimatedObjects)[i];
    if (!item) continue;
    if (i > 0) sequence.AppendInterval(animationDelay);
    sequence.Append(
        tween::AnchorMoveY(item, startY, animationInfo.duration).SetEase(animationInfo.curve));
    // The callback runs after the move, when the item may already be gone, so it checks again.
    sequence.AppendCallback([item] {
      if (item) item->object->SetActive(false);
    });
  }
}

}  // namespace toyshelf
