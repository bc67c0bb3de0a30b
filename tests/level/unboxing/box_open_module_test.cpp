/*
 * Drives a box from the first press of the knife until it has thrown out its packets and risen
 * away. Presses go in through the static tap events, and time moves only when a test steps it, so
 * durations can be checked to a few hundredths of a second. The box takes no presses until it has
 * been started with its packets; holding then advances the cut, and a finished cut sets off the
 * batches, the callback and the rise. The last test covers the print on the box, which needs no
 * cut.
 */
#include "level/unboxing/box_open_module.h"

#include <gmock/gmock.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/host/device.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "level/location/location_chunk.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/packet.h"
#include "mechanics/stickers/sticker_pack.h"
#include "services/ab_test_controller.h"
#include "shell/input/tap_controller.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

// A whole cut is 2 s of holding and counts as done at 1.5 s; packets come 2 a second, starting
// 1 s after the cut.
constexpr const char* kBox = R"(
name: Box
BoxOpenModule:
  hideKnifeAnimationInfo: {duration: 0.2}
  addedKnifeCutAngle: [0, 0, 30]
  knifeCutAngleAnimationInfo: {duration: 0.1}
  boxColliders: [Body]
  delayBetweenFallenObjectParts: 1
  countObjectPartsInFallen: 2
  knifeStartTransform: Start
  knifeEndTransform: End
  knifeTransform: Knife
  openBoxAnimator: Body
  openBoxTime: 1
  delayToDestroyBox: 0.5
  cutTime: 2
  notCompletedTime: 0.5
  boxTransform: Body
  centerBoxTransform: Inside
  boxGenerateDetailsSize: [0.4, 0.2, 0.4]
  moveUpDeltaY: 10
  moveUpAnimationInfo: {duration: 0.5}
  boxMaterialWithPrint: {color: "#ffffff"}
  boxMaterialWithQuestions: {color: "#ff00ff"}
  boxMeshRenderer: Body
  locationPictureRenderer: Picture
children:
  - name: Body
    MeshRenderer: {mesh: {shape: box}}
    BoxCollider: {}
    Animator: {states: [{name: Cut, time: OpenBoxTime}]}
    children:
      - {name: Picture, MeshRenderer: {mesh: {shape: box}}}
  - {name: Start, position: [-1, 1, 0], angles: [0, 90, 0]}
  - {name: End, position: [1, 1, 0]}
  - {name: Knife}
  - {name: Inside, position: [0, 0.5, 0]}
)";

class BoxOpenModuleTest : public AppTest {
 protected:
  BoxOpenModuleTest() {
    box = Spawn(kBox)->Get<BoxOpenModule>();
    // Each event adds a word to one string, so a single comparison checks both the order and the
    // number of events.
    BoxOpenModule::OnCutStarted.Subscribe(&listener, [this] { log += "cut "; });
    BoxOpenModule::OnCutEnded.Subscribe(&listener, [this] { log += "end "; });
    BoxOpenModule::OnBoxOpened.Subscribe(&listener, [this] { log += "opened "; });
    Step();
  }

  Ref<SceneObject> Knife() const { return box->object->Find("Knife"); }

  /// Holds the finger down for `seconds`, then lifts it.
  void Hold(float seconds) {
    TapController::OnDown();
    Run(seconds);
    TapController::OnUp();
  }

  /// Packets that do nothing but lie there.
  std::vector<Ref<PartsPack>> MakePacks(int count) {
    std::vector<Ref<PartsPack>> packs;
    for (int i = 0; i < count; ++i) {
      packs.push_back(Instantiate(Template<Packet>::Load("unboxing/packet")));
    }
    return packs;
  }

  Ref<BoxOpenModule> box;
  std::string log;
};

TEST_F(BoxOpenModuleTest, ShortPressesAddUpToAWholeCut) {
  EXPECT_FALSE(Knife()->IsActiveSelf());
  box->StartOpen({}, {});
  EXPECT_TRUE(BoxOpenModule::IsBoxReady());
  EXPECT_TRUE(Knife()->IsActiveSelf());
  const Ref<Animator> animator = box->object->Find("Body")->Get<Animator>();

  Hold(0.5f);
  // Half a second of the 2 s cut is 0.25. The knife goes from x = -1 to x = 1, so it stands at -1
  // + 0.25 * 2 = -0.5.
  EXPECT_NEAR(box->CurrentCoefficient(), 0.25f, 0.01f);
  EXPECT_THAT(Knife()->Position(), IsNear(Vec3(-0.5f, 1, 0), 0.03f));
  // The knife tilts while it cuts and back when the finger is up.
  Run(0.2f);
  // Back at rest the knife has the angles of its start point, without the added 30 degrees.
  EXPECT_THAT(Knife()->EulerAngles(), IsNear(Vec3(0, 90, 0), 0.01f));
  Hold(0.5f);
  // The second press goes on from 0.25 instead of starting over.
  EXPECT_NEAR(box->CurrentCoefficient(), 0.5f, 0.01f);
  EXPECT_THAT(Knife()->Position(), IsNear(Vec3(0, 1, 0), 0.03f));
  EXPECT_EQ(log, "cut end cut end ");

  TapController::OnDown();
  // With the 1 s already held this makes 1.45 s, just short of the 1.5 s that count as done; the
  // next 0.1 s goes past it.
  Run(0.45f);
  EXPECT_TRUE(BoxOpenModule::IsBoxReady());
  Run(0.1f);
  EXPECT_FALSE(BoxOpenModule::IsBoxReady());
  // The cut ends by itself while the finger is still down, and its end is reported before the
  // opening.
  EXPECT_EQ(log, "cut end cut end cut end opened ");
  EXPECT_LE(animator->GetFloat("OpenBoxTime"), 0.99f);
  // The animation follows the cut, which stopped at 1.5 / 2 = 0.75.
  EXPECT_NEAR(animator->GetFloat("OpenBoxTime"), 0.75f, 0.01f);
  // The finger still down and lifted after the cut change nothing.
  TapController::OnUp();
  TapController::OnDown();
  Run(0.3f);
  EXPECT_EQ(log, "cut end cut end cut end opened ");
  // The knife is hidden by shrinking it to nothing, which takes 0.2 s.
  EXPECT_THAT(Knife()->LocalScale(), IsNear(Vec3(0)));
}

TEST_F(BoxOpenModuleTest, IgnoresPressesBeforeItIsReadyAndWhileCutting) {
  Hold(1);
  EXPECT_EQ(box->CurrentCoefficient(), 0);
  box->StartOpen({}, {});
  TapController::OnDown();
  Run(0.5f);
  // A second press without a release must neither report another cut nor reset the time held: 1 s
  // in all gives 0.5.
  TapController::OnDown();
  Run(0.5f);
  EXPECT_EQ(log, "cut ");
  EXPECT_NEAR(box->CurrentCoefficient(), 0.5f, 0.01f);
}

TEST_F(BoxOpenModuleTest, ThrowsPacketsOutInBatchesAndThenRises) {
  struct Case {
    int packs, stickers;
    std::vector<float> times;  ///< After the sound, in whole delays, of each pack coming out.
    float callback, rise;
  };
  // Five packs come out in twos at 0, 1 and 2 delays. The stickers follow one at a time, the last
  // in the list first, at 3 and 4, and the callback and the rise come with the final one. Without
  // stickers the callback comes with the last packs at 1, and the rise one delay later at 2.
  for (const Case& test :
       {Case{5, 2, {0, 0, 1, 1, 2, 4, 3}, 4, 4}, Case{4, 0, {0, 0, 1, 1}, 1, 2}}) {
    // Each case gets a fresh app, so the box has to be spawned again as well.
    Relaunch();
    box = Spawn(kBox)->Get<BoxOpenModule>();
    Step();
    std::vector<Ref<PartsPack>> packs = MakePacks(test.packs);
    std::vector<Ref<StickerPack>> stickers;
    for (int i = 0; i < test.stickers; ++i) {
      stickers.push_back(Spawn("{name: Stickers, StickerPack: {}}")->Get<StickerPack>());
    }
    box->SetStickerPack(stickers);
    float called = -1;
    float time = -2.5f;  // From the sound, which plays 1 s after the cut's 1.5 s.
    // The clock is captured by reference, so the callback notes the time at which it is called.
    box->StartOpen(packs, {&listener, [&] { called = time; }});
    // Starting hides the packs, which lets the loop below take a pack turning active as the moment
    // it comes out.
    for (const Ref<PartsPack>& pack : packs) EXPECT_FALSE(pack->object->IsActiveSelf());

    std::vector<Ref<SceneObject>> all;
    // Packs first and stickers after them, the same order as in the expected times.
    for (const Ref<PartsPack>& pack : packs) all.push_back(pack->object);
    for (const Ref<StickerPack>& pack : stickers) all.push_back(pack->object);
    std::vector<float> out(all.size(), -1);
    float risen = -1;
    TapController::OnDown();
    for (; time < 6; time += kFrame) {
      Step();
      for (size_t i = 0; i < all.size(); ++i) {
        // A time below zero counts as not seen yet.
        if (out[i] < 0 && all[i]->IsActiveSelf()) out[i] = time;
      }
      if (risen < 0 && !box->object->IsActiveSelf()) risen = time;
    }
    for (size_t i = 0; i < all.size(); ++i) {
      EXPECT_NEAR(out[i], test.times[i], 0.05f) << test.packs << " packs, pack " << i;
    }
    EXPECT_NEAR(called, test.callback, 0.05f);
    EXPECT_NEAR(risen, test.rise + 0.5f, 0.05f);  // The rise takes half a second.
    // The packets come out inside the box, and its collider goes half a second after the first.
    const Vec3 inside = box->object->Find("Inside")->ToLocal(packs[0]->object->Position());
    // The size is a reach to each side of the centre, so x may lie between -0.4 and 0.4; the small
    // extra allows for rounding.
    EXPECT_LE(std::abs(inside.x), 0.4f + 1e-4f);
    EXPECT_FALSE(box->object->Find("Body")->Get<Collider>()->IsEnabled());
  }
}

TEST_F(BoxOpenModuleTest, PrintsTheLocationsPictureOrTheQuestionMarks) {
  const Ref<LocationChunk> location =
      Spawn("{name: Location, LocationChunk: {}}")->Get<LocationChunk>();
  const Ref<MeshRenderer> body = box->object->Find("Body")->Get<MeshRenderer>();
  const Ref<SceneObject> picture = box->object->Find("Body/Picture");
  box->SetupMaterial(*location);
  EXPECT_FALSE(picture->IsActiveSelf());  // No picture yet: the print's own slot shows.

  location->boxTexture = Texture::FromPixels(1, 1, {255, 0, 0, 255});
  box->SetupMaterial(*location);
  EXPECT_EQ(body->SlotMaterial(0)->color, Color(1, 1, 1));
  // The location's picture goes to two places: the named texture of the print material and the
  // separate picture object.
  EXPECT_EQ(body->SlotMaterial(0)->textures.at("_LocationTexture"), location->boxTexture);
  EXPECT_TRUE(picture->IsActiveSelf());
  EXPECT_EQ(picture->Get<MeshRenderer>()->SlotMaterial(0)->texture, location->boxTexture);

  Device::SetDeveloperMode(true);
  AbTestController::SetQuestionBoxMaterial(true);
  box->SetupMaterial(*location);
  // The question marks win although the location has a picture: the body changes to the other
  // material and the picture object is hidden.
  EXPECT_EQ(body->SlotMaterial(0)->color, Color(1, 0, 1));
  EXPECT_FALSE(picture->IsActiveSelf());
}

}  // namespace
}  // namespace toyshelf
