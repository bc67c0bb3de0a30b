/*
 * Draws each location twice from the game's own viewpoint and compares the triangles: once with
 * its models finished, once with every piece whole. Measure places the camera, makes the location
 * and returns both counts; the tests hold them to a fixed limit and to each other.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "level/camera/camera_controller.h"
#include "level/location/location_chunk.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// What a finished location costs to draw, seen from where the game shows it.
class LocationBudgetTest : public AppTest {
 protected:
  // The counts come from frames really drawn, so the graphics are opened once for all tests here
  // and closed after the last.
  static void SetUpTestSuite() { Graphics::Open({540, 960}, false, "Location budget"); }
  static void TearDownTestSuite() { Graphics::Close(); }

  struct Cost {
    int finished = 0;
    int full = 0;
  };

  /// Triangles of one frame of the location with its models finished, then with every piece
  /// whole.
  Cost Measure(const std::string& path) {
    // Read from the camera's template without making one, so the view follows the game's own
    // setting when that is changed.
    const Location& pose =
        Template<CameraController>::Load("camera/camera")->CameraLocationForLocationChunk();
    Spawn(
        fmt::format("name: Eye\nposition: [{}, {}, {}]\nangles: [{}, {}, {}]\n"
                    "Camera: {{isMain: true, fieldOfView: 46, nearClip: 0.5, farClip: 120}}",
                    pose.localPosition.x, pose.localPosition.y, pose.localPosition.z,
                    pose.localEulerAngles.x, pose.localEulerAngles.y, pose.localEulerAngles.z));
    const Ref<LocationChunk> location = Instantiate(Template<LocationChunk>::Load(path));
    Step();
    Cost cost;
    // The finished frame has to be drawn first, because the loop below switches the models to
    // whole pieces and nothing switches them back.
    Graphics::DrawFrame();
    cost.finished = Graphics::Stats().triangles;
    for (ChunkByObject& part : location->ChunksByObjects()) part.objectModel->ShowFinished(false);
    Graphics::DrawFrame();
    cost.full = Graphics::Stats().triangles;
    // Keeps both numbers in the test report, so a slow growth shows before a limit is broken.
    RecordProperty(path + " finished", cost.finished);
    RecordProperty(path + " full", cost.full);
    return cost;
  }
};

TEST_F(LocationBudgetTest, AFinishedLocationOfOneHundredAndFiftyPiecesKeepsToTheBudget) {
  const Cost cost = Measure("locations/crowd");
  EXPECT_LT(cost.finished, 30000);
  // Finished must cost less than two thirds of full: with 45000 triangles whole, it has to stay
  // under 30000.
  EXPECT_LT(cost.finished, cost.full * 2 / 3);
}

TEST_F(LocationBudgetTest, TheShippedLocationsCostLessFinished) {
  for (const char* path :
       {"locations/farm",         "locations/park",       "locations/seaside",
        "locations/harbour",      "locations/moonbase",   "locations/teahouse",
        "locations/firestation",  "locations/bakery",     "locations/campsite",
        "locations/trainstation", "locations/snowycabin", "locations/windmill",
        "locations/greenhouse",   "locations/pizzeria",   "locations/museum",
        "locations/stage",        "locations/piratecove", "locations/buildingsite",
        "locations/zoo",          "locations/pitstop"}) {
    const Cost cost = Measure(path);
    EXPECT_LT(cost.finished, cost.full) << path;
    // Clears the location and its camera away; otherwise the next count would include them.
    Relaunch();
  }
}

}  // namespace
}  // namespace toyshelf
