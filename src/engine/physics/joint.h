#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace toyshelf {

struct JointState;

/// Holds the rigidbody of its object to another at a point, as a shoulder holds an arm: the two
/// may swing within a cone about `axis` and twist about it within limits, measured from the pose
/// they had when the joint was made. It needs a rigidbody on its own object.
class Joint final : public Component {
 public:
  ~Joint() override;
  void Describe(Fields& fields) override;

  /// Without one, the point is held in place in the world.
  Ref<Rigidbody> connectedBody;
  /// In the object's space.
  Vec3 anchor;
  Vec3 axis = kRight;
  /// In degrees either way.
  float swingLimit = 30;
  float twistLimit = 20;

 private:
  friend class Space;

  void OnEnable() override;
  void OnDisable() override;

  JointState* state = nullptr;
};

}  // namespace toyshelf
