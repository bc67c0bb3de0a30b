/*
 * Builds a strip of icons, marks one as the main icon and slides the strip until that icon stands
 * in the middle of the bar around it. The icons have to be created first, since SetNewMainIcon
 * ignores an index that has none. Dragging and automatic sliding both take their target from
 * GetProgressBarAnchorPositionByFactor. While isDragged is set, a change of main icon starts no
 * slide; EndDrag clears the flag and starts it instead.
 */
#include "meta/biglevels/big_level_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "meta/biglevels/big_level_icon_ui.h"

namespace toyshelf {

REGISTER_COMPONENT(BigLevelProgressBar);

void BigLevelProgressBar::Describe(Fields& fields) {
  fields("autoMoveProgressBarAnimationInfo", autoMoveProgressBarAnimationInfo);
  fields("scaleBigLevelProgressAnimationInfo", scaleBigLevelProgressAnimationInfo);
  fields("bigLevelIconsParentRectTransform", bigLevelIconsParentRectTransform);
  fields("progressLocationParentTransform", progressLocationParentTransform);
  fields("locationProgressText", locationProgressText);
  fields("bigLevelIconUIPrefab", bigLevelIconUIPrefab);
}

void BigLevelProgressBar::OnCreate() {
  // Hidden until an icon is shown, even when the screen shows at once.
  progressLocationParentTransform->SetActive(false);
}

void BigLevelProgressBar::OnStart() {
  // A main icon may already have been set by now, and its badge must then stay visible.
  if (mainBigLevelIconIndex < 0) progressLocationParentTransform->SetActive(false);
}

void BigLevelProgressBar::OnDestroy() {
  // The slide's callback captures this component, so it must not run on after the component is
  // gone.
  tween::Kill(&moveId);
  tween::Kill(&scaleId);
}

void BigLevelProgressBar::CreateIcon(const Sprite& sprite, bool isComingSoon) {
  const Ref<BigLevelIconUI> icon =
      Instantiate(bigLevelIconUIPrefab, bigLevelIconsParentRectTransform->object);
  icon->SetIconSprite(sprite, isComingSoon);
  // Each new icon goes in front of its siblings while the vector keeps creation order: after three
  // calls the children stand as 2, 1, 0 and the vector as 0, 1, 2.
  icon->object->SetSiblingIndex(0);
  icon->OnIconPressed.Subscribe(this, &BigLevelProgressBar::BigLevelIconUI_OnIconPressed);
  existedBigLevelIcons.push_back(icon);
  if (const Ref<LayoutGroup> layout =
          bigLevelIconsParentRectTransform->object->Get<LayoutGroup>()) {
    // Arranged at once, because IconX reads the icons' positions and may be called straight after
    // creation.
    layout->Arrange();
  }
}

Ref<BigLevelIconUI> BigLevelProgressBar::GetIconByIndex(int index) const {
  if (index < 0 || index >= IconCount()) return {};
  return existedBigLevelIcons[static_cast<size_t>(index)];
}

void BigLevelProgressBar::SetNewMainIcon(int index, float progress) {
  // Asking for the icon already shown changes nothing, its percentage included.
  if (index == mainBigLevelIconIndex || !GetIconByIndex(index)) return;
  if (const Ref<BigLevelIconUI> old = GetIconByIndex(mainBigLevelIconIndex)) {
    old->SetIconState(false);
  }
  tween::Kill(&scaleId);
  const Ref<BigLevelIconUI> icon = GetIconByIndex(index);
  // The badge shrinks to nothing before it changes parent, so it grows afresh inside the new icon.
  progressLocationParentTransform->SetLocalScale(Vec3(0));
  progressLocationParentTransform->SetActive(true);
  progressLocationParentTransform->SetParent(icon->MainRectTransform()->object);
  progressLocationParentTransform->SetSiblingIndex(0);
  progressLocationParentTransform->SetLocalPosition(Vec3(0));
  // The cast cuts the fraction off: 99.9 reads as 99%.
  locationProgressText->text = std::to_string(static_cast<int>(progress)) + "%";
  // Set before the slide starts, because every step of the slide looks up the main icon through
  // this field.
  mainBigLevelIconIndex = index;
  if (!isDragged) MoveToMainIcon();
  icon->SetIconState(true);
  scaleBigLevelProgressAnimationInfo.Setup(
      tween::Scale(progressLocationParentTransform, 1.0f,
                   scaleBigLevelProgressAnimationInfo.duration),
      &scaleId);
}

float BigLevelProgressBar::IconX(int index) const {
  return GetIconByIndex(index)->MainRectTransform()->AnchoredPosition().x;
}

// Gives the strip position that puts a point between two icons in the middle of the bar. With a
// bar 1000 wide, the icon at -200, its neighbour at -400 and a factor of 0.5, the point is -300
// and the strip's x is 500 + 300 = 800. An index without an icon returns the present position.
Vec2 BigLevelProgressBar::GetProgressBarAnchorPositionByFactor(float factor, int index) const {
  const Vec2 position = bigLevelIconsParentRectTransform->AnchoredPosition();
  if (!GetIconByIndex(index)) return position;
  int target = index;
  if (std::abs(factor) > 1e-5f) target = index + (factor < 0 ? -1 : 1);
  // At either end the target falls back to the icon itself, so the factor no longer moves the
  // strip.
  target = std::clamp(target, 0, IconCount() - 1);
  // The strip hangs from the left of the bar that frames it; half that bar is its middle.
  const Ref<SceneObject> frame = bigLevelIconsParentRectTransform->object->Parent();
  const Ref<UiRect> frameRect = frame ? frame->Get<UiRect>() : Ref<UiRect>();
  const float middle = frameRect ? frameRect->Size().x / 2 : 0;
  const float t = std::clamp(std::abs(factor), 0.0f, 1.0f);
  return {middle - (IconX(index) + t * (IconX(target) - IconX(index))), position.y};
}

void BigLevelProgressBar::Drag(float factor) {
  bigLevelIconsParentRectTransform->SetAnchoredPosition(
      GetProgressBarAnchorPositionByFactor(factor, mainBigLevelIconIndex));
  isDragged = true;
}

void BigLevelProgressBar::EndDrag() {
  isDragged = false;
  MoveToMainIcon();
}

void BigLevelProgressBar::MoveToMainIcon() {
  tween::Kill(&moveId);
  const Ref<UiRect> strip = bigLevelIconsParentRectTransform;
  const Vec2 from = strip->AnchoredPosition();
  // The icons grow and shrink meanwhile, so the end is found again at every step.
  autoMoveProgressBarAnimationInfo.Setup(
      tween::Value(&moveId, 0.0f, 1.0f, autoMoveProgressBarAnimationInfo.duration,
                   [this, from](float t) {
                     const Vec2 to = GetProgressBarAnchorPositionByFactor(0, mainBigLevelIconIndex);
                     bigLevelIconsParentRectTransform->SetAnchoredPosition(from + (to - from) * t);
                   }),
      &moveId);
}

// Turns the pressed icon into a signed distance: icon 4 pressed while 1 is shown sends 3, and the
// shown icon itself sends 0.
void BigLevelProgressBar::BigLevelIconUI_OnIconPressed(Ref<BigLevelIconUI> icon) {
  const auto found = std::ranges::find(existedBigLevelIcons, icon);
  if (found == existedBigLevelIcons.end()) return;
  OnBigLevelIconClicked(static_cast<int>(found - existedBigLevelIcons.begin()) -
                        mainBigLevelIconIndex);
}

}  // namespace toyshelf
