/*
 * Grows a polyline whose last point is a loose tip: each move drags the tip, and once its stretch
 * is long enough the tip is fixed and a new one starts on top of it. `Initialize` or
 * `CreateNewLine` must come before `AddToPosition`, which does nothing without a current line.
 * `lastPosition` follows the tip and is the base for the next move, while `lineDrawerNumber` picks
 * the line being drawn. `ResetLine` gives the old lines up to their fades, so a new drawing can
 * begin while they are still vanishing.
 */
#include "mechanics/drawing/line_drawer.h"

#include <cmath>

#include "engine/animation/line_renderer.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "shell/effects/effect_handler.h"
#include "shell/helpers/bezier_curve_helper.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(LineDrawer);

void LineDrawer::Describe(Fields& fields) {
  fields("lineRendererPrefab", lineRendererPrefab)("maxUnionSize", maxUnionSize);
  fields("yPosition", yPosition)("hideLineAnimationInfo", hideLineAnimationInfo);
  fields("roundDistance", roundDistance)("roundStep", roundStep)("lastObject", lastObject);
  fields("offset", offset)("feltPenObject", feltPenObject)("feltPenOffset", feltPenOffset);
  fields("drawEffectGenerateInfo", drawEffectGenerateInfo);
}

void LineDrawer::OnCreate() {
  beginPosition = Vec3(0);
  lineRenders.clear();
  if (feltPenObject) feltPenObject->SetActive(false);
}

void LineDrawer::OnDestroy() {
  tween::Kill(this);
  tween::Kill(feltPenMoveId);
  tween::Kill(hideLineId);
}

// Empty before the first line and after `ResetLine`, when the number is -1; callers test for this.
Ref<LineRenderer> LineDrawer::CurrentLine() const {
  if (lineDrawerNumber < 0 || lineDrawerNumber >= static_cast<int>(lineRenders.size())) return {};
  return lineRenders[static_cast<size_t>(lineDrawerNumber)];
}

void LineDrawer::Initialize(Vec3 newBeginPosition) {
  // `CreateNewLine` adds its argument to `lastPosition`, so zeroing it first makes the argument
  // count as a world position.
  lastPosition = Vec3(0);
  beginPosition = {newBeginPosition.x, yPosition, newBeginPosition.z};
  CreateNewLine(newBeginPosition);
}

void LineDrawer::CreateNewLine(Vec3 deltaPosition) {
  const Ref<LineRenderer> line = Instantiate(lineRendererPrefab, object);
  lineRenders.push_back(line);
  lineDrawerNumber = static_cast<int>(lineRenders.size()) - 1;
  const Vec3 at(lastPosition.x + deltaPosition.x, yPosition, lastPosition.z + deltaPosition.z);
  line->object->SetPosition(at);
  // Two equal points from the start: the first is the anchor and the second the tip that
  // `AddToPosition` drags. With fewer than two, moves would be ignored.
  line->SetPoints({at, at});
  lastPosition = at;
}

void LineDrawer::AddToPosition(Vec3 delta) {
  const Ref<LineRenderer> line = CurrentLine();
  if (!line || line->PointCount() < 2) return;
  const Vec3 next(lastPosition.x + delta.x, lastPosition.y, lastPosition.z + delta.z);
  const int count = line->PointCount();
  // Measured from the last fixed point to the new tip, not from the tip's former place, so many
  // small moves add up. With a limit of 0.4, a tip at 0.3 is only dragged on, while one at 0.45 is
  // fixed there.
  const float length = glm::length(next - line->Point(count - 2));
  line->SetPoint(count - 1, next);
  if (length >= maxUnionSize) {
    // Rounding comes first, while the tip still ends a real stretch; after the new point is added
    // the last two coincide and there is no corner to work on. It can also change the number of
    // points, so the count is read afresh below.
    CorrectLine();
    line->SetPointCount(line->PointCount() + 1);
    line->SetPoint(line->PointCount() - 1, next);
  }
  SetLastPosition(next);
  if (lastObject) lastObject->SetActive(true);
}

// Places the pen and the arrow for a new tip without touching the line's points. The pen is hidden
// when there is no line to draw on.
void LineDrawer::SetLastPosition(Vec3 value) {
  const Ref<LineRenderer> line = CurrentLine();
  if (feltPenObject) {
    if (!line || line->PointCount() < 2) {
      feltPenObject->SetPosition(value + feltPenOffset);
      feltPenObject->SetActive(false);
    } else {
      tween::Kill(feltPenMoveId);
      feltPenObject->SetPosition(value + feltPenOffset);
      tween::Move(feltPenObject, value + feltPenOffset, 0.1f).SetId(feltPenMoveId);
      feltPenObject->SetActive(true);
    }
  }
  UpdateArrow();
  lastPosition = value;
}

void LineDrawer::UpdateArrow() {
  const Ref<LineRenderer> line = CurrentLine();
  if (!lastObject || !line || line->PointCount() < 2) return;
  const int count = line->PointCount();
  const Vec3 direction = line->Point(count - 1) - line->Point(count - 2);
  // Taking x before z gives the turn about the vertical measured from +z: a stretch along +z gives
  // 0 degrees, one along +x gives 90.
  const float angle = std::atan2(direction.x, direction.z);
  if (std::abs(angle - glm::radians(lastObject->EulerAngles().y)) < 1e-4f) return;
  // Normalising a zero vector would divide by zero. The last two points coincide just after a
  // point has been fixed, and the arrow then keeps its pose.
  if (glm::length(direction) < 1e-6f) return;
  tween::Kill(this);
  lastObject->SetPosition(line->Point(count - 1) + glm::normalize(direction) * offset);
  const Vec3 angles = lastObject->EulerAngles();
  lastObject->SetEulerAngles({angles.x, glm::degrees(angle), angles.z});
}

// Replaces the corner before the tip with the points from `RoundLine`. With five points, 0 to 2
// are kept, 3 gives way to the rounded ones and 4 is put back at the end. A corner needs a stretch
// on either side, hence at least three points. The result is built apart, because `points` refers
// to the line's own list until `SetPoints` replaces it.
void LineDrawer::CorrectLine() {
  const Ref<LineRenderer> line = CurrentLine();
  if (!line || line->PointCount() < 3) return;
  const std::vector<Vec3>& points = line->Points();
  const size_t n = points.size();
  std::vector<Vec3> rounded(points.begin(), points.begin() + static_cast<long>(n - 2));
  for (const Vec3& point : BezierCurveHelper::RoundLine(points[n - 2], points[n - 1], points[n - 3],
                                                        roundDistance, roundStep)) {
    rounded.push_back(point);
  }
  rounded.push_back(points[n - 1]);
  line->SetPoints(std::move(rounded));
}

// Shifts every point by the same amount, so the shape of the line is kept; a start at x 1 sent to
// x 3 moves all points by 2. The height given is replaced by `yPosition`, and `beginPosition` is
// updated even when there is no line yet.
void LineDrawer::ChangeFirstPosition(Vec3 position) {
  position.y = yPosition;
  if (!lineRenders.empty() && lineRenders.front() && lineRenders.front()->PointCount() > 0) {
    const Ref<LineRenderer> first = lineRenders.front();
    const Vec3 start = first->Point(0);
    if (!Extensions::Approximately(start.x, position.x) ||
        !Extensions::Approximately(start.z, position.z)) {
      const Vec3 shift(position.x - start.x, 0, position.z - start.z);
      std::vector<Vec3> moved = first->Points();
      for (Vec3& point : moved) point += shift;
      first->SetPoints(std::move(moved));
    }
  }
  beginPosition = position;
}

void LineDrawer::ResetLine() {
  for (auto line = lineRenders.rbegin(); line != lineRenders.rend(); ++line) {
    const Ref<LineRenderer> each = *line;
    if (!each) continue;
    // Its own copy, so that one line's fade is not every line's.
    const std::shared_ptr<Material> material =
        each->material ? each->material->Copy() : std::make_shared<Material>();
    each->material = material;
    const Color from = material->color;
    const Ref<SceneObject> target = each->object;
    // The fade holds its own material and target, so it doesn't need the list that is cleared
    // below. It scales the starting alpha: 0.8 is 0.4 halfway through. The line object is
    // destroyed when the fade completes.
    tween::Value(
        target, 1.0f, 0.0f, hideLineAnimationInfo.duration,
        [material, from](float alpha) { material->color = from.WithAlpha(from.a * alpha); })
        .SetId(hideLineId)
        .OnComplete({target, [target] { Destroy(target); }});
  }
  lineRenders.clear();
  lineDrawerNumber = -1;
  if (lastObject) lastObject->SetActive(false);
  lastPosition = Vec3(0);
}

std::vector<Vec3> LineDrawer::GetPositions(int lineNumber) const {
  if (lineNumber < 0 || lineNumber >= static_cast<int>(lineRenders.size())) return {};
  return lineRenders[static_cast<size_t>(lineNumber)]->Points();
}

// Setting z scale to the distance fits a target that is one unit long at scale 1. From (0, 0, 0)
// to (3, 0, 4) the middle is (1.5, 2) in x and z, the scale 5 and the turn about 37 degrees. The
// other scales and angles are kept.
void LineDrawer::PasteObjectBetweenPositions(SceneObject& target, Vec3 beginPoint, Vec3 endPoint,
                                             float yPosition) {
  Vec3 middle = (beginPoint + endPoint) / 2.0f;
  middle.y = yPosition;
  target.SetPosition(middle);
  Vec3 scale = target.LocalScale();
  scale.z = glm::distance(beginPoint, endPoint);
  target.SetLocalScale(scale);
  const Vec3 angles = target.EulerAngles();
  target.SetEulerAngles(
      {angles.x, glm::degrees(std::atan2(endPoint.x - beginPoint.x, endPoint.z - beginPoint.z)),
       angles.z});
}

void LineDrawer::PlayDrawEffect() {
  // One effect at a time: a second call during a stroke keeps the one that is playing.
  if (currentEffect || !drawEffectGenerateInfo.effect) return;
  currentEffect = drawEffectGenerateInfo.CreateAndPlayEffect();
}

void LineDrawer::StopDrawEffect() {
  if (!currentEffect) return;
  currentEffect->StopEffect();
  // The next stroke plays an effect of its own.
  Destroy(currentEffect->object);
  currentEffect = {};
}

}  // namespace toyshelf
