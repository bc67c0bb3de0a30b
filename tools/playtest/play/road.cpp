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
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/box_open_module.h"
#include "level/unboxing/packet.h"
#include "mechanics/tap/place2_controller.h"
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
    "GoldPacketOffer/Decline",
    "CoinPopup/Window/Close",
    // The sticker step may be left with its stickers on the card.
    "StickerMechanicUi/Safe/Done",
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

/// Drags along the strip of a packet that has come up, from its left end to past its right.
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

/// Where on screen `piece` shows itself to a ray from the eye, if it does anywhere near its middle.
std::optional<Vec2> VisiblePoint(const Ref<ObjectPart>& piece) {
  const float reach = 0.02f * Screen::Size().x;
  const Vec2 middle = OnScreen(*piece->object);
  for (const Vec2& offset : {Vec2(0, 0), Vec2(reach, 0), Vec2(-reach, 0), Vec2(0, reach),
                             Vec2(0, -reach), Vec2(reach, reach), Vec2(-reach, -reach)}) {
    const Vec2 at = middle + offset;
    if (at.x < 0 || at.y < 0 || at.x > Screen::Size().x || at.y > Screen::Size().y) continue;
    const std::optional<Hit> hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(at), PiecePicker::kRayLength);
    if (PiecePicker::PartOf(hit) == piece) return at;
  }
  return std::nullopt;
}

/// In the pile: taps a piece that may stand for the needed one where it can be seen, or, when
/// every such piece lies under others, pushes aside what covers the needed one.
bool TapInPile(Session& session, const Place2Controller& pile) {
  const Ref<ObjectPart> needed = pile.NeededPart();
  const Ref<Chunk> chunk = Scenes::Find<Chunk>();
  if (!needed || !chunk) return false;
  std::vector<Ref<ObjectPart>> candidates = {needed};
  for (const Ref<ObjectPart>& part : pile.RemainingParts()) {
    bool isNeedChange = false;
    if (part != needed && part->object->IsActive() &&
        chunk->IsSimilarObjects(part, needed, isNeedChange)) {
      candidates.push_back(part);
    }
  }
  for (const Ref<ObjectPart>& part : candidates) {
    if (const std::optional<Vec2> at = VisiblePoint(part)) {
      TapAt(session, *at);
      session.Run(0.25f);
      return true;
    }
  }
  const Vec2 covered = OnScreen(*needed->object);
  const Vec2 aside =
      covered + Vec2(covered.x < Middle().x ? 0.25f : -0.25f, 0.1f) * Screen::Size().x;
  Hold(session, covered, 0.05f);
  DragTo(session, covered, aside, 0.3f);
  Lift(session, aside);
  session.Run(0.4f);
  return true;
}

/// Taps the piece the mechanic in play needs next.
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

/// One look at the screen and what a player does about it; false when there is nothing to do but
/// wait.
bool Act(Session& session, const Level& level) {
  for (const char* button : kButtons) {
    if (!IsTappable(button)) continue;
    TapObject(session, button);
    session.Run(0.3f);
    return true;
  }
  const Ref<WindowManager> windows = Scenes::Find<WindowManager>();
  switch (level.CurrentLevelState()) {
    case LevelState::Shelf:
    case LevelState::ChoosePacket:
      // The home screen asks for a tap anywhere, to fetch the box or to build the next part.
      if (windows && windows->IsWindowActive(WindowType::MenuScreen) &&
          FindActive("MenuScreen/Hint/Pill")) {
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
    case LevelState::Playing: return OpenPacket(session) || TapNeededPiece(session);
    case LevelState::SetChunk: {
      // The built part stands over its place: a swipe down presses it in.
      const Vec2 from = Middle() + Vec2(0, 0.15f * Screen::Size().y);
      const Vec2 to = from - Vec2(0, 0.45f * Screen::Size().y);
      Hold(session, from, 0.05f);
      DragTo(session, from, to, 0.4f);
      Lift(session, to);
      session.Run(0.3f);
      return true;
    }
    default: return false;
  }
}

}  // namespace

Ref<Level> PlayedLevel() { return CurrentLevel(); }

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
  std::set<LevelState> pictured;
  session.Launch();
  const int target = ProgressManager::LastCompletedLevel() + levels;
  int lastSeen = ProgressManager::LastCompletedLevel();
  int calmSince = session.Frames();
  LevelState lastState = LevelState::None;
  while (ProgressManager::LastCompletedLevel() < target || !CurrentLevel() ||
         CurrentLevel()->CurrentLevelState() != LevelState::Shelf) {
    const Ref<Level> level = CurrentLevel();
    const bool acted = level && Act(session, *level);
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
