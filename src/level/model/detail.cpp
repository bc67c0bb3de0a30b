/*
 * Puts a detail's pieces into their slots, and moves, spins or turns the detail as a whole.
 * `parts` and `partsLocation` are parallel lists that `SlotOf` pairs by index, so they must keep
 * the same length and order. The three methods that fly a piece share one path: look up the slot,
 * take the piece as a child, drop its finished look, then leave the motion to the piece with a
 * callback back into the detail. The detail's own spin and its turning tweens both write the
 * object's angles, so no such tween starts while a spin is on.
 */
#include "level/model/detail.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "level/model/object_part.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(Detail);

namespace {

/// The whole number before the first "_" of a name.
std::optional<int> LeadingNumber(std::string_view name) {
  // A name without "_" is taken whole, so "7" gives 7, while "_wheel" leaves an empty text and
  // gives nothing.
  const std::string_view first = name.substr(0, std::min(name.find('_'), name.size()));
  int value = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), value);
  // `from_chars` stops at the first character that does not fit without reporting an error, so the
  // check of `end` is what refuses "12a_wheel" instead of reading 12. A number too large for an
  // int is refused through `error`.
  if (first.empty() || error != std::errc() || end != first.data() + first.size()) return {};
  return value;
}

}  // namespace

std::optional<float> FixedSideAngle(SideType side) {
  switch (side) {
    case SideType::Left: return 270.0f;
    case SideType::Right: return 90.0f;
    case SideType::Backward: return 0.0f;
    case SideType::Forward: return 180.0f;
    // Backward's 0 is a real angle, so a side without an angle needs a value apart from it.
    default: return std::nullopt;
  }
}

void Detail::Describe(Fields& fields) {
  fields("parts", parts)("sideType", sideType)("partsLocation", partsLocation);
}

void Detail::OnDestroy() { tween::Kill(this); }

// Swapping two entries of `parts` therefore swaps the slots of those pieces. The pointer leads
// into `partsLocation` and holds only until that list changes.
const Location* Detail::SlotOf(const Ref<ObjectPart>& part) const {
  const auto found = std::ranges::find(parts, part);
  if (found == parts.end()) return nullptr;
  return &partsLocation.at(found - parts.begin());
}

void Detail::MovePartWithFinalOnNormalPosition(Ref<ObjectPart> objectPart,
                                               const AnimationInfo& info,
                                               const AnimationInfo& finalAnimationInfo,
                                               float offset, Action finalMoveCallback,
                                               Action moveCallback) {
  const Location* slot = SlotOf(objectPart);
  if (!slot) return;
  // The slot's pose is relative to this detail, so the piece has to be its child before the move
  // reads or writes local positions.
  objectPart->object->SetParent(object);
  objectPart->ShowFinished(false);
  objectPart->MoveWithFinalOnNormalPosition(*slot, info, finalAnimationInfo, offset,
                                            {this,
                                             [this, finalMoveCallback] {
                                               // The finished look is settled first, so both the
                                               // caller's callback and the listeners of `OnSetted`
                                               // find it up to date.
                                               ShowFinishedWhenComplete();
                                               finalMoveCallback();
                                               OnSetted();
                                             }},
                                            moveCallback);
}

void Detail::MovePartOnNormalPosition(Ref<ObjectPart> objectPart, const AnimationInfo& info,
                                      Action callback) {
  // Done ahead of the slot lookup, so the hologram goes even when the piece is not one of this
  // detail's and nothing flies.
  if (hologram) Destroy(hologram->object);
  hologram = {};
  const Location* slot = SlotOf(objectPart);
  if (!slot) return;
  objectPart->object->SetParent(object);
  objectPart->ShowFinished(false);
  objectPart->MoveOnNormalPosition(*slot, info, {this, [this, callback] {
                                                   ShowFinishedWhenComplete();
                                                   callback();
                                                 }});
}

void Detail::SetPartOnLocation(const AnimationInfo& info, const AnimationInfo& finalAnimationInfo,
                               float offset, Ref<ObjectPart> part, Action callback, float angle,
                               bool isChunkRotation) {
  const Location* slot = SlotOf(part);
  if (!slot) return;
  part->object->SetParent(object);
  part->ShowFinished(false);
  part->SetOnLocation(info, finalAnimationInfo, offset, *slot,
                      {this,
                       [this, callback] {
                         callback();
                         OnSetted();
                       }},
                      angle, isChunkRotation);
}

Ref<ObjectPart> Detail::CreateHologram(Ref<ObjectPart> part) {
  const Location* slot = SlotOf(part);
  if (!slot) return hologram;
  // Made as a child of this object, so the slot's local pose applies as it stands. The copy does
  // not join `parts`, and the check for completeness ignores it.
  hologram = Instantiate(part, object);
  hologram->DisableRigidbody(true);
  hologram->object->SetLocalPosition(slot->localPosition);
  hologram->object->SetLocalEulerAngles(slot->localEulerAngles);
  hologram->object->SetLocalScale(slot->scale);
  return hologram;
}

void Detail::ShowFinishedWhenComplete() {
  for (size_t i = 0; i < parts.size(); ++i) {
    const Ref<SceneObject> piece = parts[i]->object;
    // The parent is compared too, because the local position of a piece still lying elsewhere is
    // measured from another origin and could match the slot by chance.
    if (piece->Parent() != object ||
        !Extensions::Approximately(piece->LocalPosition(), partsLocation.at(i).localPosition)) {
      return;
    }
  }
  for (const Ref<ObjectPart>& part : parts) part->ShowFinished(true);
}

void Detail::MovePartsOnPositions(const AnimationInfo& info) {
  for (size_t i = 0; i < parts.size(); ++i) {
    const Ref<SceneObject> piece = parts[i]->object;
    const Location& slot = partsLocation.at(i);
    if (Extensions::Approximately(piece->LocalPosition(), slot.localPosition)) continue;
    // Each with an id of its own, so that moving one piece again does not stop another.
    info.Setup(tween::LocalMove(piece, slot.localPosition, info.duration), {});
    info.Setup(tween::LocalRotate(piece, slot.localEulerAngles, info.duration), {});
  }
}

void Detail::SetDetailOnLocation(const AnimationInfo& info, const AnimationInfo& finalAnimationInfo,
                                 float offset, const Location& location) {
  // Both legs and the turn run under the id `this`, so this one call ends an earlier flight before
  // the new one begins.
  tween::Kill(this);
  // `OnUpdate` would otherwise go on writing angles against the turn below. `isRotateAvailable`
  // stays as it was, so `ContinueRotate` can still resume the spin later.
  rotateSpeed.reset();
  const Vec3 approach = PositionBySideOffset(location.localPosition, offset, sideType, Vec3());
  const Vec3 end = location.localPosition;
  info.Setup(tween::LocalMove(object, approach, info.duration), this)
      .OnComplete({this, [this, end, finalAnimationInfo] {
                     finalAnimationInfo.Setup(
                         tween::LocalMove(object, end, finalAnimationInfo.duration), this);
                   }});
  info.Setup(tween::LocalRotate(object, location.localEulerAngles, info.duration), this);
}

void Detail::SetDetailOnLocationImmediate(const Location& location) {
  object->SetLocalPosition(location.localPosition);
  object->SetLocalEulerAngles(location.localEulerAngles);
}

// Shifts the detail itself. The slots are relative to it and move along, so `partsLocation` needs
// no change.
void Detail::AddOffsetToPartsLocation(Vec3 offset) { object->Translate(offset); }

void Detail::StartRotateDetail(float speed) {
  isRotateAvailable = true;
  // `lastRotateSpeed` outlives `StopRotate`, which clears only `rotateSpeed`; that is how
  // `ContinueRotate` knows the speed to resume.
  rotateSpeed = lastRotateSpeed = speed;
}

void Detail::ContinueRotate() {
  if (isRotateAvailable) rotateSpeed = lastRotateSpeed;
}

void Detail::OnUpdate() {
  if (!rotateSpeed) return;
  Vec3 angles = object->EulerAngles();
  // Scaled by the frame time to keep the speed independent of frame rate: 90 degrees a second over
  // a 0.02 second frame adds 1.8 degrees.
  angles.y += *rotateSpeed * Time::Delta();
  object->SetEulerAngles(angles);
}

// `diffAngle` receives the target angle, not a difference. For Left, a still detail at y 90 gets
// 270 and a tween, while one already at 270 gets -1 and stays. A side that is neither up, down nor
// one of the four fixed ones turns a still detail to 0 but leaves a spinning one alone.
void Detail::RotateDetail(SideType side, float& diffAngle,
                          const AnimationInfo& rotateAnimationInfo) {
  diffAngle = -1;
  if (side == SideType::Up || side == SideType::Down) return;
  // Read before the reset below. A detail caught spinning gets its tween even if its angle happens
  // to match the target at that moment.
  const bool wasSpinning = rotateSpeed.has_value() && isRotateAvailable;
  float angle = 0;
  if (const std::optional<float> fixed = FixedSideAngle(side)) {
    angle = *fixed;
    rotateSpeed.reset();
  } else if (rotateSpeed) {
    return;
  }
  diffAngle = angle;
  if (wasSpinning || std::abs(DeltaAngle(object->EulerAngles().y, angle)) > 0.01f) {
    rotateAnimationInfo.Setup(
        tween::Rotate(object, Vec3(0, angle, 0), rotateAnimationInfo.duration), this);
  } else {
    diffAngle = -1;
  }
}

void Detail::FindParts() {
  std::vector<Ref<ObjectPart>> found = object->GetAllInChildren<ObjectPart>();
  for (const Ref<ObjectPart>& part : found) part->DisableRigidbody(false);
  const bool isNumbered = std::ranges::all_of(found, [](const Ref<ObjectPart>& part) {
    return LeadingNumber(part->object->name).has_value();
  });
  // One name without a number keeps the whole list in the order it was found, since the sort reads
  // a number from each name. Numbers compare by value, so "2_b" comes before "10_a".
  if (isNumbered) {
    // A stable sort keeps the earlier of two equal numbers first.
    std::ranges::stable_sort(
        found, {}, [](const Ref<ObjectPart>& part) { return *LeadingNumber(part->object->name); });
  }
  parts = std::move(found);
}

// Follows the order of `parts`, so it has to run again whenever `FindParts` has rebuilt that list.
void Detail::SavePartsLocation() {
  partsLocation.clear();
  for (const Ref<ObjectPart>& part : parts) {
    const Ref<SceneObject> piece = part->object;
    partsLocation.push_back(
        {piece->LocalPosition(), piece->LocalEulerAngles(), piece->LocalScale()});
  }
}

}  // namespace toyshelf
