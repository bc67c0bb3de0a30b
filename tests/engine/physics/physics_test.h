#pragma once

#include "engine/physics/physics.h"
#include "support/app_test.h"

namespace toyshelf {

/// An app with a desk and things to drop on it.
class PhysicsTest : public AppTest {
 protected:
  void Frames(int count = 1) { Step(count); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  /// A desk top at y = 0.
  static Ref<SceneObject> SpawnFloor() {
    return Spawn("{name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}");
  }
  static Ref<SceneObject> SpawnCrate(Vec3 position, float size = 1) {
    const Ref<SceneObject> crate =
        Spawn(fmt::format("{{name: Crate, Rigidbody: {{}}, BoxCollider: {{size: {}}}}}", size));
    crate->SetPosition(position);
    return crate;
  }
};

}  // namespace toyshelf
