#include <algorithm>

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/app_local.h"
#include "engine/physics/space.h"

namespace toyshelf {
namespace {

// Bullet keeps a margin around convex shapes. A hull grows by it, so it is kept thin for pieces
// that are a few tenths of a unit across; a box is shrunk by it inside, which only wants it to fit.
constexpr float kHullMargin = 0.005f;
constexpr float kBoxMargin = 0.04f;
constexpr float kThinnest = 1e-4f;
// More points than this make contacts slow and gain nothing for the small pieces of the game.
constexpr int kMostHullPoints = 48;

/// A triangle mesh shape that owns its triangles.
class TriangleShape final : public btBvhTriangleMeshShape {
 public:
  explicit TriangleShape(std::unique_ptr<btTriangleMesh> triangles)
      : btBvhTriangleMeshShape(triangles.get(), true), triangles(std::move(triangles)) {}

 private:
  std::unique_ptr<btTriangleMesh> triangles;
};

std::vector<Vec3> ScaledPoints(const Mesh& mesh, Vec3 scale) {
  std::vector<Vec3> points;
  for (const Geometry& geometry : mesh.Plain()) {
    for (const Vertex& vertex : geometry.vertices) points.push_back(vertex.position * scale);
  }
  const auto byAxes = [](Vec3 a, Vec3 b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  };
  std::ranges::sort(points, byAxes);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

std::shared_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vec3 scale) {
  const std::vector<Vec3> points = ScaledPoints(mesh, scale);
  if (points.size() < 4) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& point : points) hull->addPoint(ToBullet(point), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  if (points.size() > kMostHullPoints) {
    btShapeHull simpler(hull.get());
    simpler.buildHull(kHullMargin);
    auto reduced = std::make_unique<btConvexHullShape>(&simpler.getVertexPointer()->getX(),
                                                       simpler.numVertices(), sizeof(btVector3));
    reduced->setMargin(kHullMargin);
    hull = std::move(reduced);
  }
  // Faces give resting pieces contacts at their corners, so they lie still.
  hull->initializePolyhedralFeatures();
  return hull;
}

std::shared_ptr<btCollisionShape> MakeTriangles(const Mesh& mesh, Vec3 scale) {
  auto triangles = std::make_unique<btTriangleMesh>();
  for (const Geometry& geometry : mesh.Plain()) {
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
      const auto corner = [&](size_t at) {
        return ToBullet(geometry.vertices.at(geometry.indices[at]).position * scale);
      };
      triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
  }
  if (triangles->getNumTriangles() == 0) return nullptr;
  auto shape = std::make_shared<TriangleShape>(std::move(triangles));
  shape->setMargin(0);
  return shape;
}

struct CachedShape {
  ShapeKey key;
  std::weak_ptr<btCollisionShape> shape;
};

/// Pieces of one kind share their hulls.
AppLocal<std::vector<CachedShape>> cache;

}  // namespace

ShapeKey KeyOf(const Collider& collider, bool isMoving, std::optional<Vec3> scale) {
  ShapeKey key;
  key.scale = scale ? *scale : collider.object->WorldScale();
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    key.center = box->center;
    key.size = box->size;
  } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    key.kind = mesh->isConvex || isMoving ? ShapeKey::Kind::Hull : ShapeKey::Kind::Triangles;
    key.mesh = mesh->mesh;
    key.meshVersion = mesh->mesh ? mesh->mesh->Version() : 0;
  }
  return key;
}

std::unique_ptr<btCollisionShape> MakeBox(Vec3 halfExtents) {
  halfExtents = glm::max(glm::abs(halfExtents), Vec3(kThinnest));
  auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
  const float least = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  box->setMargin(std::min(kBoxMargin, least / 2));
  return box;
}

std::shared_ptr<btCollisionShape> MakeShape(const ShapeKey& key) {
  if (key.kind == ShapeKey::Kind::Box) return MakeBox(key.size * key.scale / 2.0f);
  if (!key.mesh) return nullptr;
  std::erase_if(*cache, [](const CachedShape& cached) { return cached.shape.expired(); });
  for (const CachedShape& cached : *cache) {
    if (cached.key == key) return cached.shape.lock();
  }
  std::shared_ptr<btCollisionShape> shape = key.kind == ShapeKey::Kind::Hull
                                                ? MakeHull(*key.mesh, key.scale)
                                                : MakeTriangles(*key.mesh, key.scale);
  if (shape) cache->push_back({key, shape});
  return shape;
}

}  // namespace toyshelf
