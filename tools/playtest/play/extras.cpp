/*
 * Carries out the side actions of a playthrough by finger input: collecting a key, decorating a
 * model with a sticker and opening a chest. Each public function looks up the scene objects it
 * needs on every call, gives up with false when they are missing or not ready, and otherwise
 * performs one action and steps the session so the game can respond. The road's loop calls them
 * again and again, so a false result passes the turn to its next choice. The one thing remembered
 * between calls is the list of sticker cards already tried.
 */
#include "playtest/play/extras.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/instruction/instruction_controller.h"
#include "level/instruction/piece_picker.h"
#include "level/model/chunk.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_pack.h"
#include "mechanics/stickers/sticker_shadow.h"
#include "meta/chests/chest.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/key.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace toyshelf::playtest {
namespace {

// The cards already decorated in this run.
AppLocal<std::vector<Ref<StickerPack>>> decorated;

Vec2 ToScreen(Vec3 world) {
  const Vec3 at = Camera::Main()->WorldToScreenPoint(world);
  return {at.x, at.y};
}

/// Whether a ray from the eye through `at` meets `object` first.
bool IsSeenAt(Vec2 at, const SceneObject& object) {
  // The ray is as long as the game's own piece picker uses. Only the nearest hit counts, and a
  // collider on a child of the object is accepted as well.
  const std::optional<Hit> hit =
      Physics::Raycast(Camera::Main()->ScreenPointToRay(at), PiecePicker::kRayLength);
  return hit && hit->collider && hit->collider->object->IsUnder(object);
}

/// The top of the highest piece of the model, where a sticker shows best.
std::optional<Vec3> TopOf(ObjectModel& model) {
  std::optional<Vec3> top;
  for (const Ref<ObjectPart>& piece : model.AllObjectParts()) {
    if (!piece || !piece->collider || !piece->object->IsActive()) continue;
    const Bounds bounds = piece->collider->WorldBounds();
    // The height is compared by the top of the bounds, not their centre. With one piece spanning 0
    // to 2 and another 1 to 3, the result is at height 3 over the second one's centre. On a tie
    // the earlier piece stays.
    if (!top || bounds.max.y > top->y)
      top = Vec3(bounds.Center().x, bounds.max.y, bounds.Center().z);
  }
  return top;
}

/// Moves the finger until the sticker it carries stands over `target`, watching the sticker.
void CarryTo(Session& session, const Sticker& sticker, Vec2& finger, Vec3 target) {
  for (int frame = 0; frame < 120; ++frame) {
    // The target is kept at the sticker's current height, so the difference on screen is a
    // sideways one and not an effect of perspective between two heights.
    target.y = sticker.object->Position().y;
    const Vec2 off = ToScreen(target) - ToScreen(sticker.object->Position());
    if (glm::length(off) < 3) break;
    // Half the remaining distance per frame, at most 24 pixels: 100 pixels off gives a step of 24,
    // 20 off gives 10. The loop ends under 3 pixels, or after 120 frames if the sticker never gets
    // there. The finger is the caller's variable, so the caller can lift it where it really ended.
    finger += Vec2(ClampLength(Vec3(off * 0.5f, 0), 24));
    InputFeed::Finger(0, TouchPhase::Moved, finger);
    session.Step();
  }
}

}  // namespace

bool TapKey(Session& session) {
  const Ref<InstructionController> table = Scenes::Find<InstructionController>();
  // A table may be absent, but if there is one its parts must have been laid out first.
  if (table && !table->IsPartsCreatedOnTable()) return false;
  const Ref<BaseController> mechanic = Scenes::Find<BaseController>();
  if (!mechanic || !mechanic->IsControllerInitialized()) return false;
  for (const Ref<Key>& key : Scenes::FindAll<Key>()) {
    if (key->IsCollected() || !key->object->IsActive()) continue;
    const Vec2 at = ToScreen(key->object->Position());
    // A covered key is passed over. With no other key in sight the call returns false, and the
    // road goes on to the needed piece, which may uncover it later.
    if (!IsSeenAt(at, *key->object)) continue;
    TapAt(session, at);
    session.Run(0.3f);
    return true;
  }
  return false;
}

bool DecorateModel(Session& session) {
  const Ref<StickerMechanicController> stickers = Scenes::Find<StickerMechanicController>();
  if (!stickers || !stickers->IsShown() || !stickers->IsStickerPackShown()) return false;
  const Ref<StickerPack> card = stickers->CurrentStickerPack();
  if (!card || card->CreatedStickers().empty()) return false;
  const Ref<Sticker> sticker = card->CreatedStickers().front();
  // Looked at before the list of decorated cards, because a card whose sticker hovers after a drag
  // is already on that list and would be turned away there.
  if (sticker->GetStickerState() == StickerState::MovedUp) {
    // Let go over nothing: it goes back by the button on its empty place.
    const std::vector<Ref<StickerShadow>>& places = card->CreatedStickersShadows();
    if (places.empty() || !places.front()->CanBack()) return false;
    TapAt(session, ToScreen(places.front()->BackButton()->Position()));
    session.Run(0.6f);
    return true;
  }
  if (std::ranges::find(*decorated, card) != decorated->end()) return false;
  // Noted before the drag is known to be possible, so a card without a model top or with its
  // sticker elsewhere is not tried again either, and the road can press Done.
  decorated->push_back(card);
  const Ref<Chunk> chunk = Scenes::Find<Chunk>();
  const std::optional<Vec3> top =
      chunk && chunk->GetObjectModel() ? TopOf(*chunk->GetObjectModel()) : std::nullopt;
  if (sticker->GetStickerState() != StickerState::OnStickerPack || !top) return false;

  // A drag up and aside peels it off; the same finger then carries it.
  Vec2 finger = ToScreen(sticker->object->Position());
  const float width = Middle().x * 2;
  Hold(session, finger, 0.1f);
  // The peel scales with the screen: at a width of 1000 it goes 150 pixels aside and 160 up.
  const Vec2 peeled = finger + Vec2(0.15f, 0.16f) * width;
  DragTo(session, finger, peeled, 0.4f);
  finger = peeled;
  session.Run(0.5f);
  CarryTo(session, *sticker, finger, *top);
  session.Run(0.2f);
  Lift(session, finger);
  session.Run(1);
  return true;
}

bool OpenChest(Session& session) {
  const Ref<ChestController> room = Scenes::Find<ChestController>();
  if (!room || !room->IsChestShown() || room->CurrentKeysCount() <= 0) return false;
  for (const Ref<Chest>& chest : room->CurrentChests()) {
    // One chest per call; the keys are counted afresh on the next one.
    if (!chest || chest->IsOpen()) continue;
    // On its lid, which no nearer chest hides.
    const Vec2 at =
        ToScreen(chest->object->Position() + Vec3(0, 1.1f, 0) * chest->object->WorldScale().y);
    TapAt(session, at);
    session.Run(0.6f);
    return true;
  }
  return false;
}

}  // namespace toyshelf::playtest
