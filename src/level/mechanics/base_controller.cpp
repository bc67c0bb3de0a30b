#include "level/mechanics/base_controller.h"

namespace toyshelf {

void BaseController::Describe(Fields& fields) { fields("mechanicType", mechanicType); }

void BaseController::Initialize(Ref<Chunk> newChunk, Ref<PartsPack> partsPack) {
  (void)partsPack;
  chunk = newChunk;
  isControllerInitialized = true;
  OnControllerInitialized(object->Position(), mechanicType);
}

void BaseController::SetKey(Template<Key> newKeyPrefab) { keyPrefab = std::move(newKeyPrefab); }

void BaseController::ChunkCollected() {
  if (!isStopped) OnChunkCollected();
}

void BaseController::Stop() {
  isStopped = true;
  isControllerInitialized = false;
  SetEnabled(false);
}

}  // namespace toyshelf
