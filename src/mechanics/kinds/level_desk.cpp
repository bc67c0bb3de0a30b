/*
 * Sets up one playable level in a fixed order: the chunk, a level initialised with it, the
 * optional drop of its pieces, and last the camera's move.
 */
#include "mechanics/kinds/level_desk.h"

#include "level/camera/camera_controller.h"
#include "level/kinds/base_level.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "mechanics/tap/mechanic_desk.h"

namespace toyshelf {

REGISTER_COMPONENT(LevelDesk);

void LevelDesk::Describe(Fields& fields) {
  fields("chunkPrefab", chunkPrefab)("levelPrefab", levelPrefab);
  fields("chunkLocation", chunkLocation)("cameraLocation", cameraLocation);
  fields("cameraAnimationInfo", cameraAnimationInfo)("isDropPieces", isDropPieces);
  fields("dropCentre", dropCentre)("dropSize", dropSize);
}

void LevelDesk::OnStart() {
  chunk = Instantiate(chunkPrefab, object);
  chunk->object->SetLocalPosition(chunkLocation.localPosition);
  chunk->object->SetLocalEulerAngles(chunkLocation.localEulerAngles);
  auto info = std::make_shared<BaseLevelInfo>();
  info->chunks.push_back(chunk);
  // The chunk is handed over through the same info structure that the level kinds take in
  // Initialize.
  info->isTest = true;
  level = Instantiate(levelPrefab, object);
  level->Initialize(info);
  if (isDropPieces) MechanicDesk::DropPieces(*chunk, dropCentre, dropSize);
  // AtFlatLevel starts from the camera's arrival and ignores it while it has no chunk, so this
  // follows Initialize.
  CameraController::SetNewCameraLocationStatic(cameraLocation, cameraAnimationInfo, false, true);
}

}  // namespace toyshelf
