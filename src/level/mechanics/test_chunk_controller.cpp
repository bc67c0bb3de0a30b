/*
 * Runs one chunk with one mechanic in a loop: start, assemble, reload. The chunk is generated
 * before the mechanic receives it, so the mechanic finds the pieces already set up. The empty
 * second argument of `Initialize` stands for the absent parts container.
 */
#include "level/mechanics/test_chunk_controller.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "level/level/level.h"
#include "level/mechanics/base_controller.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "services/ab_test_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(TestChunkController);

void TestChunkController::Describe(Fields& fields) {
  fields("controllerPrefab", controllerPrefab)("chunkPrefab", chunkPrefab);
}

void TestChunkController::SetInstructionLevel() { AbTestController::SetInstructionLevel(true); }

void TestChunkController::SetPlaceLevel() { AbTestController::SetInstructionLevel(false); }

void TestChunkController::OnStart() {
  OnTestLevelInitialize();
  *currentPrefab = chunkPrefab;
  controller = Instantiate(controllerPrefab);
  // The hints show the ones of the mechanic that runs.
  Level::SetCurrentMechanic(controller->GetMechanicType());
  chunk = Instantiate(chunkPrefab, object);
  chunk->Generate();
  controller->Initialize(chunk, {});
  controller->OnChunkCollected.Subscribe(this, &TestChunkController::Controller_OnChunkCollected);
}

void TestChunkController::Controller_OnChunkCollected() {
  // Loading the scene by its own name starts the next round through `OnStart`, with a new chunk
  // and mechanic.
  Sequence(this).AppendInterval(2).AppendCallback([] { Scenes::Load(SCENE_NAME); });
}

}  // namespace toyshelf
