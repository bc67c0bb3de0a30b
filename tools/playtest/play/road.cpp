#include "playtest/play/road.h"

#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "level/instruction/instruction_controller.h"
#include "level/instruction/piece_picker.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/mechanics/base_controller.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/box_open_module.h"
#include "level/unboxing/packet.h"
#include "mechanics/tap/place2_controller.h"
#include "playtest/play/extras.h"
#include "playtest/play/pile.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/windows/window_manager.h"

namespace toyshelf::playtest {
namespace {

// Buttons a player presses on the way, in the order they are looked for.
constexpr const char* kButtons[] = {
    "WinScreen/Panel/Body/Usual/Claim",
    "WinScreen/Panel/Body/Triple/Plain",
    "Rank/Buttons/Continue",
    "Rank/Buttons/NoThanks",
    // The golden part is worth a video.
    "GoldPacketOffer/Watch",
    "GoldPacketOffer/Decline",
    "CoinPopup/Window/Close",
    // The sticker step may be left with its stickers on the card.
    "StickerMechanicUi/Safe/Done",
    // The chest room: two more keys for a video while it offers them, then on and out; a won
    // packet is kept for later.
    "ChestScreen/Bottom/AddKeys/Button",
    "ChestScreen/Bottom/Continue/Button",
    "ChestScreen/Bottom/Close/Button",
    "WinPacket/Panel/Content/Later",
    // The invitation into the big levels, which the road goes past.
    "BigLevelPiarScreen/Panel/Body/Later",
};

// A player gives up on a location that has not moved on in this long.
constexpr float kPatience = 90;

Ref<Level> CurrentLevel() {
  // Found, not asked for: before the game scene is in, asking would make a manager of its own.
  const Ref<LevelManager> manager = Scenes::Find<LevelManager>();
  const Ref<BaseLevel> level = manager ? manager->CurrentLevel() : Ref<BaseLevel>();
  return level ? level.As<Level>() : Ref<Level>();
}

/// The piece lying on the instruction table that the slot with the hologram asks for.
Ref<ObjectPart> InstructionPiece(const InstructionController& mechanic) {
  const Ref<ObjectPart> needed = mechanic.NeededPart();
  const Ref<Chunk> chunk = Scenes::Find<Chunk>();
  if (!needed || !chunk) return {};
  for (const ObjectPartByCounts& group : mechanic.ObjectPartsByCounts()) {
    for (const Ref<ObjectPart>& part : *group.objectParts) {
      bool isNeedChange = false;
      if (part->object->IsActive() && chunk->IsSimilarObjects(part, needed, isNeedChange)) {
        return part;
      }
    }
  }
  return {};
}

}  // namespace

bool OpenPacket(Session& session) {
  for (const Ref<Packet>& packet : Scenes::FindAll<Packet>()) {
    if (!packet->object->IsActive() || !packet->IsOpenAvailable()) continue;
    const float width = Screen::Size().x;
    const Vec2 from = OnScreen(*packet->object) + Vec2(-0.2f * width, 0.12f * width);
    Hold(session, from, 0.1f);
    DragTo(session, from, from + Vec2(0.6f * width, 0), 0.5f);
    Lift(session, from + Vec2(0.6f * width, 0));
    session.Run(0.3f);
    return true;
  }
  return false;
}

namespace {

/// In the pile of the tap mechanic.
bool TapInPile(Session& session, const Place2Controller& pile) {
  return TapLoosePiece(session, pile.NeededPart(), pile.RemainingParts());
}

}  // namespace

bool TapNeededPiece(Session& session) {
  if (const Ref<Place2Controller> pile = Scenes::Find<Place2Controller>()) {
    return TapInPile(session, *pile);
  }
  const Ref<InstructionController> table = Scenes::Find<InstructionController>();
  const Ref<ObjectPart> piece = table ? InstructionPiece(*table) : Ref<ObjectPart>();
  if (!piece || !piece->object->IsActive()) return false;
  TapAt(session, OnScreen(*piece->object));
  session.Run(0.25f);
  return true;
}

/// A swipe down from above the middle, which presses a built part that stands over its place.
void PressModelIn(Session& session) {
  const Vec2 from = Middle() + Vec2(0, 0.15f * Screen::Size().y);
  const Vec2 to = from - Vec2(0, 0.45f * Screen::Size().y);
  Hold(session, from, 0.05f);
  DragTo(session, from, to, 0.4f);
  Lift(session, to);
  session.Run(0.3f);
}

namespace {

/// Taps the button at `path` when it takes a tap, then lets `seconds` pass; false when it does not.
bool TapIfTappable(Session& session, const std::string& path, float seconds) {
  if (!IsTappable(path)) return false;
  TapObject(session, path);
  session.Run(seconds);
  return true;
}

/// Taps the way home from the big levels' screen, when it shows.
bool LeaveBigLevels(Session& session) {
  return TapIfTappable(session, "BigLevelScreen/Safe/Close", 0.5f);
}

/// One look at the screen and what a player does about it; false when there is nothing to do but
/// wait.
bool Act(Session& session, const Level& level) {
  // A video asked for is watched to its end; an interstitial ad is closed as soon as it can be.
  if (FindActive("PublisherCards/Card/Window/Countdown")) return false;
  if (TapIfTappable(session, "PublisherCards/Card/Window/Close", 0.3f)) return true;
  if (DecorateModel(session) || OpenChest(session)) return true;
  for (const char* button : kButtons) {
    if (TapIfTappable(session, button, 0.3f)) return true;
  }
  const Ref<WindowManager> windows = Scenes::Find<WindowManager>();
  switch (level.CurrentLevelState()) {
    case LevelState::Shelf:
    case LevelState::ChoosePacket:
      // The home screen asks for a tap anywhere, to fetch the box or to build the next part.
      if (windows && windows->IsWindowActive(WindowType::MenuScreen) &&
          !windows->IsWindowActive(WindowType::ChestScreen) && FindActive("MenuScreen/Hint/Pill")) {
        TapAt(session, Middle());
        session.Run(0.3f);
        return true;
      }
      return false;
    case LevelState::OpenBox: {
      if (!BoxOpenModule::IsBoxReady()) return false;
      const Ref<BoxOpenModule> box = Scenes::Find<BoxOpenModule>();
      if (!box) return false;
      const Vec2 at = OnScreen(*box->object);
      Hold(session, at, 0.1f);
      for (int frame = 0; frame < 600 && level.CurrentLevelState() == LevelState::OpenBox &&
                          BoxOpenModule::IsBoxReady();
           ++frame) {
        session.Step();
      }
      Lift(session, at);
      return true;
    }
    case LevelState::Playing:
      return OpenPacket(session) || TapKey(session) || TapNeededPiece(session);
    case LevelState::SetChunk:
      // The built part stands over its place: a swipe down presses it in.
      PressModelIn(session);
      return true;
    default: return false;
  }
}

/// The location's parts whose models stand in it, by their chunks' paths.
std::vector<std::string> BuiltParts(const Level& level) {
  std::vector<std::string> built;
  const Ref<LocationChunk> location = level.GetLocationChunk();
  if (!location) return built;
  for (const ChunkByObject& part : location->ChunksByObjects()) {
    if (part.objectModel && part.objectModel->object->IsActive()) {
      built.push_back(part.chunkPrefab.Path());
    }
  }
  return built;
}

/// A level that has its box open and is waiting for, or building, a part.
bool IsAmidParts() {
  const Ref<Level> level = CurrentLevel();
  return level && (level->CurrentLevelState() == LevelState::ChoosePacket ||
                   level->CurrentLevelState() == LevelState::Playing);
}

}  // namespace

bool QuitInPart(Session& session) {
  // Some pieces of a part after the first placed, and the game quit there.
  PlayUntil(session, [] {
    const Ref<Level> level = CurrentLevel();
    const Ref<BaseController> mechanic = Scenes::Find<BaseController>();
    return level && level->CurrentLevelState() == LevelState::Playing &&
           level->CompletedChunksCount() > 0 && mechanic && mechanic->IsControllerInitialized();
  });
  const int quitAt = session.Frames() + static_cast<int>(1.0f / Session::kStep);
  PlayOn(session, [&] { return session.Frames() >= quitAt; });
  const Ref<Level> before = CurrentLevel();
  if (!before || before->CurrentLevelState() != LevelState::Playing) {
    throw std::runtime_error("the part was over before the quit");
  }
  const std::string location = before->GetLocationChunk()->LocationKey();
  const std::vector<std::string> built = BuiltParts(*before);
  const int completed = before->CompletedChunksCount();

  PlayUntil(session, IsAmidParts);
  const Ref<Level> after = CurrentLevel();
  const bool isSame = after->GetLocationChunk()->LocationKey() == location &&
                      after->CompletedChunksCount() == completed && BuiltParts(*after) == built;
  if (!isSame) {
    Notify("after a quit amid a part of " + location + ", " +
           std::to_string(after->CompletedChunksCount()) + " of its " + std::to_string(completed) +
           " built parts are back");
  }
  return isSame;
}

Ref<Level> PlayedLevel() { return CurrentLevel(); }

bool ActOnPart(Session& session) {
  if (OpenPacket(session) || TapNeededPiece(session)) return true;
  for (const Ref<BaseVarnockLevelMechanics>& connect :
       Scenes::FindAll<BaseVarnockLevelMechanics>()) {
    if (!connect->IsConnectMechanicActive()) continue;
    PressModelIn(session);
    return true;
  }
  return false;
}

void PlayUntil(Session& session, const std::function<bool()>& reached, float seconds) {
  session.Launch();
  PlayOn(session, reached, seconds);
}

void PlayOn(Session& session, const std::function<bool()>& reached, float seconds) {
  const int last = session.Frames() + static_cast<int>(seconds / Session::kStep);
  while (!reached()) {
    if (session.Frames() > last) {
      throw std::runtime_error("the play did not come to the stop in " +
                               std::to_string(static_cast<int>(seconds)) + " s");
    }
    const Ref<Level> level = CurrentLevel();
    if (!level || !Act(session, *level)) session.Step();
  }
}

int Play(Session& session, int levels, const std::filesystem::path& shots) {
  session.Launch();
  return PlayOn(session, levels, shots);
}

int PlayOn(Session& session, int levels, const std::filesystem::path& shots) {
  std::set<LevelState> pictured;
  const int target = ProgressManager::LastCompletedLevel() + levels;
  int lastSeen = ProgressManager::LastCompletedLevel();
  int calmSince = session.Frames();
  LevelState lastState = LevelState::None;
  while (ProgressManager::LastCompletedLevel() < target || !CurrentLevel() ||
         CurrentLevel()->CurrentLevelState() != LevelState::Shelf) {
    const Ref<Level> level = CurrentLevel();
    // In the big levels the normal level is gone: what is begun there is built, then home.
    const bool acted = level ? Act(session, *level) : ActOnPart(session) || LeaveBigLevels(session);
    if (!acted) session.Step();
    const LevelState state = level ? level->CurrentLevelState() : LevelState::None;
    if (state != lastState || ProgressManager::LastCompletedLevel() != lastSeen) {
      lastState = state;
      if (!shots.empty() && pictured.insert(state).second) {
        session.Shot(shots / ("state_" + std::string(EnumName(state)) + ".png"));
      }
      lastSeen = ProgressManager::LastCompletedLevel();
      calmSince = session.Frames();
    } else if (session.Frames() - calmSince > static_cast<int>(kPatience / Session::kStep)) {
      Notify("the play is stuck in level state " + std::string(EnumName(state)) + " after level " +
             std::to_string(lastSeen));
      if (!shots.empty()) session.Shot(shots / "stuck.png");
      std::puts(Summary(session).c_str());
      return 1;
    }
    if (Faults::Count() > 0) break;
  }
  std::puts(Summary(session).c_str());
  return Faults::Count() == 0 ? 0 : 1;
}

}  // namespace toyshelf::playtest
