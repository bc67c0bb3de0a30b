/*
 * Spills a pack's pieces in timed batches and supplies the opening events, shine and preview
 * triggers that concrete packs share. `CreateDetails` places every piece up front, then a sequence
 * wakes them one batch after another inside the colliders it has switched on. Subclasses call
 * `EndOpen` when their own opening motion is over, which tells the listeners of `OnOpened`.
 */
#include "level/unboxing/parts_pack.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "level/model/object_part.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

void PartsPack::Describe(Fields& fields) {
  fields("effect", effect)("delayBetweenFallenObjectParts", delayBetweenFallenObjectParts);
  fields("countObjectPartsInFallen", countObjectPartsInFallen);
  fields("boxGenerateDetailsSize", boxGenerateDetailsSize);
  fields("packsCollidersGameObject", packsCollidersGameObject)("animator", animator);
}

// The walls stay off until `CreateDetails` needs them; a subclass that overrides this has to call
// it.
void PartsPack::OnCreate() { packsCollidersGameObject->SetActive(false); }

void PartsPack::CreateDetails(const std::vector<Ref<ObjectPart>>& parts, Action endCallback,
                              Callback<Ref<ObjectPart>> objectPartStartFallen) {
  std::vector<Ref<ObjectPart>> mixed = parts;
  Extensions::Shuffle(mixed);
  packsCollidersGameObject->SetActive(true);

  // Every piece is placed now and woken when its batch is due.
  const Sequence spill(fallenObjectPartId);
  float delay = 0;
  float placed = 0;
  int inBatch = 0;
  for (size_t i = 0; i < mixed.size(); ++i) {
    const Ref<ObjectPart> part = mixed[i];
    part->object->SetPosition(GetRandomPositionInBox());
    part->object->SetEulerAngles(GetRandomEulerAngle());
    // Intervals add up in the sequence, so only the step since the previous piece is appended.
    // Five pieces in batches of 2 with a 0.5 s delay wake at 0, 0, 0.5, 0.5 and 1 s.
    spill.AppendInterval(delay - placed);
    placed = delay;
    const bool isLast = i + 1 == mixed.size();
    spill.AppendCallback({this, [part, isLast, endCallback, objectPartStartFallen] {
                            part->object->SetActive(true);
                            objectPartStartFallen(part);
                            if (isLast) endCallback();
                          }});
    // A batch size of 0 or less is not matched here, so all the pieces then share the first batch.
    if (++inBatch == countObjectPartsInFallen) {
      inBatch = 0;
      delay += delayBetweenFallenObjectParts;
    }
  }
  // Nothing to spill is spilled at once.
  if (mixed.empty()) endCallback();
}

void PartsPack::StartOpen() { OnStartOpen(); }

void PartsPack::EndOpen() {
  OnOpened();
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) {
    audio->StopSound(AudioClipPath::packet_opening);
  }
}

Vec3 PartsPack::GetRandomPositionInBox() const {
  Random& random = Random::Shared();
  const Vec3 size = boxGenerateDetailsSize;
  // The sizes are halves: an x of 2 spans -2 to 2, four units in all, before the volume's pose is
  // applied.
  const Vec3 local(random.Float(-size.x, size.x), random.Float(-size.y, size.y),
                   random.Float(-size.z, size.z));
  return packsCollidersGameObject->ToWorld(local);
}

Vec3 PartsPack::GetRandomEulerAngle() { return Extensions::RandomAngle(); }

void PartsPack::EnableShineEffect() {
  if (!effect) return;
  effect->SetActive(true);
  // Each switch-on starts from zero angles, whatever turn the effect had before.
  effect->SetEulerAngles(Vec3(0));
}

void PartsPack::DisableShineEffect() {
  if (effect) effect->SetActive(false);
}

void PartsPack::StartPreviewAnimation() {
  if (animator) animator->SetTrigger(ANIMATOR_START_PREVIEW_TRIGGER_NAME);
}

void PartsPack::StopPreviewAnimation() {
  if (animator) animator->SetTrigger(ANIMATOR_STOP_PREVIEW_TRIGGER_NAME);
}

}  // namespace toyshelf
