/*
 * Checks the merging of several meshes into one, and the turning of an imported object tree into a
 * Detail with numbered pieces. The merging is tried in two ways: through the static call, which
 * hands back a mesh and its materials, and through Combine, which puts the result on a child
 * object. The sources stand off the origin under a root that is itself moved, so a mistake between
 * local and world space shows in the bounds.
 */
#include "level/authoring/mesh_combiner.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "level/authoring/brick_object_creator.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

// Builds a ground with two sources, listed in the order Two, One. That order decides the order of
// the merged sub-meshes and materials.
class MeshCombinerTest : public AppTest {
 protected:
  void SetUp() override {
    root = Spawn(R"(
name: Ground
position: [10, 0, 0]
MeshCombiner: {meshFilters: [Two, One]}
children:
  - name: Two
    layer: table
    position: [12, 0, 0]
    MeshRenderer: {mesh: {shape: box}, materials: [{color: "#ff0000"}, {color: "#00ff00"}]}
  - name: One
    position: [8, 0, 0]
    MeshRenderer: {mesh: {shape: box, size: [2, 1, 1]}, material: {color: "#0000ff"}}
)");
    // A second sub-mesh for the first source.
    const Ref<MeshRenderer> two = root->Find("Two")->Get<MeshRenderer>();
    // The box gets one sub-mesh for each of its two materials. Both are the same shape in the same
    // place, so the bounds stay those of one box.
    two->mesh =
        std::make_shared<Mesh>(std::vector{two->mesh->SubMeshes()[0], two->mesh->SubMeshes()[0]});
  }

  Ref<SceneObject> root;
};

TEST_F(MeshCombinerTest, EverySubMeshStaysApartWithItsMaterial) {
  const std::vector<Ref<MeshRenderer>> sources = root->Get<MeshCombiner>()->meshFilters;
  std::vector<std::shared_ptr<Material>> materials;
  // Passing true gives the sources up: after the next step Two can no longer be found.
  const auto mesh = MeshCombiner::CombineMeshes(sources, true, materials);
  ASSERT_EQ(mesh->SubMeshes().size(), 3u);
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[0]->color, Color(1, 0, 0));
  EXPECT_EQ(materials[1]->color, Color(0, 1, 0));
  EXPECT_EQ(materials[2]->color, Color(0, 0, 1));
  // In world space, as the sources stood.
  EXPECT_THAT(mesh->SubMeshes()[2].Measure().Center(), IsNear(Vec3(18, 0, 0)));
  // The root's 10 is added to each source: One spans 17 to 19 and Two 21.5 to 22.5, so x runs from
  // 17 to 22.5.
  EXPECT_THAT(mesh->LocalBounds().Size(), IsNear(Vec3(5.5f, 1, 1)));
  Step();
  EXPECT_FALSE(root->Find("Two"));
}

TEST_F(MeshCombinerTest, CombiningAgainReusesTheResult) {
  const Ref<MeshCombiner> combiner = root->Get<MeshCombiner>();
  combiner->Combine();
  const Ref<MeshRenderer> result = combiner->resultMeshFilter;
  ASSERT_TRUE(result);
  EXPECT_EQ(result->object->name, "ResultMeshFilter");
  EXPECT_EQ(result->object->Parent(), root);
  EXPECT_EQ(result->object->layer, 8);
  EXPECT_TRUE(result->object->Get<MeshCollider>());
  // Combine switches the sources off but keeps them, which lets the second call below merge them
  // again.
  EXPECT_FALSE(root->Find("Two")->IsActiveSelf());
  // The merged ground is drawn where the sources were, though the combiner stands aside.
  EXPECT_THAT(result->WorldBounds().Center(), IsNear(Vec3(19.75f, 0, 0)));
  const auto first = result->mesh;
  combiner->Combine();
  EXPECT_EQ(combiner->resultMeshFilter, result);
  // The result object is kept but its mesh is built anew, so a pointer to the old mesh does not
  // follow the change.
  EXPECT_NE(result->mesh, first);
  // Two, One and a single result; a second result object would make four.
  EXPECT_EQ(root->ChildCount(), 3);
}

TEST_F(MeshCombinerTest, AnImportedModelBecomesADetail) {
  const Ref<SceneObject> model = Spawn(R"(
name: Import
children:
  - {name: 12_brick_up.001, position: [0, 2, 0], MeshRenderer: {mesh: {shape: box, size: [2, 1, 1]}}}
  - {name: 3_plate_left, ObjectPart: {sideType: Down}}
)");
  TurnIntoDetail(*model);
  const Ref<Detail> detail = model->Get<Detail>();
  ASSERT_TRUE(detail);
  ASSERT_EQ(detail->Parts().size(), 2u);
  // Pieces are ordered by the number that starts their name, so 3 comes before 12 though it is the
  // later child. The ending gives the side, and the .001 is dropped from the name.
  const ObjectPart& brick = *detail->Parts()[1];
  EXPECT_EQ(brick.object->name, "12_brick_up");
  EXPECT_EQ(brick.sideType, SideType::Up);
  EXPECT_EQ(brick.object->layer, kPiecesLayer);
  EXPECT_THAT(brick.collider->WorldBounds().Size(), IsNear(Vec3(2, 1, 1)));
  // A piece that was one already keeps what it had.
  EXPECT_EQ(detail->Parts()[0]->sideType, SideType::Down);
  EXPECT_THAT(detail->partsLocation[1].localPosition, IsNear(Vec3(0, 2, 0)));
}

}  // namespace
}  // namespace toyshelf
