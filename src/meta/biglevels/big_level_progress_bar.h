#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BigLevelIconUI;
class Text;
class UiRect;

/// The strip of big-level icons on the big levels' screen: one icon per big level, later ones
/// further left, the shown one enlarged with its progress badge and slid to the middle, following
/// the camera while the player drags. Positions in canvas units.
class BigLevelProgressBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  void CreateIcon(const Sprite& sprite, bool isComingSoon);
  /// Makes icon `index` the shown one, with `progress` percent on its badge.
  void SetNewMainIcon(int index, float progress);
  /// Follows a drag `factor` of the way to the neighbouring icon.
  void Drag(float factor);
  void EndDrag();
  Ref<BigLevelIconUI> GetIconByIndex(int index) const;
  /// The strip's anchored position that shows icon `index` moved `factor` towards its neighbour.
  Vec2 GetProgressBarAnchorPositionByFactor(float factor, int index) const;

  bool IsNextBigLevelIconAvailable() const {
    return mainBigLevelIconIndex + 1 < static_cast<int>(existedBigLevelIcons.size());
  }
  bool IsPreviousBigLevelIconAvailable() const { return mainBigLevelIconIndex - 1 >= 0; }
  int MainBigLevelIconIndex() const { return mainBigLevelIconIndex; }
  int IconCount() const { return static_cast<int>(existedBigLevelIcons.size()); }
  const Text& LocationProgressText() const { return *locationProgressText; }

  /// How many places to go, from the shown icon to the pressed one.
  static inline Event<int> OnBigLevelIconClicked;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void BigLevelIconUI_OnIconPressed(Ref<BigLevelIconUI> icon);
  float IconX(int index) const;
  /// Slides the strip until the shown icon stands in the middle.
  void MoveToMainIcon();

  AnimationInfo autoMoveProgressBarAnimationInfo;
  AnimationInfo scaleBigLevelProgressAnimationInfo;
  Ref<UiRect> bigLevelIconsParentRectTransform;
  Ref<SceneObject> progressLocationParentTransform;
  Ref<Text> locationProgressText;
  Template<BigLevelIconUI> bigLevelIconUIPrefab;

  int mainBigLevelIconIndex = -1;
  std::vector<Ref<BigLevelIconUI>> existedBigLevelIcons;
  bool isDragged = false;
  Token moveId;
  Token scaleId;
};

}  // namespace toyshelf
