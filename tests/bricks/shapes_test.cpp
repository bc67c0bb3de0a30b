#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class PieceShapesTest : public AppTest {
 protected:
  static std::shared_ptr<Mesh> Make(const std::string& yaml) {
    return Assets::Read<Mesh>(Data::FromYaml(yaml, "test.yaml"));
  }
  static const Geometry& Detail(const std::string& yaml) { return Make(yaml)->SubMeshes()[0]; }
};

// Positive when the triangles of a closed surface face outward.
float SignedVolume(const Geometry& geometry) {
  float volume = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    const Vec3 a = geometry.vertices[geometry.indices[i]].position;
    const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
    const Vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
    // Each triangle and the origin span a tetrahedron whose signed volume is a sixth of this
    // product. Over a closed surface the parts outside cancel, so the sum doesn't depend on where
    // the origin lies; with a gap in the surface it would.
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return volume;
}

// Triangles whose corners' normals point away from the way the triangle faces.
int Misfacing(const Geometry& geometry) {
  int wrong = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    const Vertex& a = geometry.vertices[geometry.indices[i]];
    const Vertex& b = geometry.vertices[geometry.indices[i + 1]];
    const Vertex& c = geometry.vertices[geometry.indices[i + 2]];
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    for (const Vertex* v : {&a, &b, &c}) {
      // The cross product is left unnormalised because only the sign of the dot product counts. A
      // normal must also have length 1 to within 0.001.
      if (glm::dot(facing, v->normal) <= 0 || std::abs(glm::length(v->normal) - 1) > 1e-3f) {
        ++wrong;
        // Leaves after the first bad corner, so a triangle counts once.
        break;
      }
    }
  }
  return wrong;
}

TEST_F(PieceShapesTest, EveryShapeFillsItsSizeFacingOutWithAPlainStandIn) {
  // Sizes in units: studs 0.4 apart less a gap of 0.01 a side, plates 0.16 high, studs 0.08 more.
  const struct {
    // For the 2 by 4 brick: 2 * 0.4 - 0.02 = 0.78 wide, 4 * 0.4 - 0.02 = 1.58 deep, and three
    // plates plus a stud, 3 * 0.16 + 0.08 = 0.56, high.
    const char* yaml;
    Vec3 size;
    float tolerance = 0.002f;
    // Height of the lowest point; only the pane, which starts above the foot of its window, sets
    // it.
    float bottom = 0;
  } cases[] = {
      {"{shape: brick, size: [2, 4]}", {0.78f, 0.56f, 1.58f}},
      {"{shape: plate, size: [2, 4]}", {0.78f, 0.24f, 1.58f}},
      {"{shape: tile, size: [2, 2]}", {0.78f, 0.16f, 0.78f}},
      {"{shape: brick, size: [1, 1, 6]}", {0.38f, 1.04f, 0.38f}},
      // The side studs stand out of the front.
      {"{shape: brick_side_studs, size: [1, 2]}", {0.38f, 0.56f, 0.86f}},
      {"{shape: slope, size: [2, 3]}", {0.78f, 0.56f, 1.18f}},
      {"{shape: slope_inverted, size: [2, 2]}", {0.78f, 0.56f, 0.78f}},
      {"{shape: slope_corner, size: [2, 2]}", {0.78f, 0.56f, 0.78f}},
      {"{shape: slope_corner_inverted, size: [2, 2]}", {0.78f, 0.56f, 0.78f}},
      // Cut edges take a little off a crest.
      {"{shape: slope_curved, size: [2, 2, 2]}", {0.78f, 0.32f, 0.78f}, 0.015f},
      {"{shape: ridge, size: [2, 2, 2]}", {0.78f, 0.32f, 0.78f}, 0.015f},
      {"{shape: wedge, size: [2, 3]}", {0.78f, 0.24f, 1.18f}, 0.01f},
      // Round outlines have flat sides, a little inside the circle.
      {"{shape: round, size: [1, 3]}", {0.38f, 0.56f, 0.38f}, 0.025f},
      {"{shape: round_plate, size: [2]}", {0.78f, 0.24f, 0.78f}, 0.025f},
      {"{shape: round_tile, size: [2]}", {0.78f, 0.16f, 0.78f}, 0.025f},
      {"{shape: cone, size: [1, 3]}", {0.38f, 0.56f, 0.38f}, 0.025f},
      {"{shape: dome, size: [2]}", {0.78f, 0.524f, 0.78f}, 0.025f},
      {"{shape: eye}", {0.38f, 0.16f, 0.38f}, 0.025f},
      {"{shape: wheel, size: [2]}", {0.28f, 0.78f, 0.78f}, 0.025f},
      {"{shape: bar, size: [6]}", {0.1f, 0.96f, 0.1f}, 0.025f},
      {"{shape: arch, size: [4, 1, 3]}", {1.58f, 0.56f, 0.38f}},
      {"{shape: window, size: [2, 1, 6]}", {0.78f, 1.04f, 0.38f}},
      // Glass stands in a window's opening.
      {"{shape: pane, size: [2, 1, 6]}", {0.64f, 0.68f, 0.04f}, 0.002f, 0.14f},
      {"{shape: door, size: [2, 1, 9]}", {0.78f, 1.52f, 0.38f}},
      {"{shape: fence, size: [4, 1, 4]}", {1.58f, 0.64f, 0.38f}, 0.015f},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.yaml);
    const auto mesh = Make(shape.yaml);
    ASSERT_TRUE(mesh);
    const Geometry& detail = mesh->SubMeshes()[0];
    const Geometry& plain = mesh->Plain()[0];
    EXPECT_THAT(mesh->LocalBounds().Size(), IsNear(shape.size, shape.tolerance));
    EXPECT_NEAR(mesh->LocalBounds().min.y, shape.bottom, 0.002f);
    EXPECT_EQ(Misfacing(detail), 0);
    EXPECT_EQ(Misfacing(plain), 0);
    EXPECT_GT(SignedVolume(detail), 0);
    EXPECT_GT(SignedVolume(plain), 0);
    EXPECT_LE(plain.TriangleCount(), 100);
    EXPECT_LT(plain.TriangleCount(), detail.TriangleCount());
  }
  // The lobed plates reach past their studs' square, but not far.
  for (const char* yaml : {"{shape: leaves, size: [2]}", "{shape: flower}"}) {
    SCOPED_TRACE(yaml);
    const auto mesh = Make(yaml);
    EXPECT_EQ(Misfacing(mesh->SubMeshes()[0]), 0);
    EXPECT_GT(SignedVolume(mesh->SubMeshes()[0]), 0);
    // The plain form's width serves as the measure of the studs' square; the lobes may make the
    // piece up to half as wide again.
    EXPECT_LT(mesh->LocalBounds().Size().x, mesh->Plain()[0].Measure().Size().x * 1.5f);
    EXPECT_LE(mesh->Plain()[0].TriangleCount(), 100);
  }
}

TEST_F(PieceShapesTest, TheHollowIsInsideTheWallsAndDarkensTowardsItsCeiling) {
  // A 1 by 2 brick has no tubes, so its surface is closed: the block less the room inside it.
  const Geometry& hollow = Detail("{shape: brick, size: [1, 2], coveredStuds: [[0, 0], [0, 1]]}");
  const Geometry& solid = Detail(
      "{shape: brick, size: [1, 2], coveredStuds: [[0, 0], [0, 1]], "
      "hollow: false}");
  // Three plates make the 0.48 height. The room loses 0.06 to each of the four walls and to the
  // ceiling but is open below: 0.142 - 0.072 leaves about 0.070 of plastic.
  const float block = 0.38f * 0.48f * 0.78f;
  const float room = (0.38f - 0.12f) * (0.48f - 0.06f) * (0.78f - 0.12f);
  EXPECT_NEAR(SignedVolume(solid), block, block * 0.01f);
  EXPECT_NEAR(SignedVolume(hollow), block - room, block * 0.01f);

  float darkest = 1;
  for (const Vertex& vertex : hollow.vertices) darkest = std::min(darkest, vertex.color.r);
  EXPECT_LT(darkest, 0.5f);
  for (const Vertex& vertex : solid.vertices) EXPECT_EQ(vertex.color, kWhite);
}

TEST_F(PieceShapesTest, StaysInTheTriangleBudget) {
  // Eight-sided studs, one cut on each edge, a hollow with three tubes.
  const Geometry& brick = Detail("{shape: brick, size: [2, 4]}");
  EXPECT_LE(brick.TriangleCount(), 280);
  // Covering one stud removes its triangles, so the difference between the two builds is the price
  // of one stud.
  const int perStud =
      brick.TriangleCount() -
      Detail("{shape: brick, size: [2, 4], coveredStuds: [[1, 3]]}").TriangleCount();
  EXPECT_GT(perStud, 0);
  EXPECT_LE(perStud, 24);

  // A wall of 150 bricks, 10 stacks of 15: only the bottom ones show their hollow and only the top
  // ones their studs.
  std::string allCovered = "[";
  for (int x = 0; x < 2; ++x) {
    // The comma after the last pair does no harm, since YAML allows one at the end of a flow list.
    for (int z = 0; z < 4; ++z) allCovered += fmt::format("[{}, {}], ", x, z);
  }
  allCovered += "]";
  const int bottom =
      Detail("{shape: brick, size: [2, 4], coveredStuds: " + allCovered + "}").TriangleCount();
  const int middle =
      Detail("{shape: brick, size: [2, 4], hollow: false, coveredStuds: " + allCovered + "}")
          .TriangleCount();
  const int top = Detail("{shape: brick, size: [2, 4], hollow: false}").TriangleCount();
  EXPECT_LE(middle, 60);
  // One stack is a bottom brick, 13 middle ones and a top one. With the middle at its limit of 60,
  // 13 * 60 = 780 of the 3000 triangles per stack are spent, leaving under 2220 for the two ends.
  EXPECT_LT(10 * (bottom + 13 * middle + top), 30000);
}

TEST_F(PieceShapesTest, PrintsSpanTheTopOfATileAndAnEye) {
  for (const char* yaml : {"{shape: tile, size: [1, 2]}", "{shape: eye}"}) {
    SCOPED_TRACE(yaml);
    const Geometry& geometry = Detail(yaml);
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (const Vertex& vertex : geometry.vertices) {
      // Keeps only the vertices of the flat top, one plate (0.16) up and facing straight up, so
      // that side walls and cut edges don't widen the range.
      if (vertex.position.y < 0.159f || vertex.normal.y < 0.99f) continue;
      low = glm::min(low, vertex.uv);
      high = glm::max(high, vertex.uv);
    }
    EXPECT_THAT(low, IsNear(Vec2(0), 0.1f));
    EXPECT_THAT(high, IsNear(Vec2(1), 0.1f));
  }
  // The eye's pupil is dark whatever the plastic's colour.
  float darkest = 1;
  // Built without the hollow, whose own darkening could otherwise pass for the pupil.
  for (const Vertex& vertex : Detail("{shape: eye, hollow: false}").vertices) {
    darkest = std::min(darkest, vertex.color.r);
  }
  EXPECT_LT(darkest, 0.1f);
}

TEST_F(PieceShapesTest, BadFieldsNameTheirMistake) {
  // In turn: a zero size, a size with too many numbers for a brick, one too many for a round
  // piece, a size too large, an unknown field and a number where a flag belongs.
  for (const char* yaml : {"{shape: brick, size: [0, 2]}", "{shape: brick, size: [2, 2, 3, 1]}",
                           "{shape: round, size: [1, 2, 3]}", "{shape: plate, size: [2, 40]}",
                           "{shape: tile, colour: red}", "{shape: brick, hollow: 3}"}) {
    SCOPED_TRACE(yaml);
    EXPECT_THROW(Make(yaml), AssetError);
  }
}

}  // namespace
}  // namespace toyshelf
