#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace toyshelf {

class Mesh;
class MeshRenderer;

/// The bendable sheet of a sticker: a thin square that curls up off its backing as it is peeled.
/// It reads the peel from the float `Sticker::ANIMATOR_TIME_NAME` of its face's material and
/// rebuilds its mesh when that changes. The curl always runs along this object's -z, rolling up
/// from its +z edge, so the sticker turns this object towards the drag; the material's
/// `Sticker::ANGLE_NAME` turns the square and its print back, so that the picture stays put and
/// the curl starts at the corner that leads. Sizes are world units in this object's space.
class StickerCurl final : public Component {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<Mesh>& FaceMesh() const { return face; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Reshape(float peel, float angle, bool isTurned);

  /// The printed face, with the sticker's picture.
  Ref<MeshRenderer> faceRenderer;
  /// The paper back, drawn where the sheet has turned over.
  Ref<MeshRenderer> backRenderer;
  float size = 1;
  /// Of the roll that the sheet wraps round.
  float radius = 0.12f;
  /// How far the peeled part turns up and back, in radians: past a right angle it leans over.
  float lean = 2.2f;
  /// How much of the sheet's length has come up at the peel `peakPeel`, and at a whole peel.
  float reach = 0.5f;
  float peakPeel = 0.45f;
  float carriedReach = 0.15f;
  int rows = 16;

  std::shared_ptr<Mesh> face;
  std::shared_ptr<Mesh> back;
  float shownPeel = -1;
  float shownAngle = 0;
  bool shownTurned = false;
};

}  // namespace toyshelf
