#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/generation/generator.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

/// The shelves' developer scene, its level list composed as the level loop leaves it after
/// `completed` levels.
Ref<ShelfManager> OpenShelves(Session& session, int completed) {
  session.Launch("Shelves");
  const std::shared_ptr<Generator> generator = Scenes::Find<LevelManager>()->GetGenerator();
  generator->FillPregeneratedChunks();
  const int listed = static_cast<int>(generator->PregeneratedPaths().size());
  generator->GenerateRandomLevelsForPregenerated(listed, completed + 31 - listed);
  return ShelfManager::Instance();
}

/// The location of level index `level`, finished on the desk as a level leaves it.
Ref<LocationChunk> FinishedLocation(int level) {
  const std::vector<std::vector<std::string>> paths =
      Scenes::Find<LevelManager>()->GetGenerator()->PregeneratedPaths();
  return Instantiate(Template<LocationChunk>::Load(paths.at(static_cast<size_t>(level)).front()));
}

void LookFrom(const Location& location) {
  const Ref<SceneObject> camera = Camera::Main()->object;
  camera->SetPosition(location.localPosition);
  camera->SetEulerAngles(location.localEulerAngles);
}

/// The current shelf of the second template with three locations on it, as the location of the
/// level just won flies onto the fourth place beside the waiting boxes.
void ShowShelf(Session& session) {
  const Ref<ShelfManager> shelves = OpenShelves(session, 9);
  shelves->CreateCurrentShelf(8);
  ProgressManager::SetLastCompletedLevel(9);
  LookFrom(shelves->CameraLocationForCurrentShelf());
  session.Step();
  shelves->SetLocationChunkToPlace(FinishedLocation(8));
  session.Run(2);
}

/// A full shelf gone into the room beside the earlier ones, seen along the row of shelves.
void ShowShelfRoom(Session& session) {
  const Ref<ShelfManager> shelves = OpenShelves(session, 28);
  shelves->CreateCurrentShelf(27);
  ProgressManager::SetLastCompletedLevel(28);
  session.Step();
  shelves->SetLocationChunkToPlace(FinishedLocation(27));
  session.Run(1.5f);
  shelves->CreatePreviousShelves(27, false);
  shelves->SetCurrentShelfToShelfRoom();
  shelves->DisableBoxesInCurrentShelf();
  // As the collection shows them, the earlier shelves hold their locations.
  for (const Ref<Shelf>& shelf : shelves->AllPreviousShelves()) shelf->CreateLevels();
  Location view = shelves->CameraLocationForCurrentShelfInRoom();
  view.localPosition += Vec3(-2, 2.5, -14);
  view.localEulerAngles += Vec3(0, 8, 0);
  LookFrom(view);
  session.Run(2.5f);
}

}  // namespace

std::vector<Stop> CollectionStops() {
  return {
      {"shelf", ShowShelf},
      {"shelf_room", ShowShelfRoom},
  };
}

}  // namespace toyshelf::playtest
