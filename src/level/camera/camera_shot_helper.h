#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace toyshelf {

class Camera;
class Chunk;
class Texture;
struct ObjectPreviewInfo;

/// Takes a picture of a chunk's model for its preview: poses the model in front of a camera of
/// its own, renders once and puts the model back as it was.
class CameraShotHelper final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The same picture for every shot, holding the latest one.
  std::shared_ptr<Texture> TakeCameraShot(Ref<Chunk> chunk, const ObjectPreviewInfo& info);
  /// Poses the model as for a shot, and leaves it there.
  void TestSetChunkOnPosition(Ref<Chunk> chunk, const ObjectPreviewInfo& info);

 private:
  void OnCreate() override;

  /// Kept switched off: it draws only when asked.
  Ref<Camera> shotCamera;
  Ref<SceneObject> placeForShot;
  std::shared_ptr<Texture> texture;
};

}  // namespace toyshelf
