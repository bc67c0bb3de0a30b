#include <stdexcept>

#include "engine/host/device.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_desk.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

// The sticker step on its developer desk; the game's level brings it after each sticker part.
constexpr const char* kStickersScene = "Stickers";

Vec2 OnScreen(Vec3 world) {
  const Vec3 at = Camera::Main()->WorldToScreenPoint(world);
  return {at.x, at.y};
}

/// The first sticker of the card that has come up, where it is on screen.
Vec2 FirstStickerOnScreen() {
  for (const Ref<Sticker>& sticker : Scenes::FindAll<Sticker>()) {
    if (sticker->Index() == 0 && sticker->GetStickerState() == StickerState::OnStickerPack &&
        sticker->object->Position().y > 1) {
      return OnScreen(sticker->object->Position());
    }
  }
  throw std::runtime_error("no sticker card has come up");
}

/// Waits for the card, puts a finger on its first sticker and peels it a third of the way.
Vec2 ReachPeel(Session& session) {
  session.Launch(kStickersScene);
  session.Run(2);
  const Vec2 sticker = FirstStickerOnScreen();
  const float width = Screen::Size().x;
  Hold(session, sticker, 0.1f);
  const Vec2 peeled = sticker + Vec2(0.15f * width, 0.08f * width);
  DragTo(session, sticker, peeled, 0.3f);
  return peeled;
}

/// Moves the finger until what it carries stands over `target`, watching it as a player does.
void CarryTo(Session& session, const Ref<Sticker>& sticker, Vec2& finger, Vec3 target) {
  for (int frame = 0; frame < 90; ++frame) {
    const Vec2 off = OnScreen(target) - OnScreen(sticker->object->Position());
    if (glm::length(off) < 3) break;
    finger += Vec2(ClampLength(Vec3(off * 0.5f, 0), 24));
    InputFeed::Finger(0, TouchPhase::Moved, finger);
    session.Step();
  }
}

/// Peels the first sticker right off, carries it onto the built part's roof and sticks it there,
/// then presses Done.
void ReachStuck(Session& session) {
  Vec2 finger = ReachPeel(session);
  Ref<Sticker> sticker;
  for (const Ref<Sticker>& each : Scenes::FindAll<Sticker>()) {
    if (each->Index() == 0 && each->UnstickTime() > 0) sticker = each;
  }
  if (!sticker) throw std::runtime_error("no sticker is being peeled");
  const float width = Screen::Size().x;
  const Vec2 off = finger + Vec2(0.12f * width, 0.08f * width);
  DragTo(session, finger, off, 0.2f);
  finger = off;
  session.Run(0.4f);
  const Ref<Chunk> chunk = Scenes::Find<StickerDesk>()->BuiltChunk();
  Vec3 top = chunk->GetObjectModel()->UpModelPosition();
  // On the front slope of the roof, clear of the studs along its ridge.
  top.x -= 0.2f;
  top.z -= 0.75f;
  top.y = sticker->object->Position().y;
  CarryTo(session, sticker, finger, top);
  session.Run(0.2f);
  Lift(session, finger);
  session.Run(1);
  TapObject(session, "Safe/Done");
  session.Run(1);
}

}  // namespace

std::vector<Stop> StickerStops() {
  return {
      {"sticker_peel", [](Session& session) { ReachPeel(session); }},
      {"sticker_stuck", ReachStuck},
  };
}

}  // namespace toyshelf::playtest
