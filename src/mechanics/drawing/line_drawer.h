#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "shell/effects/effect_generate_info.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class EffectHandler;
class LineRenderer;

/// Draws a path on the horizontal plane at `yPosition` from the moves of a finger, with line
/// renderers made from a template: the tip is pushed along by each move, a new point starts once
/// the last stretch is `maxUnionSize` long, and the newest corner is rounded as the path grows. A
/// pen follows the tip and an arrow points on from its end. Lengths are world units.
class LineDrawer final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// A new line that starts at `newBeginPosition` on the plane.
  void Initialize(Vec3 newBeginPosition);
  /// A new line from the last position moved by `deltaPosition` along x and z.
  void CreateNewLine(Vec3 deltaPosition);
  /// Pushes the tip of the current line by `delta` along x and z.
  void AddToPosition(Vec3 delta);
  /// Moves the whole first line so that it starts at `position`.
  void ChangeFirstPosition(Vec3 position);
  /// Fades every line out and forgets it at once.
  void ResetLine();
  std::vector<Vec3> GetPositions(int lineNumber) const;
  /// Stretches `target` between two points, as a bar along its own z, at height `yPosition`.
  static void PasteObjectBetweenPositions(SceneObject& target, Vec3 beginPoint, Vec3 endPoint,
                                          float yPosition);
  void PlayDrawEffect();
  void StopDrawEffect();

  const std::vector<Ref<LineRenderer>>& LineRenders() const { return lineRenders; }
  Vec3 LastPosition() const { return lastPosition; }
  void SetLastPosition(Vec3 value);
  Ref<SceneObject> FeltPenObject() const { return feltPenObject; }
  Vec3 BeginPosition() const { return beginPosition; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Ref<LineRenderer> CurrentLine() const;
  void UpdateArrow();
  void CorrectLine();

  Template<LineRenderer> lineRendererPrefab;
  float maxUnionSize = 0.4f;
  float yPosition = 0;
  AnimationInfo hideLineAnimationInfo;
  float roundDistance = 0;
  float roundStep = 0;
  Ref<SceneObject> lastObject;
  float offset = 0;
  Ref<SceneObject> feltPenObject;
  Vec3 feltPenOffset;
  EffectGenerateInfo drawEffectGenerateInfo;

  Ref<EffectHandler> currentEffect;
  std::vector<Ref<LineRenderer>> lineRenders;
  int lineDrawerNumber = -1;
  Vec3 lastPosition;
  Vec3 beginPosition;
  Token feltPenMoveId;
  Token hideLineId;
};

}  // namespace toyshelf
