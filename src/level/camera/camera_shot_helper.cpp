/*
 * Renders a picture of a chunk's model by moving it under a separate spot, drawing it into a
 * texture with a dedicated camera, then putting it back where it was.
 */
#include "level/camera/camera_shot_helper.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"

namespace toyshelf {

REGISTER_COMPONENT(CameraShotHelper);

void CameraShotHelper::Describe(Fields& fields) {
  fields("shotCamera", shotCamera)("placeForShot", placeForShot)("texture", texture);
}

void CameraShotHelper::OnCreate() {
  if (shotCamera) shotCamera->SetEnabled(false);
}

// Leaves the model posed. The coefficient multiplies the current scale, so repeated calls
// compound: 2 with 0.5 gives 1, then 0.5.
void CameraShotHelper::TestSetChunkOnPosition(Ref<Chunk> chunk, const ObjectPreviewInfo& info) {
  SceneObject& model = *chunk->ParentObject();
  model.SetEulerAngles(info.eulerAngles);
  model.SetLocalScale(model.LocalScale() * info.scaleCoefficient);
  model.SetParent(placeForShot);
  model.SetLocalPosition(info.localPosition);
}

std::shared_ptr<Texture> CameraShotHelper::TakeCameraShot(Ref<Chunk> chunk,
                                                          const ObjectPreviewInfo& info) {
  SceneObject& model = *chunk->ParentObject();
  const Ref<SceneObject> parent = model.Parent();
  const Vec3 scale = model.LocalScale();
  const Quat rotation = model.Rotation();
  const Vec3 position = model.Position();

  TestSetChunkOnPosition(chunk, info);
  if (shotCamera && texture) shotCamera->RenderTo(*texture);

  // The parent comes first because the saved local scale is relative to it.
  model.SetParent(parent);
  model.SetLocalScale(scale);
  model.SetRotation(rotation);
  model.SetPosition(position);
  // Shots share this one texture, so a later one draws over the picture an earlier caller holds.
  return texture;
}

}  // namespace toyshelf
