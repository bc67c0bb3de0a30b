/*
 * Switches a packet's bones between loose physics and rest as one group, with `isRagdollEnabled`
 * making repeated calls do nothing.
 */
#include "level/unboxing/ragdoll.h"

#include "engine/physics/physics.h"
#include "level/unboxing/bone.h"

namespace toyshelf {

REGISTER_COMPONENT(Ragdoll);

void Ragdoll::Describe(Fields& fields) {
  fields("bones", bones)("isEnableOnStart", isEnableOnStart);
}

void Ragdoll::OnCreate() {
  if (isEnableOnStart) {
    EnableRagdoll();
  } else {
    // Forced on so that switching off reaches every bone and puts it to rest.
    isRagdollEnabled = true;
    DisableRagdoll();
  }
  // Each pair is visited once, 6 pairs for 4 bones, so the packet's own bones don't push each
  // other apart.
  for (size_t i = 0; i < bones.size(); ++i) {
    for (size_t j = i + 1; j < bones.size(); ++j) {
      Physics::IgnoreCollision(bones[i]->MainCollider(), bones[j]->MainCollider());
    }
  }
}

void Ragdoll::EnableRagdoll() {
  if (isRagdollEnabled) return;
  for (const Ref<Bone>& bone : bones) bone->EnableRagdoll();
  isRagdollEnabled = true;
}

void Ragdoll::DisableRagdoll() {
  if (!isRagdollEnabled) return;
  for (const Ref<Bone>& bone : bones) bone->DisableRagdoll();
  isRagdollEnabled = false;
}

// Works whether the ragdoll is on or off, and leaves the flag as it is.
void Ragdoll::ResetBones() {
  for (const Ref<Bone>& bone : bones) bone->ResetBone();
}

void Ragdoll::AddForce(Vec3 force) {
  // The force is not shared out: 5 bones pushed with 2 receive 10 in total.
  for (const Ref<Bone>& bone : bones) bone->AddForce(force, bone->object->Position());
}

void Ragdoll::FillAllBonesDebug() { bones = object->GetAllInChildren<Bone>(Inactive::Include); }

}  // namespace toyshelf
