#include "level/mechanics/base_controller.h"

#include "meta/chests/chest_controller.h"
#include "meta/chests/key.h"

namespace toyshelf {

void BaseController::Describe(Fields& fields) { fields("mechanicType", mechanicType); }

void BaseController::Initialize(Ref<Chunk> newChunk, Ref<PartsPack> partsPack) {
  (void)partsPack;
  chunk = newChunk;
  isControllerInitialized = true;
  OnControllerInitialized(object->Position(), mechanicType);
}

void BaseController::SetKey(Template<Key> newKeyPrefab) { keyPrefab = std::move(newKeyPrefab); }

Ref<Key> BaseController::CreateKey(Ref<SceneObject> parent) const {
  // Without the template the mechanic was not started by a level of keys (a big level, say), so
  // an offer left over from elsewhere does not count.
  if (!keyPrefab || !ChestController::IsKeyAvailable()) return {};
  return Instantiate(keyPrefab, parent);
}

void BaseController::ChunkCollected() {
  if (!isStopped) OnChunkCollected();
}

void BaseController::Stop() {
  isStopped = true;
  isControllerInitialized = false;
  SetEnabled(false);
}

}  // namespace toyshelf
