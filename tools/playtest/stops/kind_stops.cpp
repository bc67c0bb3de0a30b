#include <stdexcept>

#include "engine/host/device.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "mechanics/kinds/at_flat_level.h"
#include "mechanics/kinds/drag_level.h"
#include "mechanics/kinds/place_level.h"
#include "playtest/play/pile.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "shell/effects/effect_handler.h"

namespace toyshelf::playtest {
namespace {

/// The pieces of the level's chunk that still lie loose, not yet in the model.
std::vector<Ref<ObjectPart>> LoosePieces() {
  std::vector<Ref<ObjectPart>> loose;
  const Ref<Chunk> chunk = Scenes::Find<Chunk>();
  if (!chunk) return loose;
  for (const Ref<ObjectPart>& part : chunk->GetObjectModel()->AllObjectParts()) {
    const Ref<SceneObject> parent = part->object->Parent();
    if (part->object->IsActive() && !(parent && parent->Get<Detail>())) loose.push_back(part);
  }
  return loose;
}

template <class Kind>
Ref<Kind> Played() {
  const Ref<Kind> level = Scenes::Find<Kind>();
  if (!level) throw std::runtime_error("the scene holds no level of its kind");
  return level;
}

/// Taps needed pieces in the place level's pile until `count` are in, or the level is won.
void PlacePieces(Session& session, int count) {
  const Ref<PlaceLevel> level = Played<PlaceLevel>();
  for (int tries = 0; tries < 400 && count > 0 && !level->IsLevelEnded(); ++tries) {
    if (level->IsTurning()) {
      session.Step();
      continue;
    }
    const Ref<ObjectPart> needed = level->NeededPart();
    TapLoosePiece(session, needed, LoosePieces());
    if (level->NeededPart() != needed) --count;
  }
}

/// Lifts the needed piece in the drag level, carries it over its hologram watching it as a player
/// does, and lets go there.
void DragOnePiece(Session& session) {
  const Ref<DragLevel> level = Played<DragLevel>();
  const Ref<ObjectPart> needed = level->NeededPart();
  const Ref<ObjectPart> piece = VisibleStandIn(needed, LoosePieces());
  if (!piece) {
    PushAside(session, needed);
    return;
  }
  Vec2 finger = *VisiblePoint(piece);
  Hold(session, finger, 0.1f);
  for (int frame = 0; frame < 120 && level->CurrentDraggedPart(); ++frame) {
    const Vec2 off =
        OnScreen(*level->Hologram()->object) - OnScreen(*level->CurrentDraggedPart()->object);
    if (level->IsPartOnRightPlace() && glm::length(off) < 4) break;
    finger += Vec2(ClampLength(Vec3(off * 0.4f, 0), 20));
    InputFeed::Finger(0, TouchPhase::Moved, finger);
    session.Step();
  }
  Lift(session, finger);
  session.Run(0.4f);
}

void DragPieces(Session& session, int count) {
  const Ref<DragLevel> level = Played<DragLevel>();
  for (int tries = 0; tries < 200 && count > 0 && !level->IsLevelEnded(); ++tries) {
    const Ref<ObjectPart> needed = level->NeededPart();
    DragOnePiece(session);
    if (level->NeededPart() != needed) --count;
  }
}

/// Taps the right candidate of the flat level once the candidates have grown in.
void PickCandidates(Session& session, int count) {
  const Ref<AtFlatLevel> level = Played<AtFlatLevel>();
  for (int tries = 0; tries < 200 && count > 0 && !level->IsLevelEnded(); ++tries) {
    session.Run(0.5f);
    const Ref<ObjectPart> needed = level->NeededPart();
    const Ref<ObjectPart> piece = VisibleStandIn(needed, level->CurrentObjectParts());
    if (!piece) continue;
    TapAt(session, *VisiblePoint(piece));
    if (level->NeededPart() != needed) --count;
  }
}

/// Launches a level desk and lets its pieces settle and the camera arrive.
std::function<void(Session&)> PlayDesk(const char* scene, void (*play)(Session&, int), int count) {
  return [scene, play, count](Session& session) {
    session.Launch(scene);
    session.Run(2.5f);
    play(session, count);
    session.Run(0.6f);
  };
}

}  // namespace

std::vector<Stop> KindStops() {
  return {
      {"place_level", PlayDesk("PlaceLevelDesk", PlacePieces, 5)},
      {"drag_level", PlayDesk("DragLevelDesk", DragPieces, 3)},
      {"flat_level", PlayDesk("FlatLevelDesk", PickCandidates, 4)},
  };
}

}  // namespace toyshelf::playtest
