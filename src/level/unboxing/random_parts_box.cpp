/*
 * Runs a box of pieces that opens with an upward swipe instead of an unzip. `Move` remembers the
 * starting pose, flies the box in and only then listens for drags; a long enough swipe stops the
 * listening and lifts the cap, after which `EndOpen` reports the box opened. `Reset` puts back
 * what `Move` and `Open` stored, so it relies on both having run.
 */
#include "level/unboxing/random_parts_box.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "level/location/location_pose.h"
#include "shell/input/drag_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(RandomPartsBox);

namespace {

/// Where a hidden box goes, in world y.
constexpr float kHiddenHeight = 20;

}  // namespace

void RandomPartsBox::Describe(Fields& fields) {
  PartsPack::Describe(fields);
  fields("endMoveLocation", endMoveLocation)("openedPacketLocation", openedPacketLocation);
  fields("moveAnimationInfo", moveAnimationInfo)("rotateAnimationInfo", rotateAnimationInfo);
  fields("hideAnimationInfo", hideAnimationInfo)("moveCapAnimationInfo", moveCapAnimationInfo);
  fields("capTransform", capTransform)("capOpenDeltaY", capOpenDeltaY);
  fields("swipeDistanceToOpen", swipeDistanceToOpen);
  fields("capGameObject", capGameObject)("boxGameObject", boxGameObject);
}

void RandomPartsBox::OnDestroy() {
  StopListening();
  tween::Kill(this);
  tween::Kill(moveObjectId);
}

void RandomPartsBox::StopListening() {
  DragController::OnDragBegin.Unsubscribe(this);
  DragController::OnProcessDrag.Unsubscribe(this);
}

// The caller's location is ignored: the box flies to its own `endMoveLocation`, just as `Rotate`
// uses `openedPacketLocation`.
void RandomPartsBox::Move(const Location&, Action callback) {
  startPosition = object->Position();
  startRotation = object->EulerAngles();
  ApplyLocation(endMoveLocation, object, moveAnimationInfo, moveObjectId,
                {this, [this, callback] {
                   callback();
                   DragController::OnDragBegin.Subscribe(
                       this, &RandomPartsBox::DragController_OnDragBegin);
                   DragController::OnProcessDrag.Subscribe(
                       this, &RandomPartsBox::DragController_OnProcessDrag);
                 }});
}

void RandomPartsBox::DragController_OnDragBegin(Vec2) {
  startDragPosition = Input::PointerPosition();
}

void RandomPartsBox::DragController_OnProcessDrag(Vec2, Vec2) {
  // Only upward travel counts. With a distance of 200 and a start at y 300, the box opens once the
  // pointer reaches y 500; sideways or downward movement does nothing.
  if (Input::PointerPosition().y - startDragPosition.y < swipeDistanceToOpen) return;
  // Comes first so that further events of the same drag can't open the box again.
  StopListening();
  PartsPack::StartOpen();
  Open();
}

void RandomPartsBox::Open() {
  startCapLocalPosition = capTransform->LocalPosition();
  OnStartOpen();
  moveCapAnimationInfo
      .Setup(tween::MoveY(capTransform, startCapLocalPosition.y + capOpenDeltaY,
                          moveCapAnimationInfo.duration),
             this)
      .OnComplete({this, [this] {
                     // The cap goes before `EndOpen`, so listeners of `OnOpened` find the box
                     // already uncapped.
                     capGameObject->SetActive(false);
                     EndOpen();
                   }});
}

void RandomPartsBox::Rotate(const Location&, Action callback) {
  ApplyLocation(openedPacketLocation, object, rotateAnimationInfo, moveObjectId, callback);
}

void RandomPartsBox::CreateDetails(const std::vector<Ref<ObjectPart>>& parts, Action endCallback,
                                   Callback<Ref<ObjectPart>> objectPartStartFallen) {
  animator->SetTrigger(SHAKE_TRIGGER);
  // Joined to the caller's callback, so the shaking stops when the last piece is out. The base
  // class also runs it for an empty list, so the box doesn't shake on with nothing to spill.
  endCallback += {this, [this] { animator->SetTrigger(STOP_TRIGGER); }};
  PartsPack::CreateDetails(parts, std::move(endCallback), std::move(objectPartStartFallen));
}

void RandomPartsBox::Hide(Action callback) {
  // The walls around the spilled pieces stay up for the hide delay and are then dropped, apart
  // from the tween that lifts the box.
  tween::After(hideAnimationInfo.delay, this,
               [this] { packsCollidersGameObject->SetActive(false); });
  hideAnimationInfo.Setup(tween::MoveY(object, kHiddenHeight, hideAnimationInfo.duration), this)
      .OnComplete({this, [this, callback] {
                     OnHide();
                     callback();
                     // Switched off last, after `callback`; a `Reset` made from within that
                     // callback would have its `boxGameObject` switched off again here.
                     boxGameObject->SetActive(false);
                   }});
}

void RandomPartsBox::Reset() {
  capGameObject->SetActive(true);
  boxGameObject->SetActive(true);
  object->SetPosition(startPosition);
  object->SetEulerAngles(startRotation);
  // This position is stored in `Open`, not in `Move`, because the cap is first moved there.
  capTransform->SetLocalPosition(startCapLocalPosition);
}

}  // namespace toyshelf
