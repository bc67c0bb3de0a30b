/*
 * Checks how the camera director moves the main camera, tells others of its arrival and locks
 * touches on the way. A move can jump, run for a time or play as a sequence, and they differ in
 * whether they run the queue of one-time callbacks. Every arrival tested here raises
 * OnCameraPlaced, which the fixture writes down as "placed" in the same list as the queued
 * callbacks, so their order can be compared. The later tests raise events of the game and check
 * which viewpoint the director picks.
 */
#include "level/camera/camera_controller.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "level/level/level.h"
#include "level/mechanics/base_controller.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/unboxing/box_open_module.h"
#include "shell/input/touch_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds one director and the list of what was heard. Time passes in the Run calls, so whatever is
// expected before the first Run has to happen within the call itself.
class CameraControllerTest : public AppTest {
 protected:
  CameraControllerTest() {
    SceneObject::Create("EventSystem")->Add<EventSystem>();
    TouchManager::Instance();
    director = Spawn(R"(
      name: Eye
      Camera: {isMain: true}
      CameraController: {mainCamera: ., lookingDownAngle: 80}
    )")
                   ->Get<CameraController>();
    // The event is static and not tied to one director, so this subscription goes on hearing
    // arrivals when a derived fixture replaces the director.
    CameraController::OnCameraPlaced.Subscribe(&listener, [this] { heard.push_back("placed"); });
  }

  static Location At(Vec3 position, Vec3 angles = {}) { return {position, angles}; }
  static AnimationInfo Lasting(float duration, float delay = 0) {
    AnimationInfo info;
    info.duration = duration;
    info.delay = delay;
    return info;
  }
  // Adds a callback to the static queue; it takes no director, as the queue is shared.
  void Queue(const std::string& name) {
    CameraController::AddCameraPlacedCallback([this, name] { heard.push_back(name); });
  }
  // The director holds the lock while it is listed among the owners in the TouchManager.
  bool IsLocked() const {
    const std::vector<AnyRef> owners = TouchManager::Owners();
    return std::find(owners.begin(), owners.end(), AnyRef(director)) != owners.end();
  }
  Vec3 Where() const { return director->object->Position(); }

  Ref<CameraController> director;
  std::vector<std::string> heard;
};

TEST_F(CameraControllerTest, IsTheMainCameraOfTheGame) {
  EXPECT_EQ(CameraController::Camera(), director->object->Get<Camera>());
  EXPECT_TRUE(CameraController::IsCameraPlaced());
}

TEST_F(CameraControllerTest, RunsTheQueueInOrderWhenAnAnimatedMoveArrives) {
  Queue("first");
  // A callback may add another while the queue runs. The new one still runs in the same pass,
  // ahead of "placed".
  CameraController::AddCameraPlacedCallback([this] {
    heard.push_back("second");
    Queue("added while running");
  });
  director->SetNewCameraLocation(At({0, 5, 0}, {30, 0, 0}), Lasting(1), false, false);
  EXPECT_FALSE(CameraController::IsCameraPlaced());
  Run(0.5f);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(CameraController::IsCameraPlaced());

  // The two runs add up to 1.1 seconds, just past the duration of 1.
  Run(0.6f);
  EXPECT_THAT(heard, ElementsAre("first", "second", "added while running", "placed"));
  EXPECT_TRUE(CameraController::IsCameraPlaced());
  EXPECT_THAT(Where(), IsNear(Vec3(0, 5, 0)));
  EXPECT_THAT(director->object->EulerAngles(), IsNear(Vec3(30, 0, 0), 0.01f));

  // The queue is emptied by its run.
  director->SetNewCameraLocation(At({0, 6, 0}), Lasting(0.1f), false, false);
  Run(0.2f);
  // Only "placed" is new: the second arrival finds the queue empty.
  EXPECT_THAT(heard, ElementsAre("first", "second", "added while running", "placed", "placed"));
}

TEST_F(CameraControllerTest, JumpsAndSequencesLeaveTheQueueWaiting) {
  Queue("queued");
  // The vector after the timing is added to the position, so (1, 2, 3) becomes (1, 3, 3). As the
  // move is immediate, its duration does not count and "placed" is heard without a Run.
  director->SetNewCameraLocation(At({1, 2, 3}, {10, 20, 0}), Lasting(1), {0, 1, 0}, true, false);
  EXPECT_THAT(heard, ElementsAre("placed"));
  EXPECT_THAT(Where(), IsNear(Vec3(1, 3, 3)));
  EXPECT_THAT(director->object->EulerAngles(), IsNear(Vec3(10, 20, 0), 0.01f));

  director->SetCameraSequence({At({0, 1, 0})}, {Lasting(0.2f)});
  Run(0.3f);
  // The sequence announces its arrival too, but "queued" is still waiting.
  EXPECT_THAT(heard, ElementsAre("placed", "placed"));

  // An animated single move is what finally runs the queue, before its own "placed".
  director->SetNewCameraLocation(At({0, 4, 0}), Lasting(0.2f), false, false);
  Run(0.3f);
  EXPECT_THAT(heard, ElementsAre("placed", "placed", "queued", "placed"));
}

TEST_F(CameraControllerTest, ANewMoveReplacesTheOneInFlight) {
  Queue("queued");
  director->SetNewCameraLocation(At({10, 0, 0}), Lasting(1), false, false);
  Run(0.5f);
  director->SetNewCameraLocation(At({0, 0, 10}), Lasting(1), false, false);
  // This is 1.2 seconds after the first move began, when it would have arrived, but the second is
  // only 0.7 seconds into its own.
  Run(0.7f);
  EXPECT_THAT(heard, IsEmpty());  // The first never arrives.
  Run(0.4f);
  EXPECT_THAT(heard, ElementsAre("queued", "placed"));
  EXPECT_THAT(Where(), IsNear(Vec3(0, 0, 10)));
  // Time well past both moves shows that the replaced one does not report late.
  Run(1);
  EXPECT_THAT(heard, ElementsAre("queued", "placed"));
}

TEST_F(CameraControllerTest, HoldsTheLockUntilAnyArrival) {
  struct Case {
    const char* name;
    bool isSecondLocking;
    bool isSecondImmediate;
  };
  // Each case must end unlocked, since the next one begins by expecting its own first move to take
  // the lock.
  for (const Case& test : {Case{"locking", true, false}, Case{"not locking", false, false},
                           Case{"jump", false, true}}) {
    SCOPED_TRACE(test.name);
    director->SetNewCameraLocation(At({5, 0, 0}), Lasting(1), false, true);
    EXPECT_TRUE(IsLocked());
    Run(0.5f);
    // The second move does not lock by itself, yet its arrival ends the first one's lock.
    director->SetNewCameraLocation(At({0, 5, 0}), Lasting(1), test.isSecondImmediate,
                                   test.isSecondLocking);
    // A jump arrives within the call, so its lock is already gone. For the others, the first 0.5
    // seconds reach the time the first move would have ended, and the lock must outlast it; 0.6
    // more complete the second move.
    if (!test.isSecondImmediate) {
      Run(0.5f);
      EXPECT_TRUE(IsLocked());
      Run(0.6f);
    }
    EXPECT_FALSE(IsLocked());
  }
  director->SetNewCameraLocation(At({5, 0, 0}), Lasting(1), false, false);
  EXPECT_FALSE(IsLocked());
}

TEST_F(CameraControllerTest, PlaysASequenceStepByStepUnderTheLock) {
  bool isCalled = false;
  // The steps last 1 second and then 0.5 of delay plus 2 of movement, 3.5 in all. The callback
  // belongs to the whole sequence, not to a step.
  director->SetCameraSequence({At({4, 0, 0}), At({4, 4, 0}, {0, 90, 0})},
                              {Lasting(1), Lasting(2, 0.5f)}, [&] {
                                heard.push_back("callback");
                                isCalled = true;
                              });
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(CameraController::IsCameraPlaced());  // A sequence leaves the flag alone.
  Run(1.1f);
  EXPECT_THAT(Where(), IsNear(Vec3(4, 0, 0), 0.01f));
  Run(0.35f);  // The second step waits out its delay.
  EXPECT_THAT(Where(), IsNear(Vec3(4, 0, 0), 0.01f));
  // At 1.1 + 0.35 + 2 = 3.45 seconds the last step is still under way, so neither the callback nor
  // the unlocking may have happened.
  Run(2);
  EXPECT_FALSE(isCalled);
  EXPECT_TRUE(IsLocked());
  Run(0.1f);
  // The general event is raised before the sequence's own callback.
  EXPECT_THAT(heard, ElementsAre("placed", "callback"));
  EXPECT_FALSE(IsLocked());
  EXPECT_THAT(Where(), IsNear(Vec3(4, 4, 0)));
  EXPECT_THAT(director->object->EulerAngles(), IsNear(Vec3(0, 90, 0), 0.01f));
}

TEST_F(CameraControllerTest, LooksDownHalfwayThroughALookingDownMove) {
  // A yaw of 300 is the same as -60, so the short way to 20 is 80 degrees through zero. Turning
  // the long way would give 160 at the halfway point instead of 340.
  director->object->SetEulerAngles({30, 300, 0});
  Queue("queued");
  // The first timing is for the movement and the second for the turning, so the camera faces its
  // goal at 1 second and arrives at 2.
  director->SetNewCameraLocationLookingDown(At({0, 0, 6}, {40, 20, 0}), Lasting(2), Lasting(1),
                                            {0, 1, 0}, true);
  EXPECT_TRUE(IsLocked());
  Run(0.5f);
  // Halfway between -60 and 20 of yaw, pitched to the looking-down angle.
  EXPECT_THAT(director->object->EulerAngles(), IsNear(Vec3(80, 340, 0), 0.5f));
  Run(0.6f);
  EXPECT_THAT(director->object->EulerAngles(), IsNear(Vec3(40, 20, 0), 0.01f));
  // The turn being finished is not an arrival: the queue and "placed" wait for the movement.
  EXPECT_THAT(heard, IsEmpty());
  Run(1);
  EXPECT_THAT(heard, ElementsAre("queued", "placed"));
  EXPECT_THAT(Where(), IsNear(Vec3(0, 1, 6)));
  EXPECT_FALSE(IsLocked());
}

TEST_F(CameraControllerTest, StopsItsMovesWithIt) {
  director->SetNewCameraLocation(At({5, 0, 0}), Lasting(1), false, true);
  // Removing the director in mid-flight must also give back its lock, or touches would stay
  // blocked with nobody left to release them.
  Destroy(director);
  Run(2);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(TouchManager::Owners(), IsEmpty());
}

/// A director with viewpoints of its own, hearing the game's moments.
class CameraDirectionTest : public CameraControllerTest {
 protected:
  CameraDirectionTest() {
    // The plain director made by the base constructor goes first, at once, so that a single
    // director answers the events and is the main camera.
    DestroyImmediately(director->object);
    director = Spawn(R"(
      name: Director
      Camera: {isMain: true}
      CameraController:
        mainCamera: .
        cameraLocationForLocationChunk: {localPosition: [0, 9, -13], localEulerAngles: [27, 0, 0]}
        locationChunkAnimationInfo: {duration: 1}
        cameraLocationForCutBox: {localPosition: [0, 8, -7], localEulerAngles: [58, 0, 0]}
        moveCameraToCutLocationInfo: {duration: 1}
        cutBoxToLocationAnimationInfo: {duration: 1}
        winCameraLocation: {localPosition: [0, 7, -11], localEulerAngles: [25, 0, 0]}
        transformToWinCameraLocationAnimationInfo: {duration: 1}
        cameraOffsetLocationForConnectChunk: {localPosition: [0, 7, -8], localEulerAngles: [38, 0, 0]}
        transformToConnectedChunkAnimationInfo: {duration: 1}
        cameraStartLocationByMechanics:
          - {mechanicType: Tap, location: {localPosition: [0, 10, -6], localEulerAngles: [56, 0, 0]}}
        moveCameraToNormalLocationAnimationInfo: {duration: 1}
    )")
                   ->Get<CameraController>();
  }
};

TEST_F(CameraDirectionTest, JumpsOnlyForTheFirstMoveOfTheGame) {
  // The director's first move jumps although the viewpoint has a duration of 1, hence no Run
  // before the check.
  BoxOpenModule::OnOpenStarted();
  EXPECT_THAT(Where(), IsNear(Vec3(0, 8, -7)));
  EXPECT_FALSE(IsLocked());

  BaseController::OnControllerInitialized({1, 0, -3}, MechanicType::Tap);
  EXPECT_TRUE(IsLocked());
  EXPECT_THAT(Where(), IsNear(Vec3(0, 8, -7)));
  Run(1.1f);
  // The viewpoint is taken relative to the mechanic's place: (1, 0, -3) + (0, 10, -6) = (1, 10,
  // -9).
  EXPECT_THAT(Where(), IsNear(Vec3(1, 10, -9)));
  // The normal location is kept as configured, without the place added.
  EXPECT_THAT(director->CurrentNormalLocation().localPosition, IsNear(Vec3(0, 10, -6)));
  EXPECT_FALSE(IsLocked());

  // A mechanic without a viewpoint of its own is looked at from its very place.
  BaseController::OnControllerInitialized({1, 0, -3}, MechanicType::Instruction);
  Run(1.1f);
  EXPECT_THAT(Where(), IsNear(Vec3(1, 0, -3)));
  EXPECT_THAT(director->object->EulerAngles(), IsNear(Vec3(0, 0, 0), 0.01f));
}

TEST_F(CameraDirectionTest, FollowsTheLevelToItsEnd) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    Vec3 arrival;
    bool isLocking;
  };
  // The order matters: each arrival differs from the one before, so an event that moved nothing
  // would leave the camera in the wrong place and fail.
  const std::vector<Case> cases = {
      {"box on the table",
       [] { Level::OnLevelStateChanged(LevelState::BoxOnTable); },
       {0, 9, -13},
       true},
      {"box cut", [] { BoxOpenModule::OnOpenStarted(); }, {0, 8, -7}, false},
      {"box opened", [] { BoxOpenModule::OnBoxOpened(); }, {0, 9, -13}, true},
      {"model built",
       [] {
         // The place of the model is added to the connect offset: (2, 0, 1) + (0, 7, -8) = (2, 7,
         // -7).
         BaseVarnockLevelMechanics::OnModelCollectedDefaultLocation({2, 0, 1});
       },
       {2, 7, -7},
       false},
      {"model connected", [] { BaseVarnockLevelMechanics::OnChunkConnected(); }, {0, 9, -13}, true},
      {"won", [] { Level::OnLevelCompleted(); }, {0, 7, -11}, true},
  };
  // Uses up the jump of the first move, so that every case below is animated and its lock can be
  // seen.
  director->SetNewCameraLocation(At({0, 30, 0}), Lasting(0), true, false);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    test.raise();
    // The lock is read before time passes, as it ends with the arrival.
    EXPECT_EQ(IsLocked(), test.isLocking);
    Run(1.1f);
    EXPECT_THAT(Where(), IsNear(test.arrival));
    EXPECT_FALSE(IsLocked());
  }
  // Nothing else moves the camera.
  Level::OnLevelStateChanged(LevelState::Playing);
  // An animated move would have cleared this flag at once.
  EXPECT_TRUE(CameraController::IsCameraPlaced());
}

}  // namespace
}  // namespace toyshelf
