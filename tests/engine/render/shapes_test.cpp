#include "engine/render/shapes.h"

#include "engine/render/mesh.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

// Each triangle must face the way its corners' normals say, or culling drops the wrong side.
void ExpectOutward(const Geometry& geometry, const std::string& name) {
  // Without this an empty geometry would pass, as the loop would find nothing wrong. The ASSERT
  // leaves this helper alone; the calling test goes on with its next shape.
  ASSERT_FALSE(geometry.indices.empty()) << name;
  int wrong = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    const Vertex& a = geometry.vertices[geometry.indices[i]];
    const Vertex& b = geometry.vertices[geometry.indices[i + 1]];
    const Vertex& c = geometry.vertices[geometry.indices[i + 2]];
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // Zero counts as wrong too: a triangle with two corners in one place has no area, so its cross
    // product is the zero vector and fails here.
    if (glm::dot(facing, a.normal + b.normal + c.normal) <= 0) ++wrong;
    // And outward from the centre, since every shape here is convex.
    if (glm::dot(facing, a.position + b.position + c.position) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << name;
}

TEST(ShapesTest, FaceOutwardAndFillTheirSize) {
  const struct {
    const char* name;
    Geometry geometry;
    Vec3 size;
  } cases[] = {
      {"sharp box", BoxGeometry({2, 1, 0.5f}), {2, 1, 0.5f}},
      {"bevelled box", BoxGeometry({2, 1, 0.5f}, 0.1f), {2, 1, 0.5f}},
      {"cylinder", CylinderGeometry(0.5f, 2, 16), {1, 2, 1}},
      {"bevelled cylinder", CylinderGeometry(0.5f, 2, 16, 0.05f), {1, 2, 1}},
      {"sphere", SphereGeometry(1, 12), {2, 2, 2}},
  };
  for (const auto& shape : cases) {
    ExpectOutward(shape.geometry, shape.name);
    // A radius of 0.5 and a height of 2 must measure 1 by 2 by 1, bevelled or not: a bevel cuts
    // into the shape and adds nothing to its size.
    EXPECT_THAT(shape.geometry.Measure().Size(), IsNear(shape.size)) << shape.name;
  }
  EXPECT_EQ(BoxGeometry(Vec3(1)).TriangleCount(), 12);
  // The 6 faces take 2 triangles each, the 12 bevelled edges 2 each and the 8 cut corners 1 each:
  // 12 + 24 + 8 = 44.
  EXPECT_EQ(BoxGeometry(Vec3(1), 0.1f).TriangleCount(), 12 + 24 + 8);
  // The flat ones face up and back at the camera.
  EXPECT_THAT(PlaneGeometry({2, 3}).vertices[0].normal, IsNear(kUp));
  EXPECT_THAT(QuadGeometry({2, 3}).vertices[0].normal, IsNear(-kForward));
}

class MeshDataTest : public AppTest {};

TEST_F(MeshDataTest, ShapesComeFromYamlWithPlainerStandIns) {
  const auto mesh =
      Assets::Read<Mesh>(Data::FromYaml("{shape: box, size: [2, 1, 1], bevel: 0.05}", "test.yaml"));
  ASSERT_TRUE(mesh);
  EXPECT_THAT(mesh->LocalBounds().Size(), IsNear(Vec3(2, 1, 1)));
  EXPECT_LT(mesh->Plain()[0].TriangleCount(), mesh->SubMeshes()[0].TriangleCount());
  // The same shape spelt the same way is one mesh.
  EXPECT_EQ(mesh, Assets::Read<Mesh>(
                      Data::FromYaml("{shape: box, size: [2, 1, 1], bevel: 0.05}", "other.yaml")));

  EXPECT_TRUE(Mesh::HasShape("box"));
  EXPECT_FALSE(Mesh::HasShape("teapot"));
  const std::vector<std::string> names = Mesh::ShapeNames();
  EXPECT_THAT(names, testing::IsSupersetOf({"box", "cylinder", "sphere"}));
  EXPECT_TRUE(std::ranges::is_sorted(names));
  // In turn: an unknown shape, no shape at all, a field the shape does not have, and too few sides
  // to enclose anything. All must throw instead of falling back to a default.
  for (const char* broken : {"{shape: teapot}", "{size: 2}", "{shape: box, colour: red}",
                             "{shape: cylinder, sides: 2}"}) {
    EXPECT_THROW(Assets::Read<Mesh>(Data::FromYaml(broken, "test.yaml")), AssetError) << broken;
  }
}

TEST_F(MeshDataTest, ReplacingDropsTheStandInAndCounts) {
  Mesh mesh({BoxGeometry(Vec3(1), 0.1f)}, {BoxGeometry(Vec3(1))});
  mesh.Replace({BoxGeometry(Vec3(3))});
  EXPECT_EQ(mesh.Version(), 1);
  EXPECT_EQ(&mesh.Plain(), &mesh.SubMeshes());
  EXPECT_THAT(mesh.LocalBounds().Size(), IsNear(Vec3(3)));
}

}  // namespace
}  // namespace toyshelf
