#include "mechanics/stickers/sticker.h"

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "mechanics/stickers/sticker_curl.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// The game's sticker, alone on the desk, flat and facing up.
class StickerTest : public AppTest {
 protected:
  StickerTest() {
    sticker = Instantiate(Template<Sticker>::Load("stickers/sticker"));
    sticker->EnableUnstick();
    Step();
    Sticker::OnUnstickEnded.Subscribe(&listener, [this](int) { ++ended; });
    Sticker::OnDragUnstick.Subscribe(&listener, [this](float value) { drags.push_back(value); });
  }

  void Peel(Vec2 from, Vec2 to) {
    sticker->StartUnstick(from);
    sticker->UnstickDrag(to);
    Step();
  }
  const Material& Face() const {
    return *sticker->object->Find("Curl")->Get<MeshRenderer>()->SlotMaterial(0);
  }
  /// The corners of the bent sheet that have come up off the card, in world space.
  std::vector<Vec3> Lifted() const {
    const Ref<SceneObject> curl = sticker->object->Find("Curl");
    std::vector<Vec3> lifted;
    for (const Vertex& corner : curl->Get<StickerCurl>()->FaceMesh()->SubMeshes()[0].vertices) {
      if (corner.position.y > 0.01f) lifted.push_back(curl->ToWorld(corner.position));
    }
    return lifted;
  }

  Ref<Sticker> sticker;
  int ended = 0;
  std::vector<float> drags;
};

TEST_F(StickerTest, PeelsByTheDragLengthPastTheLeastOneAndNoFurther) {
  struct Case {
    Vec2 drag;
    float peel;
  };
  // The template peels 2.4 for a drag across the whole screen, and finishes by itself from 0.42.
  for (const Case& test : {Case{{0.01f, 0}, 0}, Case{{0, -0.01f}, 0}, Case{{0.0102f, 0}, 0.02448f},
                           Case{{0.1f, 0}, 0.24f}, Case{{0, 0.8f}, 0.99f}}) {
    sticker->SetUnstickTime(0);
    drags.clear();
    Peel({0.5f, 0.5f}, Vec2(0.5f) + test.drag);
    EXPECT_NEAR(sticker->UnstickTime(), test.peel, 1e-4f) << test.drag.x << ", " << test.drag.y;
    EXPECT_EQ(drags.empty(), test.peel == 0);
    EXPECT_NEAR(Face().floats.at(Sticker::ANIMATOR_TIME_NAME), test.peel, 1e-4f);
    tween::Kill(&*sticker);
  }
}

TEST_F(StickerTest, CurlsFromTheEdgeBehindTheDragTowardsIt) {
  struct Case {
    Vec2 drag;
    float turn;  ///< Of the bending sheet about up.
  };
  // The picture stays put: the sheet is turned, and its print turned back by "_Angle".
  for (const Case& test : {Case{{0.12f, 0}, 270}, Case{{-0.12f, 0}, 90}, Case{{0, 0.12f}, 180}}) {
    sticker->SetUnstickTime(0);
    Peel({0.5f, 0.5f}, Vec2(0.5f) + test.drag);
    const Ref<SceneObject> curl = sticker->object->Find("Curl");
    EXPECT_NEAR(curl->LocalEulerAngles().y, test.turn, 0.01f);
    EXPECT_NEAR(Face().floats.at(Sticker::ANGLE_NAME), -(test.turn - 180) * kPi / 180, 1e-4f);

    const std::vector<Vec3> lifted = Lifted();
    ASSERT_FALSE(lifted.empty());
    // The screen's right and up are the table's right and far side.
    const Vec3 towards = Normalized(Vec3(test.drag.x, 0, test.drag.y));
    for (const Vec3& corner : lifted) {
      EXPECT_LT(glm::dot(corner - sticker->object->Position(), towards), 0.05f);
    }
  }
}

TEST_F(StickerTest, ShortPeelSpringsBackAndTheNextPressStartsAfresh) {
  Peel({0.5f, 0.5f}, {0.5f, 0.6f});
  sticker->EndUnstick();
  Run(0.1f);
  EXPECT_GT(sticker->UnstickTime(), 0);
  Run(0.15f);
  EXPECT_EQ(sticker->UnstickTime(), 0);
  EXPECT_TRUE(Lifted().empty());

  Peel({0.2f, 0.2f}, {0.2f, 0.25f});
  EXPECT_NEAR(sticker->UnstickTime(), 0.12f, 1e-4f);
  EXPECT_EQ(sticker->GetStickerState(), StickerState::None);
}

TEST_F(StickerTest, LongPeelFinishesByItselfAndLiftsTheSticker) {
  const float y = sticker->object->Position().y;
  int started = 0;
  sticker->OnAutoUnstickStarted.Subscribe(&listener, [&] { ++started; });
  Peel({0.5f, 0.5f}, {0.5f, 0.7f});
  EXPECT_EQ(started, 1);
  EXPECT_EQ(sticker->GetStickerState(), StickerState::MovedUp);
  EXPECT_EQ(ended, 0);
  Run(0.5f);
  EXPECT_NEAR(sticker->UnstickTime(), 0.99f, 1e-4f);
  EXPECT_GT(ended, 0);
  EXPECT_NEAR(sticker->object->Position().y, y + 0.5f, 1e-4f);
  EXPECT_NEAR(sticker->CorrectStickerPosition().y, y + 0.9f, 1e-4f);
}

}  // namespace
}  // namespace toyshelf
