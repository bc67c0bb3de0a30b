#include <stdexcept>

#include "engine/host/device.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "mechanics/kinds/at_flat_level.h"
#include "mechanics/kinds/drag_level.h"
#include "mechanics/kinds/place_level.h"
#include "mechanics/sorting/box_for_parts.h"
#include "mechanics/sorting/sort_controller.h"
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

/// Carries the finger until what it holds stands over `target` on screen, as a player watches it.
Vec2 CarryOver(Session& session, Vec2 finger, const Ref<ObjectPart>& held, Vec3 target) {
  for (int frame = 0; frame < 150 && held; ++frame) {
    const Vec3 at = Camera::Main()->WorldToScreenPoint(target);
    const Vec2 off = Vec2(at.x, at.y) - OnScreen(*held->object);
    if (glm::length(off) < 4) break;
    finger += Vec2(ClampLength(Vec3(off * 0.4f, 0), 22));
    InputFeed::Finger(0, TouchPhase::Moved, finger);
    session.Step();
  }
  session.Run(0.1f);
  return finger;
}

/// Waits for the parts box, swipes its lid off, and waits for the pour and the boxes.
void OpenPartsBox(Session& session) {
  session.Launch("SortingDesk");
  session.Run(2.5f);
  const Vec2 from = Middle() - Vec2(0, 0.15f * Screen::Size().y);
  Hold(session, from, 0.05f);
  DragTo(session, from, from + Vec2(0, 0.25f * Screen::Size().y), 0.3f);
  Lift(session, from + Vec2(0, 0.25f * Screen::Size().y));
  session.Run(6);
}

/// Carries loose pieces into the boxes standing in the row, `count` of them, or all.
void SortPieces(Session& session, int count) {
  const Ref<SortController> sorting = Scenes::Find<SortController>();
  if (!sorting) throw std::runtime_error("the sorting desk holds no sorting mechanic");
  for (int tries = 0; tries < 300 && count > 0 && !sorting->IsAllSorted(); ++tries) {
    Ref<ObjectPart> piece;
    Ref<BoxForParts> box;
    for (const Ref<ObjectPart>& part : sorting->AllObjectParts()) {
      if (part->isSorted || !part->object->IsActive() || !VisiblePoint(part)) continue;
      for (int slot = 0; slot < 3 && !box; ++slot) {
        const Ref<BoxForParts> at = sorting->BoxAt(slot);
        if (at && !at->IsAllSorted() && at->IsObjectPertain(part)) box = at;
      }
      if (box) {
        piece = part;
        break;
      }
    }
    if (!piece) {
      session.Run(0.3f);
      continue;
    }
    Vec2 finger = *VisiblePoint(piece);
    Hold(session, finger, 0.15f);
    const Vec3 over = box->object->Position() + Vec3(0, 1.4f, 0);
    finger = CarryOver(session, finger, sorting->CurrentDraggedPart(), over);
    Lift(session, finger);
    session.Run(0.6f);
    if (piece->isSorted) --count;
  }
}

/// Taps the box that holds the needed piece, each time, until the model is built to its end.
void BuildFromBoxes(Session& session) {
  const Ref<SortController> sorting = Scenes::Find<SortController>();
  const Ref<Chunk> chunk = Scenes::Find<Chunk>();
  if (!sorting || !sorting->IsAllSorted()) throw std::runtime_error("the pieces are not sorted");
  bool isBuilt = false;
  sorting->OnChunkCollected.Subscribe(sorting, [&isBuilt] { isBuilt = true; });
  for (int tries = 0; tries < 400 && !isBuilt; ++tries) {
    session.Run(0.3f);
    // Once the model is built the boxes leave, and there is nothing more to tap.
    if (isBuilt) break;
    const Ref<ObjectPart> needed = sorting->NeededPart();
    if (!needed) continue;
    for (const Ref<BoxForParts>& box : sorting->Boxes()) {
      const Ref<ObjectPart> inBox = box ? box->NeededObjectPart() : Ref<ObjectPart>();
      bool isNeedChange = false;
      if (!inBox || box->IsHidded() || !chunk->IsSimilarObjects(inBox, needed, isNeedChange)) {
        continue;
      }
      TapAt(session, OnScreen(*box->object));
      break;
    }
  }
  if (!isBuilt) throw std::runtime_error("the sorted model was not built to its end");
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
      // Each opening of the reward fills the skin by a step; the fourth presents it, and a video
      // takes it.
      {"filling",
       [](Session& session) {
         for (int opening = 0; opening < 4; ++opening) {
           session.Launch("FillingDesk");
           session.Run(2);
         }
         TapObject(session, "FillingBlock/Take");
         session.Run(4);
       }},
      // A finger draws a hook over the desk and is still down at its end.
      {"drawing",
       [](Session& session) {
         session.Launch("DrawingDesk");
         session.Run(1);
         const Vec2 size = Screen::Size();
         const Vec2 corners[] = {{0.22f, 0.12f}, {0.72f, 0.14f}, {0.78f, 0.3f}, {0.45f, 0.36f}};
         Hold(session, corners[0] * size, 0.1f);
         for (int leg = 1; leg < 4; ++leg) {
           DragTo(session, corners[leg - 1] * size, corners[leg] * size, 0.4f);
         }
         session.Run(0.2f);
       }},
      {"sorting",
       [](Session& session) {
         OpenPartsBox(session);
         SortPieces(session, 4);
       }},
      {"sorting_build",
       [](Session& session) {
         OpenPartsBox(session);
         SortPieces(session, 100);
         session.Run(2.5f);
         BuildFromBoxes(session);
         session.Run(3);
       }},
  };
}

}  // namespace toyshelf::playtest
