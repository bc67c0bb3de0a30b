/*
 * Plays the sticker step with a finger and checks where stickers end up, what is saved and what
 * the screen offers. Open loads the desk and finds its controller; Press, MoveTo and Release then
 * share one finger position, so a drag goes on from where the last one stopped. The tests call
 * Open after Relaunch and FakeAds, because the desk and controller it finds belong to the running
 * app. The last test also builds the farm afresh, to compare a restored sticker's spot with the
 * saved one.
 */
#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/host/store.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/support/saved_app_test.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_desk.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_mechanic_ui_controller.h"
#include "mechanics/stickers/sticker_pack.h"
#include "mechanics/stickers/sticker_shadow.h"
#include "services/fake_publisher.h"
#include "shell/haptics/haptics_manager.h"

namespace toyshelf {
namespace {

/// The sticker step on its developer desk: the farm's barn is built and its card has come up. The
/// player acts with a finger.
class StickerStepTest : public SavedAppTest {
 protected:
  /// The next app's publisher is a fake whose videos the test ends.
  FakePublisher& FakeAds() {
    auto made = std::make_unique<FakePublisher>();
    // The reference is taken before the move, because Install takes over the pointer. It is good
    // only as long as the installed publisher lives.
    FakePublisher& fake = *made;
    Publisher::Install(std::move(made));
    return fake;
  }
  void Open() {
    Scenes::Load("Stickers");
    Run(2);
    desk = Scenes::Find<StickerDesk>();
    controller = Scenes::Find<StickerMechanicController>();
    StickerMechanicController::OnComplete.Subscribe(&listener, [this] { ++completed; });
  }
  // The index is the sticker's place on the current pack; at() throws when it is out of range.
  Ref<Sticker> Shown(int index) const {
    return controller->CurrentStickerPack()->CreatedStickers().at(size_t(index));
  }
  static Vec2 OnScreen(Vec3 world) {
    const Vec3 at = Camera::Main()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  void Press(Vec2 at) {
    finger = at;
    InputFeed::Finger(0, TouchPhase::Began, at);
    Step();
  }
  // Spreads the move over frames, so that it arrives as a drag and not as a jump. A 24-pixel move
  // in 12 frames goes 2 pixels a frame, and the last step, at fraction 1, lands on the target.
  void MoveTo(Vec2 to, int frames = 12) {
    const Vec2 from = finger;
    for (int i = 1; i <= frames; ++i) {
      finger = from + (to - from) * (float(i) / frames);
      InputFeed::Finger(0, TouchPhase::Moved, finger);
      Step();
    }
  }
  void Release() {
    InputFeed::Finger(0, TouchPhase::Ended, finger);
    Step();
  }
  void Tap(Vec2 at) {
    Press(at);
    Release();
  }
  /// Peels the sticker right off with a drag up the screen; the finger stays down.
  void Peel(const Sticker& sticker) {
    Press(OnScreen(sticker.object->Position()));
    // At the template's peel of 2.4 per screen, a quarter of the screen comes to 0.6, past the
    // 0.42 from which a peel finishes by itself. A shorter drag would leave the sticker on its
    // card.
    MoveTo(finger + Vec2(0, 0.25f * Screen::Size().y));
    Run(0.4f);
  }
  Ref<UiRect> DoneButton() const {
    // Searches by name among the rects of the scene. The result is null when there is none, so the
    // button must be there before a caller uses it.
    for (const Ref<UiRect>& rect : Scenes::FindAll<UiRect>()) {
      if (rect->object->name == "Done") return rect;
    }
    return {};
  }
  Ref<ObjectModel> BuiltModel() const { return desk->BuiltChunk()->GetObjectModel(); }

  Ref<StickerDesk> desk;
  Ref<StickerMechanicController> controller;
  Vec2 finger;
  int completed = 0;
};

TEST_F(StickerStepTest, PeeledStickerLandsOnThePieceBelowItAndNotOnItself) {
  for (const bool isOwnColliderInTheWay : {false, true}) {
    Relaunch();
    Open();
    const Ref<Sticker> sticker = Shown(0);
    Peel(*sticker);
    ASSERT_EQ(sticker->GetStickerState(), StickerState::MovedUp);
    // Its own collider, where the finger finds it, may hang right in the landing cast's way.
    if (isOwnColliderInTheWay) sticker->Collider()->center = {0, -0.3f, 0};

    const Ref<ObjectPart> top = BuiltModel()->upDetailTransform->Get<ObjectPart>();
    const Vec3 over = top->object->Position();
    // Only x and z are taken from the piece. The sticker keeps its hover height, so the landing
    // has to find the surface below by itself.
    sticker->object->SetPosition({over.x, sticker->object->Position().y, over.z});
    // A short drag follows the jump, so the preview is judged at the new place and not where the
    // peel left off.
    MoveTo(finger + Vec2(8, 0), 2);
    EXPECT_TRUE(sticker->object->Find("Preview")->IsActiveSelf());
    Release();
    Run(0.5f);

    EXPECT_EQ(sticker->GetStickerState(), StickerState::Sticked) << isOwnColliderInTheWay;
    const Ref<ObjectPart> piece = sticker->DependedObjectPart();
    ASSERT_TRUE(piece);
    EXPECT_THAT(BuiltModel()->AllObjectParts(), testing::Contains(piece));
    // The landing height is measured from the top of the piece's world bounds, not from its
    // centre, and the offset keeps the sticker just clear of it.
    const float surface = piece->collider->WorldBounds().max.y;
    EXPECT_NEAR(sticker->object->Position().y, surface + Sticker::STICKER_SAFE_Y_OFFSET, 1e-3f);
  }
}

TEST_F(StickerStepTest, LetGoOverNothingLeavesTheStickerHovering) {
  Open();
  const Ref<Sticker> sticker = Shown(0);
  Peel(*sticker);
  // Four units sideways leaves no piece below the sticker when the finger lifts.
  sticker->object->Translate({4, 0, 0});
  Release();
  Run(0.5f);
  EXPECT_EQ(sticker->GetStickerState(), StickerState::MovedUp);
}

TEST_F(StickerStepTest, TheSecondStickerIsUnlockedByAWatchedVideoOnly) {
  FakePublisher& ads = FakeAds();
  Open();
  const Ref<Sticker> second = Shown(1);
  const Ref<SceneObject> mark = controller->CurrentStickerPack()->object->Find("Card/Slot2/AdMark");
  ASSERT_EQ(second->GetStickerState(), StickerState::Locked);
  EXPECT_TRUE(mark->IsActive());
  // The failed video comes first: it must leave the sticker locked, so that the same tap can ask
  // again. Exactly one video waits in each round, so the one that ended must have gone from the
  // list.
  for (const AdResult result : {AdResult::Failed, AdResult::Success}) {
    Tap(OnScreen(second->object->Position()));
    ASSERT_EQ(ads.videos.size(), 1u);
    EXPECT_EQ(ads.shown.back(), "item_mfzs");
    ads.EndVideo(result);
    Step();
    const bool isWatched = result == AdResult::Success;
    EXPECT_EQ(second->GetStickerState(),
              isWatched ? StickerState::OnStickerPack : StickerState::Locked);
    // The mark is the opposite of isWatched: shown while the sticker is locked, gone once it is
    // unlocked.
    EXPECT_NE(mark->IsActive(), isWatched);
  }

  // Without a video to watch, neither it nor its place is offered.
  Relaunch();
  // Set before Open, so that the pack comes up with no video to offer.
  FakeAds().isReady = false;
  Open();
  EXPECT_FALSE(Shown(1)->object->IsActive());
  EXPECT_FALSE(controller->CurrentStickerPack()->CreatedStickersShadows()[1]->object->IsActive());
  EXPECT_FALSE(controller->CurrentStickerPack()->object->Find("Card/Slot2/AdMark")->IsActive());
}

TEST_F(StickerStepTest, PeelingPulsesAsItGoes) {
  Open();
  // Fixes the starting point; otherwise a pulse from opening the step could pass for one from
  // peeling.
  EXPECT_GT(HapticsManager::SecondsSinceLastPulse(), 1);
  Press(OnScreen(Shown(0)->object->Position()));
  // At 2.4 per screen this drag peels about 0.19, short of the 0.42 where the peel takes over, so
  // the pulse has to come from the drag itself.
  MoveTo(finger + Vec2(0, 0.08f * Screen::Size().y));
  EXPECT_LT(HapticsManager::SecondsSinceLastPulse(), 0.1f);
}

TEST_F(StickerStepTest, DoneIsThereFromTheStartSoTheStickersCanBeLeft) {
  Open();
  const Ref<StickerMechanicUiController> ui = Scenes::Find<StickerMechanicUiController>();
  ASSERT_TRUE(ui);
  EXPECT_TRUE(ui->IsDoneShown());

  // Peeling takes it away; sending the sticker home brings it back, with nothing stuck.
  const Ref<Sticker> sticker = Shown(0);
  Peel(*sticker);
  Release();
  EXPECT_FALSE(ui->IsDoneShown());
  const Ref<StickerShadow> place = controller->CurrentStickerPack()->CreatedStickersShadows()[0];
  Run(0.4f);
  Tap(OnScreen(place->BackButton()->Position()));
  Run(0.5f);
  EXPECT_EQ(sticker->GetStickerState(), StickerState::OnStickerPack);
  EXPECT_TRUE(ui->IsDoneShown());

  // Plants a record for sticker 1, which this test never touches. The loop below then proves that
  // Done overwrites an old record, and not merely that none was written.
  Store::SetString(LocationChunkHelper::StickerKey(0, 1), "0;0;0;0;0;0;0;0;1;1;1");
  Tap(DoneButton()->ScreenRect().Center());
  EXPECT_EQ(completed, 1);
  for (int index : {0, 1}) {
    EXPECT_TRUE(Store::HasKey(LocationChunkHelper::StickerKey(0, index)));
    EXPECT_EQ(Store::GetString(LocationChunkHelper::StickerKey(0, index)), "");
  }
  Run(1);
  EXPECT_TRUE(controller->CurrentStickerPack()->IsHided());
  EXPECT_FALSE(controller->IsStickerPackShown());
}

TEST_F(StickerStepTest, StuckStickerComesBackToItsPlaceAfterARelaunchAndOnTheShelf) {
  for (const bool isSwapped : {false, true}) {
    Relaunch();
    Open();
    // The barn's two roof slopes may stand in for each other.
    const Ref<ObjectModel> model = BuiltModel();
    // Picks a group of exactly two interchangeable pieces. The assertion after it ends the test
    // before the end iterator could be dereferenced.
    const auto pack = std::ranges::find_if(model->similarParts, [](const ObjectPartsPack& pack) {
      return pack.objectParts.size() == 2;
    });
    ASSERT_NE(pack, model->similarParts.end());
    const Ref<ObjectPart> held = pack->objectParts[0];
    const Ref<ObjectPart> other = pack->objectParts[1];
    if (isSwapped) {
      // As a mechanic places the one the player took where the other was to go.
      desk->BuiltChunk()->ChangeParts(held, other);
      // The first piece's place is kept aside before it is overwritten; without that both pieces
      // would end up in one slot.
      const Vec3 position = held->object->LocalPosition();
      const Quat turn = held->object->LocalRotation();
      held->object->SetLocalPosition(other->object->LocalPosition());
      held->object->SetLocalRotation(other->object->LocalRotation());
      other->object->SetLocalPosition(position);
      other->object->SetLocalRotation(turn);
    }
    const Ref<Sticker> sticker = Shown(0);
    Peel(*sticker);
    const float surface = held->collider->WorldBounds().max.y;
    const Vec3 over = held->object->Position();
    // Off centre by 0.1, so a restore that merely centred the sticker on its piece would miss the
    // expected spot.
    sticker->object->SetPosition({over.x + 0.1f, surface + 0.5f, over.z});
    // Sticks directly to the chosen piece, since an ordinary drop picks the piece itself. The
    // release that follows meets a sticker that is already stuck.
    sticker->Stick(surface, false, held);
    Release();
    Run(0.5f);
    StickerMechanicUiController::OnNext();
    Step();
    // Kept in the model's own space, so that it can be compared wherever the model stands later,
    // on the farm or on the shelf.
    const Vec3 expected = model->object->ToLocal(sticker->object->Position());

    const std::vector<Ref<ObjectPart>>& pieces = model->AllObjectParts();
    // The record names the piece whose slot the sticker lies in, not the piece it was stuck to.
    // After a relaunch the pieces are back in their own slots, so with the two swapped, saving the
    // index of held would bring the sticker back on the wrong slope.
    const Ref<ObjectPart>& slotOwner = isSwapped ? other : held;
    const std::string record = Store::GetString(LocationChunkHelper::StickerKey(0, 0));
    EXPECT_THAT(record, testing::StartsWith(fmt::format(
                            "0;{};", std::ranges::find(pieces, slotOwner) - pieces.begin())));
    // Ten separators mean that all eleven fields were written.
    EXPECT_EQ(std::ranges::count(record, ';'), 10);

    Relaunch();
    const Ref<LocationChunk> farm = Instantiate(Template<LocationChunk>::Load("locations/farm"));
    const Ref<StickerMechanicController> again = Instantiate(
        Template<StickerMechanicController>::Load("stickers/sticker_mechanic_controller"));
    Step();
    // The sticker can only come from the saved record here, as nothing in this app has stuck one.
    again->Initialize(farm);
    const Ref<Sticker> back = again->CreatedStickers().front();
    const Ref<ObjectModel> barn = farm->ChunksByObjects().front().objectModel;
    EXPECT_EQ(back->GetStickerState(), StickerState::Sticked) << isSwapped;
    EXPECT_TRUE(back->object->IsUnder(*barn->object));
    EXPECT_NEAR(glm::distance(barn->object->ToLocal(back->object->Position()), expected), 0, 1e-3f)
        << isSwapped;
    // With its sticker already placed, the pack is scaled to nothing instead of being offered
    // again.
    EXPECT_EQ(again->CurrentStickerPacks().front()->object->LocalScale(), Vec3(0));

    // The copy is made from a farm that already wears the restored sticker, so finding exactly one
    // stuck sticker below also rules out a second on top of it.
    const Ref<LocationChunk> onShelf = Instantiate(farm);
    again->CreateStickersOnShelf(*onShelf, 0);
    const Ref<ObjectModel> shelved = onShelf->ChunksByObjects().front().objectModel;
    std::vector<Ref<Sticker>> stuck;
    for (const Ref<Sticker>& shown : shelved->object->GetAllInChildren<Sticker>()) {
      if (shown->GetStickerState() == StickerState::Sticked) stuck.push_back(shown);
    }
    ASSERT_EQ(stuck.size(), 1u);
    EXPECT_NEAR(glm::distance(shelved->object->ToLocal(stuck[0]->object->Position()), expected), 0,
                1e-3f);
  }
}

}  // namespace
}  // namespace toyshelf
