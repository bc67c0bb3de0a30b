/*
 * Makes tweens that carry a property of a UI component from the value it has to a given one. Each
 * hands Custom a function that reads the starting value and returns the step that blends from it
 * by `t`. The start is thus the value found when that function runs.
 */
#include "engine/ui/ui_tweens.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf::tween {

// Writes the alpha alone, so the rest of the color may change meanwhile.
Tween Fade(Ref<Graphic> graphic, float to, float duration) {
  return Custom(graphic, duration, [=]() -> Step {
    return [=, from = graphic->color.a](float t) { graphic->color.a = std::lerp(from, to, t); };
  });
}

Tween Fade(Ref<CanvasGroup> group, float to, float duration) {
  return Custom(group, duration, [=]() -> Step {
    return [=, from = group->alpha](float t) { group->alpha = std::lerp(from, to, t); };
  });
}

// Writes all of the color, alpha included, so it competes with a Fade of the same graphic.
Tween Tint(Ref<Graphic> graphic, Color to, float duration) {
  return Custom(graphic, duration, [=]() -> Step {
    return [=, from = graphic->color](float t) { graphic->color = Mix(from, to, t); };
  });
}

Tween AnchorMove(Ref<UiRect> rect, Vec2 to, float duration) {
  return Custom(rect, duration, [=]() -> Step {
    return [=, from = rect->AnchoredPosition()](float t) {
      rect->SetAnchoredPosition(glm::mix(from, to, t));
    };
  });
}

namespace {

Tween AnchorMoveAlong(int axis, Ref<UiRect> rect, float to, float duration) {
  return Custom(rect, duration, [=]() -> Step {
    return [=, from = rect->AnchoredPosition()[axis]](float t) {
      // Read anew at each step and changed along one axis, which lets tweens of x and y run on one
      // rect together.
      Vec2 position = rect->AnchoredPosition();
      position[axis] = std::lerp(from, to, t);
      rect->SetAnchoredPosition(position);
    };
  });
}

}  // namespace

Tween AnchorMoveX(Ref<UiRect> rect, float to, float duration) {
  return AnchorMoveAlong(0, rect, to, duration);
}

Tween AnchorMoveY(Ref<UiRect> rect, float to, float duration) {
  return AnchorMoveAlong(1, rect, to, duration);
}

// The pivot stays where it is, so the rect grows or shrinks around it.
Tween Resize(Ref<UiRect> rect, Vec2 sizeDelta, float duration) {
  return Custom(rect, duration, [=]() -> Step {
    return [=, from = rect->SizeDelta()](float t) {
      rect->SetSizeDelta(glm::mix(from, sizeDelta, t));
    };
  });
}

}  // namespace toyshelf::tween
