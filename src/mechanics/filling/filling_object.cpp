/*
 * Registers the skin and its previewer, and places a new copy of a skin on the stage.
 */
#include "mechanics/filling/filling_object.h"

#include "mechanics/filling/filling_object_previewer.h"

namespace toyshelf {

REGISTER_COMPONENT(FillingObject);
REGISTER_COMPONENT(FillingObjectPreviewer);

void FillingObject::Describe(Fields& fields) {
  fields("backgroundIcon", backgroundIcon)("topFillableIcon", topFillableIcon);
  fields("skinInPreviewerOffset", skinInPreviewerOffset);
}

void FillingObjectPreviewer::Describe(Fields& fields) {
  fields("parentTransform", parentTransform)("startTransform", startTransform);
}

// An empty template leaves the stage as it is. Without a parent or start transform, the
// previewer's own object stands in. The position is set in world space after parenting, so the
// parent's place doesn't shift it.
void FillingObjectPreviewer::Initialize(const Template<FillingObject>& skin) {
  if (!skin) return;
  skinObject = Instantiate(skin, parentTransform ? parentTransform : object);
  const Vec3 start = startTransform ? startTransform->Position() : object->Position();
  skinObject->object->SetPosition(start + skin->SkinInPreviewerOffset());
}

}  // namespace toyshelf
