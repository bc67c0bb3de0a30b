#include "playtest/stops.h"

#include <stdexcept>

#include "engine/host/device.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/packet.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_desk.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "services/zavu_ads_manager.h"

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
      {"sticker_peel", [](Session& session) { ReachPeel(session); }},
      {"sticker_stuck", ReachStuck},
  };
  return stops;
}

}  // namespace toyshelf::playtest
