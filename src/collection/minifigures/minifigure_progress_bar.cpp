/*
 * Lights one icon of a row and shifts the row so that this icon stands in the middle. A press
 * moves nothing here: it raises OnIconClicked with the icon's index, and the bar slides once its
 * owner calls SetProgressBarToIcon. The icons, images, animations and texts are parallel lists
 * sharing that index, and currentMinifigureIconIndex holds the lit one, -1 until the first call.
 */
#include "collection/minifigures/minifigure_progress_bar.h"

#include "collection/minifigures/minifigure_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "meta/home/format_text.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(MinifigureProgressBar);

namespace {

constexpr Color kInactiveTint{0.78f, 0.78f, 0.84f, 1};

}  // namespace

void MinifigureProgressBar::Describe(Fields& fields) {
  fields("moveProgressBarAnimationInfo", moveProgressBarAnimationInfo);
  fields("progressBarTransform", progressBarTransform)("minifigureIcons", minifigureIcons);
  fields("minifigureSeriesAnimations", minifigureSeriesAnimations);
  fields("minifigureIconsImages", minifigureIconsImages)("seriesTexts", seriesTexts);
  fields("notifications", notifications);
}

void MinifigureProgressBar::OnStart() {
  const Ref<MinifigureController> controller = MinifigureController::Instance();
  for (int i = 0; i < static_cast<int>(minifigureIcons.size()); ++i) {
    minifigureIcons[size_t(i)]->OnClick.Subscribe(this, [this, i] { OnIconClicked(i); });
    if (i < static_cast<int>(minifigureIconsImages.size())) {
      // Indices here count from 0 and series from 1, so icon 0 asks for the sprite of series 1. An
      // empty sprite leaves the authored picture in place.
      const Sprite sprite = controller->GetMinifigureSeriesSprite(i + 1);
      if (sprite) minifigureIconsImages[size_t(i)]->sprite = sprite;
    }
    if (i < static_cast<int>(seriesTexts.size())) {
      seriesTexts[size_t(i)]->text = FormatText(SERIES_TEXT_KEY, std::to_string(i + 1));
    }
    // An icon chosen before this runs stays lit; the others are dimmed.
    if (i != currentMinifigureIconIndex) SetIconActive(i, false);
  }
  for (size_t i = 0; i < notifications.size(); ++i) {
    // The second series' lock is the one that rank keeps shut.
    if (notifications[i])
      notifications[i]->SetActive(i == 1 && MinifigureController::IsNewSeriesLocked());
  }
}

void MinifigureProgressBar::OnDestroy() { tween::Kill(moveProgressBarObjectId); }

void MinifigureProgressBar::SetIconActive(int iconIndex, bool isActive) {
  // Covers the first move, when the previous index is still -1.
  if (iconIndex < 0) return;
  if (iconIndex < static_cast<int>(minifigureIconsImages.size())) {
    minifigureIconsImages[size_t(iconIndex)]->color = isActive ? kWhite : kInactiveTint;
  }
  if (iconIndex < static_cast<int>(minifigureSeriesAnimations.size())) {
    const Ref<BaseAnimation>& animation = minifigureSeriesAnimations[size_t(iconIndex)];
    if (isActive) {
      animation->Show(nullptr);
    } else if (animation->IsShow()) {
      animation->Hide(false);
    }
  }
}

void MinifigureProgressBar::SetProgressBarToIcon(int iconIndex, bool isImmediate) {
  if (iconIndex == currentMinifigureIconIndex) return;
  if (iconIndex < 0 || iconIndex >= static_cast<int>(minifigureIcons.size())) return;
  SetIconActive(currentMinifigureIconIndex, false);
  // Comes before both branches: a slide still running would otherwise drag the bar away from a
  // position set at once.
  tween::Kill(moveProgressBarObjectId);
  const Ref<UiRect> icon = minifigureIcons[size_t(iconIndex)]->object->Get<UiRect>();
  // Icons further right pull the bar further left: with a bar 900 wide, an icon at 150 gives 300
  // and one at 450 gives 0.
  const Vec2 target{progressBarTransform->Size().x / 2 - icon->AnchoredPosition().x,
                    progressBarTransform->AnchoredPosition().y};
  if (isImmediate) {
    progressBarTransform->SetAnchoredPosition(target);
  } else {
    moveProgressBarAnimationInfo.Setup(
        tween::AnchorMove(progressBarTransform, target, moveProgressBarAnimationInfo.duration),
        moveProgressBarObjectId);
  }
  // Changed only after the old icon was dimmed through this same field.
  currentMinifigureIconIndex = iconIndex;
  SetIconActive(iconIndex, true);
}

}  // namespace toyshelf
