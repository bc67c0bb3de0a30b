/*
 * Switches one ragdoll bone between simulated and kinematic, and puts it back into its remembered
 * pose. Creation fetches the components and the pose; the later methods use both components
 * without a check, so the object needs a collider and a rigidbody.
 */
#include "level/unboxing/bone.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace toyshelf {

REGISTER_COMPONENT(Bone);

void Bone::Describe(Fields& fields) { fields("boneType", boneType); }

void Bone::OnCreate() {
  InitializeBone();
  SaveStartBonePositions();
}

void Bone::InitializeBone() {
  // Lets InitializeBone be called before OnCreate without fetching twice.
  if (isInitialized) return;
  isInitialized = true;
  mainCollider = object->Get<Collider>();
  mainRigidbody = object->Get<Rigidbody>();
}

void Bone::SaveStartBonePositions() {
  // Each call replaces the pose that ResetBone returns to.
  startLocalPosition = object->LocalPosition();
  startLocalEulerAngles = object->LocalEulerAngles();
}

void Bone::EnableRagdoll() {
  mainRigidbody->isKinematic = false;
  mainRigidbody->useGravity = true;
  mainCollider->SetEnabled(true);
  mainRigidbody->SetVelocity(Vec3(0));
}

void Bone::DisableRagdoll() {
  mainRigidbody->isKinematic = true;
  mainRigidbody->useGravity = false;
  mainCollider->SetEnabled(false);
}

void Bone::AddForce(Vec3 force, Vec3 position) {
  mainRigidbody->AddForceAtPosition(force, position);
}

void Bone::ResetBone() {
  object->SetLocalPosition(startLocalPosition);
  object->SetLocalEulerAngles(startLocalEulerAngles);
  mainRigidbody->SetVelocity(Vec3(0));
  mainRigidbody->SetAngularVelocity(Vec3(0));
}

void Bone::DestroyBone() {
  // The joint goes before the body it is attached to.
  DestroyImmediately(object->Get<Joint>());
  DestroyImmediately(mainRigidbody);
  DestroyImmediately(mainCollider);
  DestroyImmediately(this);
}

}  // namespace toyshelf
