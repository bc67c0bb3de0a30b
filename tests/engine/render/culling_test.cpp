/*
 * Checks through frame statistics that drawing skips what the camera cannot see, and through
 * pixels that merging meshes keeps the picture. The merging tests draw first, call CombineMeshes,
 * then draw again and compare colours at the same world points. Graphics::Stats tells of the
 * latest frame, so its counts have to be copied before the next draw.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/render/mesh_combiner.h"
#include "engine/render/mesh_renderer.h"
#include "render_test.h"

namespace toyshelf {
namespace {

class CullingTest : public RenderTest {
 protected:
  static FrameStats DrawStats() {
    Graphics::DrawFrame();
    return Graphics::Stats();
  }
};

TEST_F(CullingTest, DrawsOnlyWhatTheCameraSeesAndPlainWhenFar) {
  Spawn("name: Sun\nLight: {shadowStrength: 0}");
  const Ref<SceneObject> eye = Spawn("name: Eye\nCamera: {isMain: true, farClip: 500}");
  const Ref<SceneObject> block = Spawn(R"(
name: Block
position: [0, 0, 5]
MeshRenderer: {mesh: {shape: box, size: 1, bevel: 0.1}, material: {color: "#ff8000"}}
)");
  // A bevelled box has 12 triangles on its faces, 24 along its twelve edges and 8 at its corners,
  // 44 in all.
  EXPECT_EQ(DrawStats().triangles, 44);
  eye->SetEulerAngles({0, 180, 0});
  EXPECT_EQ(DrawStats().triangles, 0) << "behind the camera";
  EXPECT_EQ(Graphics::Stats().drawCalls, 0);
  eye->SetEulerAngles({0, 0, 0});
  // 300 is still inside the far clip of 500, so the drop to 12 triangles comes from the simpler
  // mesh and not from culling.
  block->SetPosition({0, 0, 300});
  EXPECT_EQ(DrawStats().triangles, 12) << "a speck far off takes the plain box";
  block->layer = 3;
  // Sets the bit of every layer but layer 3.
  eye->Get<Camera>()->cullingMask = LayerMask{~LayerMask::Of(3).bits};
  EXPECT_EQ(DrawStats().triangles, 0) << "on a layer the camera leaves out";
}

TEST_F(CullingTest, CombiningMergesByMaterialAndKeepsThePicture) {
  const Ref<Camera> camera = SpawnDesk();
  const Ref<SceneObject> pile = Spawn(R"(
name: Pile
position: [0.5, 0, 0]
children:
  - {name: A, position: [-2, 0.5, 0], MeshRenderer: {mesh: {shape: box, size: 1, bevel: 0.05}, material: {color: "#e53935"}}}
  - {name: B, position: [0, 0.5, 0], angles: [0, 30, 0], MeshRenderer: {mesh: {shape: sphere, radius: 0.5}, material: {color: "#1e88e5", gloss: 0.9}}}
  - {name: D, position: [0, 2, 0], MeshRenderer: {mesh: {shape: box, size: 0.5}, material: {color: "#43a047"}}}
  - {name: C, position: [2, 0.5, 0], scale: [1, 2, 1], MeshRenderer: {mesh: {shape: box, size: 1, bevel: 0.05}}}
)");
  // A and C share one material; D differs from it in its colour alone.
  const auto red = pile->Find("A")->Get<MeshRenderer>()->materials[0];
  pile->Find("C")->Get<MeshRenderer>()->materials = {red};
  const Vec3 b = pile->Find("B")->Position();
  const Vec3 d = pile->Find("D")->Position();
  const Picture before = Draw("before_combining");
  const FrameStats separate = Graphics::Stats();

  const Ref<SceneObject> combined = CombineMeshes(pile);
  ASSERT_TRUE(combined);
  const Ref<MeshRenderer> renderer = combined->Get<MeshRenderer>();
  // Colours, gloss and metal go into the vertices, so that plain surfaces all share one material.
  ASSERT_EQ(renderer->mesh->SubMeshes().size(), 1u);
  EXPECT_EQ(renderer->materials[0]->color, kWhite);
  EXPECT_EQ(renderer->materials[0]->gloss, 1);
  std::set<float> glosses;
  for (const Vertex& vertex : renderer->mesh->SubMeshes()[0].vertices) glosses.insert(vertex.gloss);
  // A, C and D have the same gloss and fall into one entry of the set; B adds 0.9.
  EXPECT_EQ(glosses, (std::set<float>{red->gloss, 0.9f}));
  for (const char* name : {"A", "B", "C", "D"}) {
    EXPECT_FALSE(pile->Find(name)->Get<MeshRenderer>()->IsEnabled()) << name;
  }
  // C reaches x = 0.5 + 2 + 0.5 = 3, the top of D is at 2 + 0.25 = 2.25, and A, B and C reach z =
  // 0.5.
  EXPECT_THAT(renderer->WorldBounds().max, IsNear(Vec3(3, 2.25f, 0.5f), 1e-3f));
  const Picture after = Draw("after_combining");
  EXPECT_LT(Graphics::Stats().drawCalls, separate.drawCalls);
  EXPECT_EQ(Sees(after, *camera, b), Sees(before, *camera, b));
  EXPECT_EQ(Sees(after, *camera, d), Sees(before, *camera, d));
  EXPECT_FALSE(CombineMeshes(camera->object)) << "nothing there to merge";

  SplitMeshes(pile);
  // Nothing here reassigns this reference; it turns false because the split does away with the
  // combined object.
  EXPECT_FALSE(combined);
  for (const char* name : {"A", "B", "C", "D"}) {
    EXPECT_TRUE(pile->Find(name)->Get<MeshRenderer>()->IsEnabled()) << name;
  }
}

TEST_F(CullingTest, CombiningForKnownViewpointsLeavesOutTheFacesTurnedAwayAndKeepsThePicture) {
  const Ref<Camera> camera = SpawnDesk();
  const Ref<SceneObject> block = Spawn(R"(
name: Block
position: [0, 0.5, 0]
children:
  - {name: A, MeshRenderer: {mesh: {shape: box, size: 1}, material: {color: "#e53935"}}}
)");
  // The centre of the face towards negative z, the side the camera stands on.
  const Vec3 front = block->Position() + Vec3(0, 0, -0.5f);
  const Picture before = Draw("before_facing");
  // The last argument is the tangent of half the camera's vertical field of view.
  const Ref<SceneObject> combined = CombineMeshes(block, "Combined", {camera->object->Position()},
                                                  std::tan(glm::radians(camera->fieldOfView) / 2));
  ASSERT_TRUE(combined);
  // A box seen from in front and above shows its front and top, and perhaps a side.
  const int kept = combined->Get<MeshRenderer>()->mesh->SubMeshes()[0].TriangleCount();
  // Two triangles a face: 4 for two faces and 6 for three, out of the box's 12.
  EXPECT_GE(kept, 4);
  EXPECT_LE(kept, 6);
  const Picture after = Draw("after_facing");
  EXPECT_EQ(Sees(after, *camera, front), Sees(before, *camera, front));
}

}  // namespace
}  // namespace toyshelf
