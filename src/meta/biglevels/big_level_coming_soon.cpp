/*
 * Fills a bar with the player's coins against a target and brings the panel in and out. Show and
 * Hide both begin with KillAnimations, so that the later call wins over whatever the earlier one
 * left running.
 */
#include "meta/biglevels/big_level_coming_soon.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/progress/progress_manager.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(BigLevelComingSoon);

void BigLevelComingSoon::Describe(Fields& fields) {
  fields("showHideAnimations", showHideAnimations);
  fields("updatedCoinsCountRectTransform", updatedCoinsCountRectTransform);
  fields("coinProgressText", coinProgressText)("fillingImage", fillingImage);
  fields("neededCoinsCount", neededCoinsCount);
}

void BigLevelComingSoon::OnDestroy() { tween::Kill(this); }

void BigLevelComingSoon::KillAnimations() {
  // Also drops the switch-off that Hide has scheduled; left alive, it would turn off a panel shown
  // again meanwhile.
  tween::Kill(this);
  for (const Ref<BaseAnimation>& animation : showHideAnimations) tween::Kill(animation);
}

void BigLevelComingSoon::Show() {
  KillAnimations();
  object->SetActive(true);
  BaseAnimationExtensions::Show(showHideAnimations);
  const int coins = ProgressManager::CoinsCount();
  // 250 coins of 1000 fill 0.25 and 1200 fill 1. A target of 0 counts as 1 here, so nothing is
  // divided by zero.
  fillingImage->fillAmount = std::clamp(
      static_cast<float>(coins) / static_cast<float>(std::max(neededCoinsCount, 1)), 0.0f, 1.0f);
  coinProgressText->text = std::to_string(coins) + "/" + std::to_string(neededCoinsCount);
  if (const Ref<LayoutGroup> layout = updatedCoinsCountRectTransform->object->Get<LayoutGroup>()) {
    layout->Arrange();
  }
}

void BigLevelComingSoon::Hide() {
  KillAnimations();
  float longest = 0;
  for (const Ref<BaseAnimation>& animation : showHideAnimations) {
    animation->Hide(false);
    longest = std::max(longest, animation->HideTime());
  }
  // Waits for the slowest animation; with an empty list the wait is 0.
  tween::After(longest, this, [this] { object->SetActive(false); });
}

}  // namespace toyshelf
