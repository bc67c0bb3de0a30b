/*
 * Checks that the parts of a location keep clear of each other and stand on something.
 * `CheckLocation` turns each chunk prefab and each scenery model into a `Footprint` in the
 * location's space, compares them in pairs with `Overlap`, then holds each against the ground mesh
 * and the tops of the other meshes. All positions must be in that one space before they are
 * compared, which is why scenery and meshes go through the inverse of the root's matrix.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "author/check.h"
#include "author/pieces.h"
#include "engine/render/mesh_renderer.h"
#include "level/location/location_chunk.h"
#include "level/location/model_scenery.h"
#include "level/model/chunk.h"

// A location is built a part at a time, so each part must have room of its own on the ground.

namespace toyshelf::author {
namespace {

/// Neighbouring parts may come as close as this.
constexpr float kSlack = 0.02f;

/// What stands on a location's ground: its turned footprint, in the location's space.
struct Footprint {
  std::string name;
  int line = 0;
  // In order round the rectangle, x and z held as x and y. Neighbours share an edge and 0 and 2
  // are opposite, which `Overlap` and the middle in `CheckLocation` rely on.
  std::array<Vec2, 4> corners;
  float foot = 0;
};

Footprint Place(std::string name, int line, SceneObject& model, const Mat4& pose) {
  const Bounds bounds = DrawnBounds(model);
  Footprint print{std::move(name), line};
  const Vec2 xs(bounds.min.x, bounds.max.x);
  const Vec2 zs(bounds.min.z, bounds.max.z);
  const Vec2 corners[] = {{xs[0], zs[0]}, {xs[1], zs[0]}, {xs[1], zs[1]}, {xs[0], zs[1]}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 at = TransformPoint(pose, {corners[i].x, bounds.min.y, corners[i].y});
    print.corners[i] = {at.x, at.z};
    // The last corner's height is kept; all four agree as long as the pose turns the model only
    // about the up axis.
    print.foot = at.y;
  }
  return print;
}

/// Whether the two turned rectangles share room: no edge of either separates them.
bool Overlap(const Footprint& a, const Footprint& b) {
  for (const Footprint* shape : {&a, &b}) {
    // Two edges are enough, since the opposite ones are parallel and give the same axis.
    for (int i = 0; i < 2; ++i) {
      const Vec2 edge = shape->corners[i + 1] - shape->corners[i];
      // The edge's normal. The lower limit avoids a division by zero: an edge of no length gives a
      // zero axis, on which the two count as apart.
      const Vec2 axis = Vec2(-edge.y, edge.x) / std::max(glm::length(edge), 1e-6f);
      float minA = 1e30f, maxA = -1e30f, minB = 1e30f, maxB = -1e30f;
      for (int k = 0; k < 4; ++k) {
        minA = std::min(minA, glm::dot(a.corners[k], axis));
        maxA = std::max(maxA, glm::dot(a.corners[k], axis));
        minB = std::min(minB, glm::dot(b.corners[k], axis));
        maxB = std::max(maxB, glm::dot(b.corners[k], axis));
      }
      // Touching or overlapping by up to `kSlack` counts as apart: if one ends at 4 and the other
      // begins at 3.99, then 4 <= 4.01 and they are separate.
      if (maxA <= minB + kSlack || maxB <= minA + kSlack) return false;
    }
  }
  return true;
}

Mat4 PoseOf(const Location& location) {
  return Compose(location.localPosition, FromEuler(location.localEulerAngles), location.scale);
}

}  // namespace

void CheckLocation(SceneObject& root, const std::string& file, const Data* document,
                   Findings& findings) {
  const Ref<LocationChunk> location = root.Get<LocationChunk>();
  // `CheckModels` calls this for each root, so templates that are not locations leave here.
  if (!location) return;
  std::vector<Footprint> prints;
  std::vector<ChunkByObject> parts = location->ChunksByObjects();
  if (location->IsVipChunkAvailable()) parts.push_back(location->VipChunkByObject());
  for (const ChunkByObject& part : parts) {
    if (!part.chunkPrefab) continue;
    const std::string path = part.chunkPrefab.Path();
    prints.push_back(Place(path, LineOf(document, "chunkPrefab", path), *part.chunkPrefab->object,
                           PoseOf(part.location)));
  }
  // Takes the root's own pose out, so that scenery lands in the same space as the chunks' local
  // poses.
  const Mat4 toRoot = glm::inverse(root.Matrix());
  for (const Ref<ModelScenery>& scenery : root.GetAllInChildren<ModelScenery>(Inactive::Include)) {
    if (!scenery->model) continue;
    prints.push_back(Place(scenery->object->name, LineOf(document, "name", scenery->object->name),
                           *scenery->model->object, toRoot * scenery->object->Matrix()));
  }
  for (size_t i = 0; i < prints.size(); ++i) {
    // Each pair is met once, and the finding goes to the later of the two; scenery comes after the
    // chunks.
    for (size_t j = 0; j < i; ++j) {
      if (Overlap(prints[i], prints[j])) {
        findings.Add(file, prints[i].line,
                     fmt::format("{} stands in the room of {}", prints[i].name, prints[j].name));
      }
    }
  }
  const Ref<MeshRenderer> ground = location->GroundMeshFilter();
  // Without a ground mesh only the overlaps are checked.
  if (!ground || !ground->mesh) return;
  const auto boundsOf = [&](const MeshRenderer& renderer) {
    return renderer.mesh->LocalBounds().Transformed(toRoot * renderer.object->Matrix());
  };
  const Bounds floor = boundsOf(*ground);
  // A part may stand on the ground or on what lies on it, as a boat on the sea.
  std::vector<Bounds> surfaces;
  for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    if (renderer->mesh) surfaces.push_back(boundsOf(*renderer));
  }
  for (const Footprint& print : prints) {
    const Vec2 middle = (print.corners[0] + print.corners[2]) / 2.0f;
    // The middle must lie over a mesh whose top is at the height of the foot: a foot at 0.51
    // stands on a top at 0.5.
    bool isOn = std::ranges::any_of(surfaces, [&](const Bounds& surface) {
      return std::abs(print.foot - surface.max.y) <= kSlack && middle.x >= surface.min.x &&
             middle.x <= surface.max.x && middle.y >= surface.min.z && middle.y <= surface.max.z;
    });
    // Even a part that stands on another surface must keep all its corners within the ground's
    // bounds.
    for (const Vec2& corner : print.corners) {
      isOn = isOn && corner.x >= floor.min.x - kSlack && corner.x <= floor.max.x + kSlack &&
             corner.y >= floor.min.z - kSlack && corner.y <= floor.max.z + kSlack;
    }
    if (!isOn) {
      findings.Add(
          file, print.line,
          fmt::format("{} does not stand on the ground or on what lies on it", print.name));
    }
  }
}

}  // namespace toyshelf::author
