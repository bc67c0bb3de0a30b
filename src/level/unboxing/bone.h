#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class Collider;
class Rigidbody;

/// What part of a body a bone stands for; a label for authoring only.
enum class BoneType {
  Pelvis = 0,
  Head = 1,
  MiddleSpine = 2,
  LeftArm = 3,
  LeftElbow = 4,
  RightArm = 5,
  RightElbow = 6,
  LeftHips = 7,
  leftKnee = 8,
  RightHips = 9,
  RightKnee = 10
};

/// One bone of a ragdoll: a rigidbody and a collider on its object, joined to its neighbour, which
/// is dynamic while the ragdoll is on and kinematic, without collisions, while it is off.
class Bone final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Takes its object's collider and rigidbody, once.
  void InitializeBone();
  /// Remembers its local pose to come back to.
  void SaveStartBonePositions();
  void EnableRagdoll();
  void DisableRagdoll();
  void AddForce(Vec3 force, Vec3 position);
  /// Back to the remembered local pose, at rest.
  void ResetBone();
  /// Leaves its object without physics: the joint, the body, the collider and this bone go.
  void DestroyBone();

  Ref<Collider> MainCollider() const { return mainCollider; }
  Ref<Rigidbody> MainRigidbody() const { return mainRigidbody; }

 private:
  void OnCreate() override;

  BoneType boneType = BoneType::Pelvis;
  Ref<Collider> mainCollider;
  Ref<Rigidbody> mainRigidbody;
  bool isInitialized = false;
  Vec3 startLocalPosition;
  Vec3 startLocalEulerAngles;
};

}  // namespace toyshelf
