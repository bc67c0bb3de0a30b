#pragma once

#include "level/camera/camera_controller.h"

namespace toyshelf {

/// The camera director of the developer scene that tries chunks out: every mechanic is looked at
/// from the start viewpoint of the kind that the developer switch asks for, wherever it stands.
class TestCameraController final : public CameraController {
 protected:
  void BaseLevelController_OnControllerInitialized(Vec3 position,
                                                   MechanicType mechanicType) override;
};

}  // namespace toyshelf
