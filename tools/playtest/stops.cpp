#include "playtest/stops.h"

#include <stdexcept>

#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/assets/template.h"
#include "engine/host/device.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "level/camera/camera_controller.h"
#include "level/generation/generator.h"
#include "level/instruction/instruction_controller.h"
#include "level/location/location_chunk.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/packet.h"
#include "mechanics/tap/place2_controller.h"
#include "meta/chests/chest.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_window.h"
#include "meta/chests/key.h"
#include "meta/coins/coin_animation_info.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "services/zavu_ads_manager.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf::playtest {
namespace {

// The splash's loading bar is the one image on screen that fills.
float LoadingBar() {
  for (const Ref<Image>& image : Scenes::FindAll<Image>()) {
    if (image->fill != Fill::None) return image->fillAmount;
  }
  return 0;
}

/// Launches the game and waits until the splash has given way to it.
void ReachGame(Session& session) {
  session.Launch();
  session.Run(4);
}

void ReachCoinPopup(Session& session) {
  ReachGame(session);
  // The offer comes once a period of play has passed, and its buttons a moment later.
  session.Run(static_cast<float>(*ZavuAdsManager::zdcpTime) + 2);
}

// The box stands on the desk of its developer scene; the game scene's level brings one there too.
constexpr const char* kUnboxingScene = "Unboxing";

Vec2 BoxOnScreen() { return ScreenPointOf("Box/Body"); }

/// Holds the finger on the box for `seconds` of cutting, and leaves it down.
void ReachCut(Session& session, float seconds) {
  session.Launch(kUnboxingScene);
  session.Run(1);
  Hold(session, BoxOnScreen(), seconds);
}

/// Cuts the box right open and waits while the packets tumble out and the box lifts off them.
void ReachPackets(Session& session) {
  ReachCut(session, 1.7f);
  Lift(session, BoxOnScreen());
  session.Run(1.9f);
}

/// The packet that has come up in front of the player, where it is on screen.
Vec2 OpenablePacketOnScreen() {
  for (const Ref<Packet>& packet : Scenes::FindAll<Packet>()) {
    if (!packet->IsOpenAvailable()) continue;
    const Vec3 at = Camera::Main()->WorldToScreenPoint(packet->object->Position());
    return {at.x, at.y};
  }
  throw std::runtime_error("no packet has come up to be opened");
}

/// The UI kit laid out over the sample scene, with the coin bar in and a reward flying into it.
void ShowKit(Session& session) {
  session.Launch("Sample");
  Instantiate(Template<>::Load("ui/window_manager"));
  const Ref<SceneObject> sheet = Instantiate(Template<>::Load("ui/kit/sheet"));
  session.Step();
  WindowManager::Instance()->ShowCoinBar();
  session.Run(1);
  const Vec3 claim = sheet->Find("Panel/Body/Greens/Claim")->Position();
  WindowManager::Instance()->StartCoinAnimation(claim, 50, {}, true);
  session.Run(0.75f);
}

/// The game with a finished location on the desk, seen from one of the director's viewpoints, as
/// its templates author them. An offset viewpoint is seen about the location's middle.
std::function<void(Session&)> ShowViewpoint(const char* name, Vec3 addedPosition = {}) {
  return [name, addedPosition](Session& session) {
    ReachGame(session);
    Instantiate(Template<>::Load("locations/farm"));
    const Ref<CameraController> director = CameraController::Instance();
    const Location* viewpoint = Fields::Of(*director).Find<Location>(name);
    if (!viewpoint) throw std::runtime_error(std::string("no viewpoint ") + name);
    director->SetNewCameraLocation(*viewpoint, {}, addedPosition, true, false);
    session.Run(0.5f);
  };
}

/// The same from where a mechanic of `type` starts, about the place where parts are built.
void ShowBuilding(Session& session) {
  ReachGame(session);
  Instantiate(Template<>::Load("locations/farm"));
  const Ref<CameraController> director = CameraController::Instance();
  const auto* starts =
      Fields::Of(*director).Find<std::vector<LocationByMechanic>>("cameraStartLocationByMechanics");
  for (const LocationByMechanic& start : *starts) {
    if (start.mechanicType == MechanicType::Instruction) {
      director->SetNewCameraLocation(start.location, {}, {0, 0, -3.2f}, true, false);
    }
  }
  session.Run(0.5f);
}

/// A finger goes down on a screen point and up again, a frame each.
void TapAt(Session& session, Vec2 point) {
  InputFeed::Finger(0, TouchPhase::Began, point);
  session.Step();
  InputFeed::Finger(0, TouchPhase::Ended, point);
  session.Step();
}

/// Where a piece is on screen, in pixels.
Vec2 OnScreen(const Ref<ObjectPart>& part) {
  const Vec3 point = CameraController::Camera()->WorldToScreenPoint(part->object->Position());
  return {point.x, point.y};
}

/// The instruction table laid out; the player has placed the first piece, so the hologram of the
/// second glows at its slot.
void ReachInstructionTable(Session& session) {
  session.Launch("InstructionDesk");
  session.Run(1);
  const Ref<InstructionController> mechanic = Scenes::Find<InstructionController>();
  const Ref<Chunk> chunk = Scenes::Find<Chunk>();
  // The piece that lies on the table for the needed one: the first of its group.
  for (const ObjectPartByCounts& group : mechanic->ObjectPartsByCounts()) {
    for (const Ref<ObjectPart>& part : *group.objectParts) {
      bool isNeedChange = false;
      if (part->object->IsActive() &&
          chunk->IsSimilarObjects(part, mechanic->NeededPart(), isNeedChange)) {
        TapAt(session, OnScreen(part));
        session.Run(1.5f);
        return;
      }
    }
  }
}

/// The pile in front of the tractor; the player has tapped the first needed piece out of it.
void ReachPile(Session& session) {
  session.Launch("PileDesk");
  session.Run(2.5f);
  const Ref<Place2Controller> mechanic = Scenes::Find<Place2Controller>();
  TapAt(session, OnScreen(mechanic->NeededPart()));
  session.Run(1.5f);
}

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
  view.localPosition += Vec3(4, 1.5, -10);
  view.localEulerAngles += Vec3(0, 12, 0);
  LookFrom(view);
  session.Run(2.5f);
}

/// The chest room's developer scene with two keys held and the chests dropped onto the table.
Ref<ChestController> ReachChestRoom(Session& session) {
  session.Launch("ChestRoom");
  session.Run(1);
  const Ref<ChestController> chests = Scenes::Find<ChestController>();
  ChestController::SetKeysCount(2);
  chests->TryShowChestRoom();
  session.Run(2.5f);
  return chests;
}

/// Taps the first closed chest of the room where it stands on screen.
void OpenChest(Session& session, const Ref<ChestController>& chests) {
  for (const Ref<Chest>& chest : chests->CurrentChests()) {
    if (chest->IsOpen()) continue;
    const Vec3 at = CameraController::Camera()->WorldToScreenPoint(chest->object->Position() +
                                                                   Vec3(0, 0.7f, 0));
    TapAt(session, {at.x, at.y});
    return;
  }
  throw std::runtime_error("every chest is open");
}

/// Opens chests, with more keys when they run out, until the main prize is out, then closes.
void ReachWonPacket(Session& session) {
  const Ref<ChestController> chests = ReachChestRoom(session);
  for (int opened = 0; opened < 6; ++opened) {
    if (ChestController::KeysCount() == 0) {
      Scenes::Find<ChestWindow>()->AddKeys();
      session.Run(0.5f);
    }
    OpenChest(session, chests);
    session.Run(0.3f);
    if (chests->CurrentChestPrizeInfos()[static_cast<size_t>(opened)].isMainPrize) break;
  }
  session.Run(2.5f);
  Scenes::Find<ChestWindow>()->TryClose();
  session.Run(1);
}

}  // namespace

const std::vector<Stop>& Stops() {
  static const std::vector<Stop> stops = {
      {"splash",
       [](Session& session) {
         session.Launch();
         for (int frame = 0; frame < 600 && LoadingBar() < 0.48f; ++frame) session.Step();
       }},
      {"sample",
       [](Session& session) {
         session.Launch("Sample");
         session.Run(3);
       }},
      {"exit_dialog",
       [](Session& session) {
         ReachGame(session);
         PressKey(session, KeyCode::Back);
         session.Run(0.5f);
       }},
      {"coin_popup", ReachCoinPopup},
      {"rewarded_video",
       [](Session& session) {
         ReachCoinPopup(session);
         TapObject(session, "CoinPopup/Window/Watch");
         session.Run(1);
       }},
      {"model",
       [](Session& session) {
         session.Launch("ModelDesk");
         session.Run(1);
       }},
      {"location_farm",
       [](Session& session) {
         session.Launch("LocationFarm");
         session.Run(1);
       }},
      {"location_seaside",
       [](Session& session) {
         session.Launch("LocationSeaside");
         session.Run(1);
       }},
      {"location_park",
       [](Session& session) {
         session.Launch("LocationPark");
         session.Run(1);
       }},
      {"box_cut", [](Session& session) { ReachCut(session, 0.8f); }},
      {"packets", ReachPackets},
      {"packet_open",
       [](Session& session) {
         ReachPackets(session);
         session.Run(1.5f);
         // Along the strip from its left end, a little under half the way that opens it by itself.
         const Vec2 packet = OpenablePacketOnScreen();
         const float width = Screen::Size().x;
         const Vec2 from = packet + Vec2(-0.2f * width, 0.12f * width);
         Hold(session, from, 0.1f);
         DragTo(session, from, from + Vec2(0.3f * width, 0), 0.4f);
         session.Run(0.2f);
       }},
      {"ui_kit", ShowKit},
      {"room", ReachGame},
      {"camera_location", ShowViewpoint("cameraLocationForLocationChunk")},
      {"camera_cut_box", ShowViewpoint("cameraLocationForCutBox")},
      {"camera_build", ShowBuilding},
      {"camera_sorting", ShowViewpoint("cameraLocationForSorting")},
      {"camera_connect", ShowViewpoint("cameraOffsetLocationForConnectChunk", {1.2f, 0.2f, -0.9f})},
      {"camera_sticker", ShowViewpoint("stickerCameraLocation")},
      {"camera_win", ShowViewpoint("winCameraLocation")},
      {"instruction", ReachInstructionTable},
      {"pile", ReachPile},
      {"shelf", ShowShelf},
      {"shelf_room", ShowShelfRoom},
      {"key",
       [](Session& session) {
         session.Launch("ChestRoom");
         session.Run(1);
         // As a mechanic hands it a tap.
         Scenes::Find<Key>()->Select();
         session.Run(0.45f);
       }},
      {"chest_room", [](Session& session) { ReachChestRoom(session); }},
      {"chest_prize",
       [](Session& session) {
         const Ref<ChestController> chests = ReachChestRoom(session);
         OpenChest(session, chests);
         session.Run(0.9f);
       }},
      {"won_packet", ReachWonPacket},
  };
  return stops;
}

}  // namespace toyshelf::playtest
