/*
 * Ignores the position and mechanic it is given and looks up the start location by the level
 * switch alone; `isFirstTime` is cleared only after the move has read it.
 */
#include "level/camera/test_camera_controller.h"

#include "services/ab_test_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(TestCameraController);

void TestCameraController::BaseLevelController_OnControllerInitialized(Vec3, MechanicType) {
  currentNormalLocation = StartLocationFor(
      AbTestController::IsInstructionLevel() ? MechanicType::Instruction : MechanicType::Tap);
  SetNewCameraLocation(currentNormalLocation, moveCameraToNormalLocationAnimationInfo, isFirstTime,
                       true);
  isFirstTime = false;
}

}  // namespace toyshelf
