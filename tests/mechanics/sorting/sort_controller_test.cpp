/*
 * Plays the sorting mechanic from the swipe that opens the parts box to the finished model. Pieces
 * are first carried into the boxes that take them; when all are sorted, the boxes are tapped to
 * build the model piece by piece. Finger input goes in as screen points, so world positions are
 * projected through the level camera first. The fixture counts the reports of sorting and
 * collecting, which are expected once each.
 */
#include "mechanics/sorting/sort_controller.h"

#include "engine/input/input_feed.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "level/camera/camera_controller.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "mechanics/sorting/box_for_parts.h"
#include "mechanics/tap/mechanic_desk.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

// The second number of the pair grows first and the first one follows: 2 boxes give 1 by 2, 3 give
// 2 by 2, 5 give 2 by 3 and 7 give 3 by 3. Slots may stay empty, as with 10 boxes in 3 by 4.
TEST(SortGridTest, BoxesGatherInTheSmallestNearSquareWithColumnsFirst) {
  const struct {
    int count;
    std::pair<int, int> grid;
  } cases[] = {{1, {1, 1}}, {2, {1, 2}}, {3, {2, 2}}, {4, {2, 2}}, {5, {2, 3}},
               {6, {2, 3}}, {7, {3, 3}}, {9, {3, 3}}, {10, {3, 4}}};
  for (const auto& each : cases) {
    EXPECT_EQ(SortController::GridSize(each.count), each.grid) << each.count << " boxes";
  }
}

/// The hay bales on the sorting desk: the parts box is swiped open and pours the pieces.
class SortControllerTest : public AppTest {
 protected:
  void SetUp() override {
    app->Open("SortingDesk");
    Step(2);
    sorting = Scenes::Find<SortController>();
    sorting->OnChunkCollected.Subscribe(&listener, [this] { ++collected; });
    SortController::OnAllSorted.Subscribe(&listener, [this](AnimationInfo, float) { ++allSorted; });
    chunk = Scenes::Find<MechanicDesk>()->GetChunk();
    Run(2.5f);
    const Vec2 from(270, 300);
    Finger(TouchPhase::Began, from);
    // Ten moves of 25 pixels, one per frame, make a swipe of 250 pixels instead of a single jump.
    for (int step = 1; step <= 10; ++step) Finger(TouchPhase::Moved, from + Vec2(0, 25 * step));
    Finger(TouchPhase::Ended, from + Vec2(0, 250));
    // Leaves time for the box to open and the pieces to pour out, as the tests start with loose
    // pieces.
    Run(6);
  }

  void Finger(TouchPhase phase, Vec2 at) {
    InputFeed::Finger(0, phase, at);
    Step();
  }
  static Vec2 OnScreen(Vec3 world) {
    const Vec3 point = CameraController::Camera()->WorldToScreenPoint(world);
    return {point.x, point.y};
  }

  /// A loose piece of the part, and a box in the row that takes it.
  std::pair<Ref<ObjectPart>, Ref<BoxForParts>> NextToSort() const {
    for (const Ref<ObjectPart>& part : sorting->AllObjectParts()) {
      if (part->isSorted || !part->object->IsActive()) continue;
      for (int slot = 0; slot < 3; ++slot) {
        const Ref<BoxForParts> box = sorting->BoxAt(slot);
        if (box && !box->IsAllSorted() && box->IsObjectPertain(part)) return {part, box};
      }
    }
    return {};
  }

  /// Lays `part` apart where nothing covers it, presses it, carries it over `target` and lets go.
  void CarryOnto(const Ref<ObjectPart>& part, Vec3 target) {
    part->DisableRigidbody(false);
    part->object->SetPosition({0, 0.4f, -1.2f});
    Step();
    Vec2 finger = OnScreen(part->object->Position());
    Finger(TouchPhase::Began, finger);
    for (int frame = 0; frame < 150; ++frame) {
      const Vec2 off = OnScreen(target) - OnScreen(part->object->Position());
      // Within 3 pixels counts as over the target; otherwise the loop gives up after 150 frames
      // and lets go wherever the piece is.
      if (glm::length(off) < 3) break;
      // Moves the finger by 40 percent of the distance left, at most 20 pixels a frame: 100 pixels
      // off gives 40, cut to 20, and 10 pixels off gives 4. The smaller steps near the end keep it
      // from overshooting.
      finger += Vec2(ClampLength(Vec3(off * 0.4f, 0), 20));
      Finger(TouchPhase::Moved, finger);
    }
    // Gives the piece time to catch up with the finger before the release decides where it drops.
    Run(0.1f);
    Finger(TouchPhase::Ended, finger);
    Run(0.7f);
  }

  Ref<SortController> sorting;
  Ref<Chunk> chunk;
  int collected = 0;
  int allSorted = 0;
};

TEST_F(SortControllerTest, PiecesCarriedIntoTheirBoxesAreSortedThenBuiltByTapsOnTheBoxes) {
  ASSERT_TRUE(sorting->IsControllerInitialized());
  EXPECT_FALSE(sorting->OtherObjectParts().empty());
  for (int piece = 0; piece < 40 && !sorting->IsAllSorted(); ++piece) {
    const auto [part, box] = NextToSort();
    if (!part) {
      // No box in the row can take a piece just now, so time passes for the row to change. Such a
      // round uses up one of the 40 as well.
      Run(0.3f);
      continue;
    }
    const int before = box->SortedPartCount();
    // The target lies above the box, so the piece is let go over its opening.
    CarryOnto(part, box->object->Position() + Vec3(0, 1.4f, 0));
    EXPECT_TRUE(part->isSorted);
    EXPECT_EQ(box->SortedPartCount(), before + 1);
  }
  ASSERT_TRUE(sorting->IsAllSorted());
  EXPECT_EQ(allSorted, 1);
  Run(3);
  // The other pieces have slid away and gone.
  EXPECT_TRUE(sorting->OtherObjectParts().empty());

  const Ref<Detail> detail = chunk->Details().front().detail;
  for (int tap = 0; tap < 60 && sorting->NeededPart(); ++tap) {
    for (const Ref<BoxForParts>& box : sorting->Boxes()) {
      bool isNeedChange = false;
      const Ref<ObjectPart> inBox = box->NeededObjectPart();
      // Any piece similar to the needed one will do, so the box is chosen by likeness and not by
      // the very same piece.
      if (!inBox || !chunk->IsSimilarObjects(inBox, sorting->NeededPart(), isNeedChange)) {
        continue;
      }
      const Vec2 at = OnScreen(box->object->Position());
      Finger(TouchPhase::Began, at);
      Finger(TouchPhase::Ended, at);
      // One tap a round: the needed part may change after it, so the boxes have to be compared
      // again.
      break;
    }
    Run(0.4f);
  }
  EXPECT_FALSE(sorting->NeededPart());
  Run(2);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(sorting->object->Find("Picture")->IsActive())
      << "no piece is wanted once the model is built";
  for (const Ref<ObjectPart>& part : detail->Parts())
    EXPECT_EQ(part->object->Parent(), detail->object);
}

TEST_F(SortControllerTest, AWrongDropBouncesOffTheCapAndShakesTheBox) {
  const auto [part, box] = NextToSort();
  ASSERT_TRUE(box);
  Ref<BoxForParts> wrongBox;
  for (int slot = 0; slot < 3; ++slot) {
    const Ref<BoxForParts> at = sorting->BoxAt(slot);
    // There is no break, so the last box of the row that does not take the piece is used.
    if (at && !at->IsObjectPertain(part)) wrongBox = at;
  }
  ASSERT_TRUE(wrongBox);
  int wrongs = 0;
  BoxForParts::OnWrong.Subscribe(&listener, [&wrongs] { ++wrongs; });
  CarryOnto(part, wrongBox->object->Position() + Vec3(0, 1.4f, 0));
  EXPECT_FALSE(part->isSorted);
  EXPECT_EQ(wrongBox->SortedPartCount(), 0);
  EXPECT_EQ(wrongs, 1);
  Run(1);
  EXPECT_LT(part->object->Position().z, wrongBox->object->Position().z + 4);
  // Together the two bounds say that the piece came to lie beyond the box along z, more than 0.7
  // but less than 4 away, and not inside it.
  EXPECT_GT(part->object->Position().z, wrongBox->object->Position().z + 0.7f);
}

}  // namespace
}  // namespace toyshelf
