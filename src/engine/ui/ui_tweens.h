/*
 * Declares tweens that take a UI component's color, alpha, anchored position or size delta to a
 * given value over `duration`.
 */
#pragma once

#include "engine/tween/tween.h"

namespace toyshelf {

class CanvasGroup;
class Graphic;
class UiRect;

namespace tween {

Tween Fade(Ref<Graphic> graphic, float to, float duration);
Tween Fade(Ref<CanvasGroup> group, float to, float duration);
Tween Tint(Ref<Graphic> graphic, Color to, float duration);
Tween AnchorMove(Ref<UiRect> rect, Vec2 to, float duration);
// Leaves y as it finds it, as AnchorMoveY does x.
Tween AnchorMoveX(Ref<UiRect> rect, float to, float duration);
Tween AnchorMoveY(Ref<UiRect> rect, float to, float duration);
Tween Resize(Ref<UiRect> rect, Vec2 sizeDelta, float duration);

}  // namespace tween
}  // namespace toyshelf
