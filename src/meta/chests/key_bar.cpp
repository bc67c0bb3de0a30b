/*
 * Slides the bar between its resting x and a point `xOffset` to the left, and fills or empties its
 * slots as the key count changes. A tap on a key brings the bar in and schedules its exit, while
 * slots follow the counts that ChestController reports. Slides run under the id `this`, so a new
 * slide first kills the one before it. KeyPosition works from the current bar's layout and can be
 * asked while the bar is still moving.
 */
#include "meta/chests/key_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/key.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/effects/effect_handler.h"
#include "ui/animation/base_animation.h"

namespace toyshelf {

REGISTER_COMPONENT(KeyBar);

namespace {

void PlayKeyFly() {
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->PlaySound(AudioClipPath::key_fly);
}

}  // namespace

void UiKeyStructure::Describe(Fields& fields) {
  fields("rectTransform", rectTransform)("effectHandler", effectHandler);
  fields("showHideAnimation", showHideAnimation);
}

void KeyBar::Describe(Fields& fields) {
  fields("rectTransform", rectTransform)("xOffset", xOffset);
  fields("showDurationAfterCollect", showDurationAfterCollect);
  fields("showHideAnimationInfo", showHideAnimationInfo)("uiKeysStructures", uiKeysStructures);
}

void KeyBar::OnCreate() {
  *current = this;
  Key::OnCollected.Subscribe(this, [this](Ref<Key>) { Key_OnCollected(); });
  ChestController::OnKeysCountChanged.Subscribe(this, &KeyBar::ChestController_OnKeysCountChanged);
  ChestController::OnChestOpen.Subscribe(this, &KeyBar::ChestController_OnChestOpen);
}

void KeyBar::OnStart() {
  // The resting place must be read before the first slide, because Show and Hide both measure from
  // it. KeyPosition checks `isStarted` to know whether it has been read.
  beginXPosition = rectTransform->AnchoredPosition().x;
  isStarted = true;
  const int keys = ChestController::KeysCount();
  if (keys <= 0) HideSlot(0);
  if (keys <= 1) HideSlot(1);
}

void KeyBar::OnDestroy() {
  tween::Kill(this);
  // A bar created later may already have taken `current`, so a bar clears the entry only if it is
  // its own.
  if (*current == this) *current = nullptr;
}

std::vector<Vec3> KeyBar::KeyPosition() {
  const Ref<KeyBar> bar = *current;
  if (!bar || !bar->rectTransform) return {};
  // The slots' centres now, moved by what is left of the slide in.
  const Ref<Canvas> canvas = bar->object->GetInParents<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  const float start =
      bar->isStarted ? bar->beginXPosition : bar->rectTransform->AnchoredPosition().x;
  // The shift still to come, turned from canvas units into pixels. With a start of 100, an offset
  // of 150 and a scale of 2, a bar resting at 100 gives (100 - 150 - 100) * 2 = -300; once it has
  // arrived at -50 the shift is 0.
  const float left = (start - bar->xOffset - bar->rectTransform->AnchoredPosition().x) * scale;
  std::vector<Vec3> positions;
  for (const UiKeyStructure& slot : bar->uiKeysStructures) {
    const Vec2 centre = slot.rectTransform ? slot.rectTransform->ScreenRect().Center() : Vec2();
    positions.push_back({centre.x + left, centre.y, 0});
  }
  return positions;
}

void KeyBar::Show() {
  object->SetActive(true);
  tween::Kill(this);
  showHideAnimationInfo
      .Setup(tween::AnchorMoveX(rectTransform, beginXPosition - xOffset,
                                showHideAnimationInfo.duration),
             this)
      .OnComplete({this, [] { PlayKeyFly(); }});
}

void KeyBar::Hide(bool isImmediately) {
  tween::Kill(this);
  const Tween slide = showHideAnimationInfo.Setup(
      tween::AnchorMoveX(rectTransform, beginXPosition, showHideAnimationInfo.duration), this);
  // Completing the tween puts the bar at its resting place at once instead of sliding it there.
  if (isImmediately) slide.Complete();
}

void KeyBar::Key_OnCollected() {
  Show();
  // The wait is set up after Show, which begins by killing what runs under `this`. It covers the
  // slide as well as the stay: a 0.5 second slide and a 1 second stay send the bar out 1.5 seconds
  // after the tap.
  tween::After(showDurationAfterCollect + showHideAnimationInfo.duration, this,
               [this] { Hide(false); });
}

void KeyBar::ChestController_OnKeysCountChanged(int keysCount) {
  // Any count but one or two empties both slots, which covers zero.
  if (keysCount != 1 && keysCount != 2) {
    HideSlot(0);
    HideSlot(1);
    return;
  }
  // Only the slot just filled is animated: one key lights slot 0, two keys light slot 1.
  const size_t index = keysCount == 2 ? 1 : 0;
  if (index >= uiKeysStructures.size()) return;
  const UiKeyStructure& slot = uiKeysStructures[index];
  if (slot.showHideAnimation) slot.showHideAnimation->Show({});
  if (slot.effectHandler) {
    slot.effectHandler->PlayLoopingEffect(false);
    PlayKeyFly();
  }
}

void KeyBar::ChestController_OnChestOpen(int chestIndex) {
  (void)chestIndex;
  const int keys = ChestController::KeysCount();
  // Slots empty from the second down: with one key left only slot 1 goes, with none left both do.
  if (keys == 0) HideSlot(0);
  if (keys <= 1) HideSlot(1);
}

void KeyBar::HideSlot(int index) {
  if (index >= static_cast<int>(uiKeysStructures.size())) return;
  if (const Ref<UiRect>& rect = uiKeysStructures[static_cast<size_t>(index)].rectTransform) {
    rect->object->SetLocalScale(0);
  }
}

}  // namespace toyshelf
