#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Mesh;
class MeshRenderer;

/// The soft body of a foil packet: a puffed pillow, sealed flat at both ends, that bends with a
/// chain of bones laid along its length. It draws through the mesh renderer on its object with a
/// mesh of its own, which it reshapes whenever a bone moves. Sizes are world units in its
/// object's space: width along x, puff along y, length along z.
class FoilSkin final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The mesh as the bones hold it now.
  const std::shared_ptr<Mesh>& SkinMesh() const { return mesh; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  /// The pillow unbent, with its prints, shading and triangles, which bending leaves as they are.
  Geometry RestShape() const;
  /// How each bone has moved from its rest pose, in this object's space.
  std::vector<Mat4> BoneMoves() const;
  /// Builds the pillow with the bones moved by `moves`.
  void Reshape(std::vector<Mat4> moves);

  /// From one end of the packet to the other; each bends the part of the pillow nearest it.
  std::vector<Ref<SceneObject>> bones;
  Vec3 size{1.4f, 0.22f, 1.8f};
  /// Of the length, the flat seal at each end.
  float sealLength = 0.1f;
  int columns = 18;  ///< Around the pillow.
  int rows = 24;     ///< Along it.

  Ref<MeshRenderer> meshRenderer;
  std::shared_ptr<Mesh> mesh;
  /// Each bone's pose at creation, in this object's space, inverted.
  std::vector<Mat4> restInverse;
  std::vector<float> restZ;
  std::vector<uint32_t> poseVersions;
  Geometry restShape;
  /// What the mesh was last built with.
  std::vector<Mat4> shapedMoves;
};

}  // namespace toyshelf
