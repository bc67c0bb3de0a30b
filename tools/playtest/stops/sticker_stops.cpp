#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_pack.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

/// The first sticker of the card that has come up after a part, when it still lies on the card.
Ref<Sticker> FirstOnCard() {
  const Ref<StickerMechanicController> stickers = Scenes::Find<StickerMechanicController>();
  if (!stickers || !stickers->IsShown() || !stickers->IsStickerPackShown()) return {};
  const Ref<StickerPack> card = stickers->CurrentStickerPack();
  if (!card || card->CreatedStickers().empty()) return {};
  const Ref<Sticker> first = card->CreatedStickers().front();
  return first->GetStickerState() == StickerState::OnStickerPack ? first : Ref<Sticker>();
}

/// A sticker stuck on the model while its card is still up, Done at hand.
bool IsStuck() {
  const Ref<StickerMechanicController> stickers = Scenes::Find<StickerMechanicController>();
  if (!stickers || !stickers->IsShown() || !stickers->CurrentStickerPack()) return false;
  for (const Ref<Sticker>& sticker : stickers->CurrentStickerPack()->CreatedStickers()) {
    if (sticker->GetStickerState() == StickerState::Sticked) {
      return IsTappable("StickerMechanicUi/Safe/Done");
    }
  }
  return false;
}

/// The first card of the road: a finger on its first sticker peels it a third of the way.
void ReachPeel(Session& session) {
  PlayUntil(session, [] { return static_cast<bool>(FirstOnCard()); });
  session.Run(0.5f);
  const Vec3 world = Camera::Main()->WorldToScreenPoint(FirstOnCard()->object->Position());
  const Vec2 sticker(world.x, world.y);
  const float width = Screen::Size().x;
  Hold(session, sticker, 0.1f);
  DragTo(session, sticker, sticker + Vec2(0.15f * width, 0.08f * width), 0.3f);
}

/// The sticker the play peeled off and carried onto the model's top, stuck there; then Done.
void ReachStuck(Session& session) {
  PlayUntil(session, IsStuck);
  session.Run(0.5f);
  TapObject(session, "StickerMechanicUi/Safe/Done");
  session.Run(1);
}

}  // namespace

std::vector<Stop> StickerStops() {
  return {
      {"sticker_peel", ReachPeel},
      {"sticker_stuck", ReachStuck},
  };
}

}  // namespace toyshelf::playtest
