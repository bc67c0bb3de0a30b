/*
 * Moves a trail and sets up a line, then measures the strips they draw. Both tests fetch the
 * geometry through one helper, which returns an empty one when nothing is drawn.
 */
#include "engine/animation/line_renderer.h"
#include "engine/animation/trail_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

const Geometry& Drawn(const Drawable& drawable) {
  // Static, so that the gathered items are still there after the return. The next call clears
  // them, so finish with one result before asking for another.
  static std::vector<DrawItem> items;
  items.clear();
  drawable.Gather(items);
  static const Geometry kNothing;
  return items.empty() ? kNothing : items[0].mesh->SubMeshes()[0];
}

using TrailTest = AppTest;

TEST_F(TrailTest, FollowsItsObjectForItsTimeAndNarrowsToItsTail) {
  const Ref<TrailRenderer> trail =
      Spawn("name: Comet\nTrailRenderer: {time: 0.5, width: 0.2}")->Get<TrailRenderer>();
  trail->material = std::make_shared<Material>();
  // Moves one unit in 60 frames, so the half second the trail remembers reaches from x = 0.5 to 1.
  for (int i = 1; i <= 60; ++i) {
    trail->object->SetPosition({i * kFrame, 0, 0});
    Step();
  }
  const Geometry& drawn = Drawn(*trail);
  const Bounds bounds = drawn.Measure();
  EXPECT_NEAR(bounds.max.x, 1, 1e-3f);
  EXPECT_NEAR(bounds.min.x, 0.5f, 0.05f);
  EXPECT_NEAR(bounds.Size().y, 0.2f, 1e-3f);
  EXPECT_NEAR(drawn.vertices.back().position.y, 0, 1e-3f);  // The tail has no width.

  // Standing still, it shrinks to nothing.
  Run(0.6f);
  EXPECT_EQ(Drawn(*trail).TriangleCount(), 0);
  trail->object->SetPosition({2, 0, 0});
  Step();
  EXPECT_EQ(trail->PointCount(), 2);
  trail->Clear();
  EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(TrailTest, LineDrawsAStripThroughItsPoints) {
  const Ref<LineRenderer> line =
      Spawn("name: Line\nposition: [0, 1, 0]\nLineRenderer: {width: 0.2, isWorldSpace: false}")
          ->Get<LineRenderer>();
  line->material = std::make_shared<Material>();
  line->SetPoints({{0, 0, 0}, {1, 0, 0}});
  // Growing the count keeps the first two points and makes room for the third.
  line->SetPointCount(3);
  line->SetPoint(2, {1, 2, 0});
  Step();
  const Geometry& drawn = Drawn(*line);
  // Three points make two pieces of two triangles each.
  EXPECT_EQ(drawn.TriangleCount(), 4);
  const Bounds bounds = drawn.Measure();
  // The points are relative to the object at height 1, and half the width lies below them: 1 - 0.1
  // = 0.9.
  EXPECT_NEAR(bounds.min.y, 0.9f, 1e-3f);
  EXPECT_NEAR(bounds.max.y, 3, 0.15f);
  EXPECT_NEAR(bounds.max.x, 1.1f, 0.02f);
}

}  // namespace
}  // namespace toyshelf
