/*
 * Swaps the displayed copy of a piece: the old copy is destroyed first, so passing an absent part
 * just clears the picture.
 */
#include "level/instruction/piece_picture.h"

#include "engine/assets/template.h"
#include "level/model/object_part.h"

namespace toyshelf {

void PiecePicture::Replace(Ref<ObjectPart>& picture, const Ref<ObjectPart>& part,
                           const Ref<SceneObject>& parent, Vec3 angles, std::optional<Vec3> scale) {
  if (picture) Destroy(picture->object);
  picture = {};
  if (!part || !parent) return;
  // The card stays hidden until it has a piece to show.
  parent->SetActive(true);
  picture = Instantiate(part, parent);
  picture->SetColors(part->BaseColors());
  picture->DisableRigidbody(true);
  // The angles are set in world space, so the parent's own rotation does not add to them, while
  // the position is relative to the parent.
  picture->object->SetEulerAngles(angles);
  picture->object->SetLocalPosition(Vec3(0));
  if (scale) picture->object->SetLocalScale(*scale);
  picture->SetPattern(true);
}

}  // namespace toyshelf
