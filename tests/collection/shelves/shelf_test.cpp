/*
 * Checks a single shelf: which places get models and which get boxes, how a finished location
 * lands, and how boxes and the environment move. A shelf is instantiated from its template, given
 * paths with SetLevels and then filled by CreateLevels, which does nothing while the shelf holds
 * anything. Most checks compare the contents with the names of the places that hold them. Models
 * may take some frames to stand, and destroyed objects may need a step to go, so steps come before
 * many checks.
 */
#include "collection/shelves/shelf.h"

#include <gmock/gmock.h>

#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf_box.h"
#include "engine/host/device.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/event_system.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "services/ab_test_controller.h"
#include "shell/input/touch_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ShelfTest : public AppTest {
 protected:
  ShelfTest() {
    SceneObject::Create("EventSystem")->Add<EventSystem>();
    TouchManager::Instance();
  }

  static Ref<Shelf> MakeShelf(const char* path = "shelves/shelf_6") {
    return Instantiate(Template<Shelf>::Load(path));
  }
  static Ref<LocationChunk> FinishedLocation(const char* path = "locations/a1") {
    return Instantiate(Template<LocationChunk>::Load(path));
  }
  // Places are found by name in the template, independently of the shelf's own placement lookup.
  static Ref<SceneObject> Place(const Ref<Shelf>& shelf, int index) {
    return shelf->object->Find("Places/Place" + std::to_string(index));
  }
  /// The places that hold the shelf's models, then those that hold its boxes.
  static std::vector<std::string> Holders(const Ref<Shelf>& shelf) {
    // Order within each group is the shelf's own, so a comparison with ElementsAre checks that
    // too.
    std::vector<std::string> names;
    for (const Ref<LocationChunk>& model : shelf->ExistedChunks()) {
      names.push_back("model@" + model->object->Parent()->name);
    }
    for (const Ref<ShelfBox>& box : shelf->ExistedBoxes()) {
      names.push_back("box@" + box->object->Parent()->name);
    }
    return names;
  }
  /// The flight onto a place with the game's timing, to its end.
  void FlyOn(const Ref<Shelf>& shelf, const Ref<LocationChunk>& location) {
    AnimationInfo flight;
    flight.duration = 0.4f;
    // The same 0.4 s serves for all three animations. Even end to end they take 1.2 s, less than
    // the 1.5 s run here.
    shelf->SetChunkInLocation(location, flight, 4, 3, flight, flight);
    Run(1.5f);
  }

  // The printed location is at index 3, so with two places completed its box is the second one.
  const std::vector<std::string> sixPaths{"locations/a1",    "locations/a2", "locations/a3",
                                          "shelves/printed", "locations/b1", "locations/b2"};
};

TEST_F(ShelfTest, CompletedPlacesHoldModelsAndTheOthersBoxesOfTheirLocations) {
  const Ref<Shelf> shelf = MakeShelf();
  // The last argument counts completed places on this shelf alone: with 2, places 0 and 1 get
  // models although the number before it is 6.
  shelf->SetLevels(sixPaths, 6, 2);
  shelf->CreateLevels();
  EXPECT_THAT(Holders(shelf), ElementsAre("model@Place0", "model@Place1", "box@Place2",
                                          "box@Place3", "box@Place4", "box@Place5"));
  // The current box is that of the first place not completed.
  EXPECT_EQ(shelf->GetCurrentBoxTransform()->Parent(), Place(shelf, 2));
  EXPECT_FALSE(shelf->IsShelfFilled());
  // The box of a printed location shows its picture on the printed face.
  const Ref<LocationChunk> printed = Template<LocationChunk>::Load("shelves/printed").Get();
  const Ref<ShelfBox> box = shelf->ExistedBoxes()[1];
  EXPECT_EQ(box->BoxTexture(), printed->BoxTexture());
  EXPECT_EQ(box->Renderer()->SlotMaterial(0)->texture, printed->BoxTexture());
  EXPECT_EQ(box->Renderer()->SlotMaterial(0)->textures.at(ShelfBox::LOCATION_BOX_TEXTURE_NAME),
            printed->BoxTexture());
  // Models are small and cast no shadow.
  const Ref<LocationChunk> model = shelf->ExistedChunks()[0];
  EXPECT_NEAR(model->object->LocalScale().x, 0.44f, 1e-4f);
  for (const Ref<MeshRenderer>& renderer : model->object->GetAllInChildren<MeshRenderer>()) {
    EXPECT_FALSE(renderer->castsShadows);
  }

  // A shelf that holds anything is not filled again.
  shelf->CreateLevels();
  EXPECT_THAT(Holders(shelf), SizeIs(6));
}

TEST_F(ShelfTest, ModelsStandMergedUntilOneIsPickedAndFlownOnesToo) {
  const Ref<Shelf> shelf = MakeShelf();
  // Three paths on a shelf of six places: the remaining places get neither a model nor a box.
  shelf->SetLevels({"locations/farm", "locations/harbour", "locations/a3"}, 6, 2);
  shelf->CreateLevels();
  // Their parts' models are built over the next frames, and they stand then, in place order.
  EXPECT_THAT(Holders(shelf), ElementsAre("box@Place2"));
  // How many frames the models take is left open, with 120 as the limit, so that a model that
  // never stands fails the check below.
  for (int frame = 0; frame < 120 && shelf->ExistedChunks().size() < 2; ++frame) Step();
  EXPECT_THAT(Holders(shelf), ElementsAre("model@Place0", "model@Place1", "box@Place2"));
  const auto drawing = [](const Ref<LocationChunk>& model) {
    int count = 0;
    for (const Ref<MeshRenderer>& renderer : model->object->GetAllInChildren<MeshRenderer>()) {
      // Only running renderers count, since the pieces keep theirs while the merged object draws
      // in their stead.
      if (renderer->IsRunning()) ++count;
    }
    return count;
  };
  const Ref<LocationChunk> model = shelf->ExistedChunks()[0];
  const int merged = drawing(model);
  EXPECT_TRUE(model->object->Find("MergedOnShelf"));
  EXPECT_LE(merged, 3) << "a renderer for each look and shadow setting at most";
  // Picked in the collection, its pieces move again each on its own.
  model->AnimationEnabled(true);
  EXPECT_FALSE(model->object->Find("MergedOnShelf"));
  EXPECT_GT(drawing(model), merged);

  const Ref<LocationChunk> flown = FinishedLocation("locations/park");
  FlyOn(shelf, flown);
  EXPECT_TRUE(flown->object->Find("MergedOnShelf")) << "once it has landed";
}

TEST_F(ShelfTest, CompletedCountsOutsideThePlacesGiveOnlyBoxesOrOnlyModels) {
  // The count is held to the range from 0 to 6: -3 gives no models and 9 gives six.
  const std::vector<std::pair<int, int>> cases = {{-3, 0}, {0, 0}, {6, 6}, {9, 6}};
  for (const auto& [completed, models] : cases) {
    const Ref<Shelf> shelf = MakeShelf();
    shelf->SetLevels(sixPaths, 0, completed);
    shelf->CreateLevels();
    // A full shelf stands a few models a frame.
    EXPECT_LE(shelf->ExistedChunks().size(), 2u) << completed;
    Step(3);
    EXPECT_THAT(shelf->ExistedChunks(), SizeIs(models)) << completed;
    EXPECT_THAT(shelf->ExistedBoxes(), SizeIs(6 - models)) << completed;
  }
}

TEST_F(ShelfTest, AMissingLocationLeavesItsPlaceEmpty) {
  const Ref<Shelf> shelf = MakeShelf();
  shelf->SetLevels({"locations/a1", "locations/none", "", "locations/a2"}, 0, 1);
  shelf->CreateLevels();
  // The two paths between give no location and their places stay empty. The last one keeps place 3
  // and does not move up.
  EXPECT_THAT(Holders(shelf), ElementsAre("model@Place0", "box@Place3"));
}

TEST_F(ShelfTest, AFinishedLocationTakesTheNextPlaceAndCountsAsCompletedOnARefill) {
  const Ref<Shelf> shelf = MakeShelf();
  shelf->SetLevels(sixPaths, 6, 2);
  shelf->CreateLevels();
  // Held to show later that this very box, at place 2, is the one that makes way.
  const Ref<ShelfBox> firstBox = shelf->ExistedBoxes().front();
  const Ref<LocationChunk> location = FinishedLocation("locations/a3");
  // Starts well away from the shelf and turning, so its final position and scale must come from
  // the flight.
  location->object->SetPosition({0, 2, -20});
  location->StartRotate();

  FlyOn(shelf, location);
  EXPECT_FALSE(firstBox);
  EXPECT_EQ(shelf->ExistedChunks().back(), location);
  EXPECT_EQ(location->object->Parent(), Place(shelf, 2));
  // Each location has its own offset within its place, so it need not land at the origin of its
  // parent.
  EXPECT_THAT(location->object->LocalPosition(), IsNear(location->AddedOffsetInShelf()));
  EXPECT_NEAR(location->object->LocalScale().x, 0.44f, 1e-4f);
  // Landing raises the count from 2 to 3, and the refill below relies on it to put a model at
  // place 2.
  EXPECT_EQ(shelf->CompletedOnShelfLocationsCount(), 3);
  EXPECT_EQ(shelf->GetCurrentBoxTransform()->Parent(), Place(shelf, 3));

  // Built again, as the collection does when it comes back to the shelf, the place is finished.
  shelf->ClearShelf();
  // The clearing takes the flown location as well, so the model that appears at place 2 afterwards
  // is a new one made from its path.
  Step();
  EXPECT_FALSE(location);
  shelf->CreateLevels();
  Step(2);
  EXPECT_THAT(Holders(shelf), ElementsAre("model@Place0", "model@Place1", "model@Place2",
                                          "box@Place3", "box@Place4", "box@Place5"));
}

TEST_F(ShelfTest, SortableLevelsShareOneRandomPartsBoxThatOutlivesItsPlaces) {
  Device::SetDeveloperMode(true);
  // The switch has to be set before CreateLevels, which decides there which boxes are shared.
  AbTestController::SetSortingEnabled(true);
  const Ref<Shelf> shelf = MakeShelf();
  shelf->SetLevels({"locations/a1", "shelves/sortable", "shelves/sortable", "locations/a2"}, 0, 1);
  shelf->CreateLevels();
  const std::vector<Ref<ShelfBox>> boxes = shelf->ExistedBoxes();
  // One entry for each unfinished level, not for each box object: the two sortable levels name the
  // same box, and the last entry is the box of place 3.
  ASSERT_THAT(boxes, SizeIs(3));
  EXPECT_EQ(boxes[0], boxes[1]);
  EXPECT_TRUE(boxes[0]->IsRandomBox());
  EXPECT_EQ(boxes[0]->object->Parent(), shelf->GetPlaceOfRandomPartsBox());

  FlyOn(shelf, FinishedLocation());
  // The flight finished place 1, but the level at place 2 still uses the box. Only one entry goes,
  // from three to two, and the object stays.
  EXPECT_TRUE(boxes[0]);
  EXPECT_THAT(shelf->ExistedBoxes(), SizeIs(2));
  // The box of the level being played is made again as the shared box, not as a second one.
  shelf->RecreateLevelBox(2);
  EXPECT_EQ(shelf->ExistedBoxes().front(), boxes[0]);
}

TEST_F(ShelfTest, WithTheQuestionSwitchBoxesHideTheirLocation) {
  Device::SetDeveloperMode(true);
  AbTestController::SetQuestionBoxMaterial(true);
  const Ref<Shelf> shelf = MakeShelf();
  // This location has a picture that its box would otherwise show, which makes it the case where
  // hiding matters.
  shelf->SetLevels({"shelves/printed"}, 0, 0);
  shelf->CreateLevels();
  const Ref<ShelfBox> box = shelf->ExistedBoxes().front();
  EXPECT_EQ(box->BoxTexture(), nullptr);
  // The box reports no picture of its own, yet its face still carries a texture, a common one of
  // 320 x 256.
  ASSERT_TRUE(box->Renderer()->SlotMaterial(0)->texture);
  EXPECT_EQ(box->Renderer()->SlotMaterial(0)->texture->Size(), Vec2(320, 256));
}

TEST_F(ShelfTest, BoxesFlyInOneAfterAnotherUnderTheInputLock) {
  const Ref<Shelf> shelf = MakeShelf("shelves/four");
  shelf->SetLevels({"locations/a1", "locations/a2", "locations/a3", "locations/b1"}, 0, 0);
  shelf->CreateLevels();
  shelf->DisableAllBoxes();
  std::vector<Ref<SceneObject>> boxes;
  std::vector<Vec3> places;
  for (const Ref<ShelfBox>& box : shelf->ExistedBoxes()) {
    EXPECT_FALSE(box->object->IsActiveSelf());
    boxes.push_back(box->object);
    // Noted before the flight, since the animation moves the boxes away from their places first.
    places.push_back(box->object->Position());
  }

  shelf->ShowAnimatedBoxes();
  EXPECT_THAT(TouchManager::Owners(), ElementsAre(AnyRef(shelf.Get())));
  // Box i starts 0.2 + 0.1 i seconds in: just before, it still waits 5 units out.
  for (int i = 0; i < 4; ++i) {
    // The checks fall at 0.18, 0.28, 0.38 and 0.48 s, each 0.02 s before box i starts.
    Run(i == 0 ? 0.18f : 0.1f);
    // A waiting box is already active, out at its starting point.
    EXPECT_TRUE(boxes[i]->IsActive());
    EXPECT_THAT(boxes[i]->Position(), IsNear(places[i] + Vec3(0, 0, -5), 0.05f)) << i;
    if (i > 0) {
      // The box before it has been moving for 0.08 s by now, so the starts are really staggered.
      EXPECT_GT(glm::distance(boxes[i - 1]->Position(), places[i - 1] - Vec3(0, 0, 5)), 0.1f);
    }
  }
  // The fourth lands at 1.0 s.
  Run(0.45f);
  // At 0.48 + 0.45 = 0.93 s the fourth box is still in the air, and the lock must hold until it
  // lands. The next run goes on to 1.08 s.
  EXPECT_THAT(TouchManager::Owners(), SizeIs(1));
  Run(0.15f);
  EXPECT_THAT(TouchManager::Owners(), IsEmpty());
  for (int i = 0; i < 4; ++i) EXPECT_THAT(boxes[i]->Position(), IsNear(places[i])) << i;
}

TEST_F(ShelfTest, PlacementsFindNeighboursByTheirExactDirection) {
  const Ref<Shelf> shelf = MakeShelf();
  const Ref<BoxPlacement> topRight = shelf->GetBoxPlacement(1);
  Ref<BoxPlacement> found;
  // Places run in rows of two, so place 1 has place 0 to its left and place 3 below it.
  EXPECT_TRUE(topRight->HasNeighborInDirection(SwipeDirection::Left, found));
  EXPECT_EQ(found, shelf->GetBoxPlacement(0));
  EXPECT_TRUE(topRight->HasNeighborInDirection(SwipeDirection::Down, found));
  EXPECT_EQ(found, shelf->GetBoxPlacement(3));
  EXPECT_FALSE(topRight->HasNeighborInDirection(SwipeDirection::Right, found));
  // A failed search also clears the result, so a neighbour found earlier is not left in it.
  EXPECT_FALSE(found);

  const Ref<BoxPlacement> diagonal = shelf->GetBoxPlacement(4);
  // Directions are flags and are compared as a whole: a neighbour at Left | Up answers to neither
  // half alone, as the search for Left shows.
  diagonal->AddNeighbors({SwipeDirection::Left | SwipeDirection::Up, topRight});
  EXPECT_FALSE(diagonal->HasNeighborInDirection(SwipeDirection::Left, found));
  EXPECT_TRUE(diagonal->HasNeighborInDirection(SwipeDirection::Left | SwipeDirection::Up, found));
  EXPECT_EQ(found, topRight);

  EXPECT_EQ(shelf->GetBoxPlacementIndex(diagonal), 4);
  // The same place on another shelf is not found; the lookup goes by object and answers -1.
  EXPECT_EQ(shelf->GetBoxPlacementIndex(MakeShelf()->GetBoxPlacement(4)), -1);
  // An index past the end gives the last placement, so both 6 and 60 lead to place 5.
  EXPECT_EQ(shelf->GetBoxPlacement(6), shelf->GetBoxPlacement(5));
  EXPECT_EQ(shelf->GetBoxPlacement(60), shelf->GetBoxPlacement(5));
}

TEST_F(ShelfTest, APlaceIsTappedThroughItsTriggerBox) {
  const Ref<Shelf> shelf = MakeShelf();
  const Ref<BoxCollider> collider = Place(shelf, 0)->Get<BoxCollider>();
  ASSERT_TRUE(collider);
  EXPECT_TRUE(collider->isTrigger);
  EXPECT_THAT(collider->size, IsNear(Vec3(2.78f, 3.3f, 3.57f)));
  Ref<BoxPlacement> clicked;
  BoxPlacement::Click.Subscribe(&listener,
                                [&](Ref<BoxPlacement> placement) { clicked = placement; });
  // The handler is called directly, without a ray through the scene, which is why the collider is
  // checked on its own above.
  static_cast<PointerHandler&>(*shelf->GetBoxPlacement(0)).OnPointerDown({});
  EXPECT_EQ(clicked, shelf->GetBoxPlacement(0));
}

TEST_F(ShelfTest, TheEnvironmentTravelsApartAndGoesWithADetachedShelf) {
  const Ref<Shelf> shelf = MakeShelf();
  const Ref<SceneObject> environment = shelf->EnvironmentTransform();
  shelf->SetEnvironmentEmptyParent();
  shelf->object->SetPosition({10, 0, 0});
  // Without a parent the environment stays at the origin while the shelf moves to x = 10.
  EXPECT_THAT(environment->Position(), IsNear(Vec3(0)));
  shelf->SetEnvironmentOnPlace({20, 0, 0});
  shelf->ReturnEnvironmentOnPlace();
  EXPECT_EQ(environment->Parent(), shelf->object);
  // Returning keeps the world position: 20 in the world under a shelf at 10 makes a local x of 10.
  EXPECT_THAT(environment->LocalPosition(), IsNear(Vec3(10, 0, 0)));

  shelf->SetEnvironmentEmptyParent();
  // A detached environment is no child of the shelf and would not go with it by itself, so the
  // shelf has to remove it as it is destroyed.
  Destroy(shelf->object);
  Step(2);
  EXPECT_FALSE(environment);
}

}  // namespace
}  // namespace toyshelf
