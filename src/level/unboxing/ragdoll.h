#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace toyshelf {

class Bone;

/// The loose physics of a packet lying among the others: a few bones joined to each other, which
/// fall and flop as one soft thing. Switched off, the bones rest where the animation puts them.
class Ragdoll final : public Component {
 public:
  void Describe(Fields& fields) override;

  void EnableRagdoll();
  void DisableRagdoll();
  /// Every bone back to the pose it was authored in, at rest.
  void ResetBones();
  /// Pushes each bone with `force` at its own position.
  void AddForce(Vec3 force);
  /// Authoring: `bones` = every bone beneath.
  void FillAllBonesDebug();

  bool IsRagdollEnabled() const { return isRagdollEnabled; }
  const std::vector<Ref<Bone>>& Bones() const { return bones; }

 private:
  void OnCreate() override;

  std::vector<Ref<Bone>> bones;
  bool isEnableOnStart = false;
  bool isRagdollEnabled = false;
};

}  // namespace toyshelf
