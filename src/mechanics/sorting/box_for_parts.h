#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "level/model/object_model.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Collider;
class ObjectPart;
class String3D;

/// One sorting box: it holds one group of interchangeable pieces, shows a small preview of the
/// piece and a count of sorted pieces over the group's size in an info bubble, slides into a slot
/// of the row, counts what is dropped into it, slides away when full, comes back into the build
/// grid, shakes at a wrong piece, and leaves when the part is built. It waits `hidePositionZ` out
/// along its parent's z. Lengths are world units, times seconds.
class BoxForParts final : public Component {
 public:
  /// A wrong piece was dropped on a box or a wrong box tapped.
  static inline Event<> OnWrong;
  /// This box, full, has slid away; the argument is its slot.
  Event<int> OnHide;
  /// This box is full.
  Event<> OnComplete;

  void Describe(Fields& fields) override;

  /// Takes its group (which it reads, not owns) and shows its preview and count.
  void Setup(ObjectPartByCounts objectPartByCount, bool isNeedBlueInfoBubble);
  /// Slides into slot `index` of the row, at `endPosition` in its parent's space.
  void MoveToSort(int index, Vec3 endPosition);
  /// Moves into cell `index` of the build grid; `addedDelay` is added to the move's delay, and
  /// stays added.
  void MoveToCenter(int index, float addedDelay, Vec3 endPosition);
  /// One more piece is in; the full box slides away.
  void AddNewObject();
  void HideAfterSorting();
  void SetHidden();
  /// Back to where it hid, after the move's delay plus `addedDelay`, then gone.
  void HideAfterComplete(float addedDelay);
  /// Shakes its height.
  void PlayWrongAnimation();
  bool IsObjectPertain(const Ref<ObjectPart>& part) const;
  void ShowInfoBubble();
  void DisableAllRigidbodyAndColliders();
  void EnableAllRigidbodyAndColliders();

  bool IsHidded() const { return isHidded; }
  bool IsAllSorted() const { return isAllSorted; }
  bool IsShown() const { return isShown; }
  float Width() const { return width; }
  int Index() const { return index; }
  int SortedPartCount() const { return sortedPartCount; }
  /// The first piece of its group; absent once the group is empty.
  Ref<ObjectPart> NeededObjectPart() const;
  /// The text of the count on its bubble.
  const std::string& ProgressText() const { return progressTextValue; }
  const AnimationInfo& MoveToCenterAnimationInfo() const { return moveToCenterAnimationInfo; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void CreatePreview();
  void WriteProgress(int count);
  Routine CountBounce(int count);
  Routine Shake();

  Ref<SceneObject> previewTransform;
  Ref<SceneObject> bubbleTransform;
  float previewObjectScale = 1;
  Ref<String3D> progressText;
  AnimationInfo showAnimationInfo;
  AnimationInfo moveToCenterAnimationInfo;
  AnimationInfo hideAfterSortingAnimationInfo;
  AnimationInfo hideAfterCompleteAnimationInfo;
  AnimationInfo wrongAnimationInfo;
  AnimationInfo showInfoBubbleAnimationInfo;
  AnimationInfo numbersScaleAnimationInfo;
  float hidePositionZ = 0;
  float width = 1;
  Ref<Collider> checkObjectPartCollider;
  Vec3 defaultEulerAnglesInObjectPreview;
  Ref<SceneObject> orangeBubbleGameObject;
  Color orangeShadowColor;
  Ref<SceneObject> blueBubbleGameObject;
  Color blueShadowColor;

  ObjectPartByCounts objectPartByCount;
  Ref<ObjectPart> previewObjectPart;
  int index = 0;
  Vec3 bubbleScale{1};
  Vec3 hidePosition;
  Vec3 normalScale{1};
  int sortedPartCount = 0;
  bool isAllSorted = false;
  bool isShown = false;
  bool isHidded = true;
  std::string progressTextValue;
  Color textColor;
  AnyRef countRoutine;
  AnyRef shakeRoutine;
  Token hideAfterSortingObjectId;
  Token showBubbleObjectId;
};

}  // namespace toyshelf
