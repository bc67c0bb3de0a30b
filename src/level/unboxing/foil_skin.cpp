#include "level/unboxing/foil_skin.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace toyshelf {

REGISTER_COMPONENT(FoilSkin);

namespace {

/// How puffed the pillow is along its length: flat in the seals, rounding up to full in between.
float Puff(float along, float seal) {
  const float fromEnd = std::min(along, 1 - along);
  if (fromEnd <= seal) return 0;
  const float rise = std::min(1.0f, (fromEnd - seal) / (2.5f * seal));
  return std::sqrt(rise * (2 - rise));
}

/// Closer than the ragdoll's bones shiver as they lie in a heap, a hundredth of a unit: under a
/// pixel from the camera over the table.
bool IsNear(const Mat4& a, const Mat4& b) {
  for (int column = 0; column < 4; ++column) {
    if (glm::any(glm::greaterThan(glm::abs(a[column] - b[column]), Vec4(1e-2f)))) return false;
  }
  return true;
}

}  // namespace

void FoilSkin::Describe(Fields& fields) {
  fields("bones", bones)("size", size)("sealLength", sealLength)("columns", columns)("rows", rows);
}

void FoilSkin::OnCreate() {
  meshRenderer = object->Get<MeshRenderer>();
  const Mat4 toLocal = glm::inverse(object->Matrix());
  for (const Ref<SceneObject>& bone : bones) {
    const Mat4 rest = toLocal * bone->Matrix();
    restInverse.push_back(glm::inverse(rest));
    restZ.push_back(rest[3].z);
  }
  poseVersions.assign(bones.size() + 1, 0);
  mesh = std::make_shared<Mesh>(std::vector<Geometry>{Geometry()});
  meshRenderer->mesh = mesh;
  restShape = RestShape();
  Reshape(BoneMoves());
}

void FoilSkin::OnLateUpdate() {
  bool isMoved = poseVersions.back() != object->PoseVersion();
  for (size_t i = 0; i < bones.size(); ++i) isMoved |= poseVersions[i] != bones[i]->PoseVersion();
  if (!isMoved) return;
  for (size_t i = 0; i < bones.size(); ++i) poseVersions[i] = bones[i]->PoseVersion();
  poseVersions.back() = object->PoseVersion();
  // A packet shaken or carried whole keeps its shape; only bones moving within it reshape it.
  std::vector<Mat4> moves = BoneMoves();
  if (!std::ranges::equal(moves, shapedMoves, IsNear)) Reshape(std::move(moves));
}

std::vector<Mat4> FoilSkin::BoneMoves() const {
  const Mat4 toLocal = glm::inverse(object->Matrix());
  std::vector<Mat4> moves;
  for (size_t i = 0; i < bones.size(); ++i)
    moves.push_back(toLocal * bones[i]->Matrix() * restInverse[i]);
  return moves;
}

Geometry FoilSkin::RestShape() const {
  Geometry geometry;
  // Each ring repeats its first corner at the seam, for the print's sake.
  for (int row = 0; row <= rows; ++row) {
    const float along = static_cast<float>(row) / rows;
    const float puff = Puff(along, sealLength);
    for (int column = 0; column <= columns; ++column) {
      const float angle = 2 * kPi * column / columns;
      const float side = std::sin(angle);
      // A flat-topped lens: the sheets meet in a sharp fold along both sides.
      const float height = std::copysign(std::pow(std::abs(side), 0.6f), side) * puff;
      Vertex vertex;
      vertex.position = {size.x / 2 * std::cos(angle) * (1 - 0.06f * (1 - puff)),
                         size.y / 2 * height, (along - 0.5f) * size.z};
      // Where the pillow is flat its tangents say nothing: the sheet faces up or down.
      vertex.normal = {0, side >= 0 ? 1.0f : -1.0f, 0};
      // Front and back each take the whole print, left to right.
      vertex.uv = {side >= 0 ? (1 + std::cos(angle)) / 2 : (1 - std::cos(angle)) / 2, along};
      // The folds and seals catch less of the room's light.
      vertex.occlusion = 0.35f * (1 - puff) + 0.25f * (1 - std::abs(side));
      geometry.vertices.push_back(vertex);
    }
  }
  geometry.AddGrid(rows, columns);
  return geometry;
}

void FoilSkin::Reshape(std::vector<Mat4> moves) {
  shapedMoves = moves;
  // Each bone bends the rings nearest its rest place, fading linearly into its neighbours'.
  const auto bend = [&](Vec3 point) {
    if (moves.empty()) return point;
    if (point.z <= restZ.front()) return Vec3(moves.front() * Vec4(point, 1));
    if (point.z >= restZ.back()) return Vec3(moves.back() * Vec4(point, 1));
    size_t i = 0;
    while (point.z > restZ[i + 1]) ++i;
    const float weight = (point.z - restZ[i]) / std::max(1e-5f, restZ[i + 1] - restZ[i]);
    return glm::mix(Vec3(moves[i] * Vec4(point, 1)), Vec3(moves[i + 1] * Vec4(point, 1)), weight);
  };

  Geometry geometry = restShape;
  for (Vertex& vertex : geometry.vertices) vertex.position = bend(vertex.position);
  const int ring = columns + 1;
  const auto at = [&](int row, int column) -> Vertex& {
    return geometry.vertices[row * ring + column];
  };
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec3 across = at(row, std::min(column + 1, columns)).position -
                          at(row, std::max(column - 1, 0)).position;
      const Vec3 alongLength =
          at(std::min(row + 1, rows), column).position - at(std::max(row - 1, 0), column).position;
      const Vec3 normal = glm::cross(alongLength, across);
      // The rest shape holds the normal for where the sheet lies flat.
      if (glm::length(normal) > 1e-8f) at(row, column).normal = glm::normalize(normal);
    }
  }
  mesh->Replace({std::move(geometry)});
}

}  // namespace toyshelf
