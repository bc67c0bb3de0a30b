/*
 * Drives the game loop for the level tests and writes each signal of the level and its manager
 * into one list, so a test can compare their order across both. StartLoop comes first, since the
 * other steps act on the level that the loop builds; BuildPart is followed by ConnectPart to
 * finish a part.
 */
#include "level/level/level_fixture.h"

#include "engine/host/store.h"
#include "level/location/location_chunk_helper.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_mechanic_ui_controller.h"
#include "shell/input/drag_controller.h"

namespace toyshelf {

void LevelFixture::StartLoop() {
  // A test calls this again after a relaunch; subscribing twice would put each entry into the list
  // twice.
  if (!isListening) Listen();
  loop = Instantiate(Template<>::Load("loop/loop"));
  Step();
}

void LevelFixture::Listen() {
  isListening = true;
  Level::OnLevelStateChanged.Subscribe(&listener, [this](LevelState state) {
    told.push_back("state " + std::string(EnumName(state)));
  });
  Level::OnNeedShowBuildButton.Subscribe(&listener, [this] { told.push_back("build button"); });
  Level::OnNeedShowStartOpenBoxButton.Subscribe(&listener,
                                                [this] { told.push_back("open box button"); });
  Level::OnLevelCompleted.Subscribe(&listener, [this] { told.push_back("completed"); });
  LevelManager::OnLevelEnded.Subscribe(&listener, [this](EndedLevelInfo info) {
    // Gives "ended 50 part" for one part of a location and "ended 50 whole" for its last.
    told.push_back("ended " + std::to_string(info.coinsCount) +
                   (info.isPartOfLevel ? " part" : " whole"));
  });
  LevelManager::OnLevelExit.Subscribe(&listener,
                                      [this](bool, EndedLevelInfo) { told.push_back("exit"); });
}

Ref<Level> LevelFixture::CurrentLevel() const {
  return LevelManager::Instance()->CurrentLevel().As<Level>();
}

Ref<ScriptedMechanic> LevelFixture::Mechanic() const {
  return CurrentLevel()->CurrentController().As<ScriptedMechanic>();
}

void LevelFixture::SaveFarm(std::vector<bool> built) {
  SavedLocationInfo info;
  info.isCompletedChunks = std::move(built);
  LocationChunkHelper::SaveLocationInfo("farm", info);
}

std::vector<bool> LevelFixture::SavedFarm() {
  // The helper answers a missing record with three unbuilt parts, so an empty list here tells "no
  // record" from "nothing built".
  if (Store::GetString(kFarmRecord).empty()) return {};
  return LocationChunkHelper::GetSavedLocationInfo("farm", 3).isCompletedChunks;
}

void LevelFixture::BuildPart() {
  CurrentLevel()->MenuWindow_OnBuildButtonClicked();
  Step();
  Mechanic()->ChunkCollected();
  // A part with stickers waits for Done; these leave them on their card.
  const Ref<StickerMechanicController> stickers =
      CurrentLevel()->CurrentStickerMechanicController();
  if (stickers && stickers->IsShown()) StickerMechanicUiController::OnNext();
}

void LevelFixture::ConnectPart() {
  // The swipe counts only once the level has reached SetChunk.
  Run(0.5f);
  DragController::OnProcessDrag({0.5f, 0.5f}, {0, -1});
  Step();
}

}  // namespace toyshelf
