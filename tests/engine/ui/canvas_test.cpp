/*
 * Spawns a small canvas, gathers what it would draw and compares vertices, colours and texture
 * coordinates with numbers worked out by hand. The tests share one fixture: they change components
 * found by path, then gather again, so a change shows up in the next geometry. Vertex indices rest
 * on the draw order Panel, Inner, Later, with four vertices to a plain image. The tween test reads
 * the components themselves once time has run.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

// The reference resolution equals the 540 by 960 test screen, so a canvas unit is a pixel. Panel
// is centred: x runs from 270 - 100 = 170 to 370, and y from 480 - 50 = 430 to 530.
constexpr const char* kCanvas = R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Panel
    UiRect: {sizeDelta: [200, 100]}
    Image: {color: "#ff0000ff"}
    CanvasGroup: {alpha: 0.5}
    children:
      - name: Inner
        UiRect: {sizeDelta: [100, 50]}
        CanvasGroup: {alpha: 0.5}
        Image: {color: "#00ff00ff"}
  - name: Later
    UiRect: {sizeDelta: [10, 10]}
    Image: {color: "#0000ffff"}
)";

class CanvasTest : public AppTest {
 protected:
  CanvasTest() : canvas(Spawn(kCanvas)) {}

  // Joins the gathered items in drawing order and keeps only their geometry, not their clips or
  // textures. The result is a snapshot, so call it again after changing the scene.
  Geometry Drawn() const {
    std::vector<OverlayItem> items;
    canvas->Get<Canvas>()->Gather(items);
    Geometry all;
    for (const OverlayItem& item : items) all.Append(item.geometry);
    return all;
  }
  Ref<Image> ImageAt(const char* path) const { return canvas->Find(path)->Get<Image>(); }

  Ref<SceneObject> canvas;
};

TEST_F(CanvasTest, ChildrenDrawOverParentsFadedByTheirGroups) {
  const Geometry drawn = Drawn();
  ASSERT_EQ(drawn.vertices.size(), 12u);
  EXPECT_EQ(drawn.vertices[0].color, Color(1, 0, 0, 0.5f));
  // Group alphas multiply down the tree: 0.5 on Panel times 0.5 on Inner gives 0.25. Later has no
  // group above it and stays opaque.
  EXPECT_EQ(drawn.vertices[4].color, Color(0, 1, 0, 0.25f));
  EXPECT_EQ(drawn.vertices[8].color, Color(0, 0, 1, 1));
  EXPECT_EQ(Vec2(drawn.vertices[0].position), Vec2(170, 430));

  // A group at zero takes its children with it, which leaves the four vertices of Later.
  canvas->Find("Panel")->Get<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(Drawn().vertices.size(), 4u);
  canvas->Find("Panel")->SetActive(false);
  canvas->Get<Canvas>()->SetEnabled(false);
  EXPECT_THAT(
      OverlaySource::Shown(),
      testing::Not(testing::Contains(static_cast<OverlaySource*>(canvas->Get<Canvas>().Get()))));
}

TEST_F(CanvasTest, WhatIsScaledToNothingIsNotDrawn) {
  // A zero scale on Panel flattens Inner too. The half scale set further down leaves no axis at
  // zero, so the three images are back.
  canvas->Find("Panel")->SetLocalScale({0, 0, 1});
  const Geometry drawn = Drawn();
  ASSERT_EQ(drawn.vertices.size(), 4u);
  EXPECT_EQ(drawn.vertices[0].color, Color(0, 0, 1, 1));
  canvas->Find("Panel")->SetLocalScale({0.5f, 1, 1});
  EXPECT_EQ(Drawn().vertices.size(), 12u);
}

TEST_F(CanvasTest, ImagesSliceFillAndKeepTheirShape) {
  const Ref<Image> panel = ImageAt("Panel");
  panel->sprite = Texture::FromPixels(40, 20, std::vector<uint8_t>(40 * 20 * 4, 255));
  panel->border = {10, 5, 10, 5};
  Geometry drawn = Drawn();
  // The borders cut the picture into nine patches of two triangles, 18 together; Inner and Later
  // add two each.
  EXPECT_EQ(drawn.TriangleCount(), 18 + 2 + 2);
  // The bottom left corner keeps its ten by five units and a quarter of the picture's width.
  EXPECT_EQ(Vec2(drawn.vertices[2].position), Vec2(180, 435));
  EXPECT_EQ(drawn.vertices[2].uv, Vec2(0.25f, 0.25f));

  panel->border = {};
  // A 40 by 20 picture has the same two to one shape as the 200 by 100 rect, so nothing shrinks.
  // The square picture set next is held to 100 by 100 and centred, which moves its left edge from
  // 170 to 220.
  panel->preserveAspect = true;
  drawn = Drawn();
  EXPECT_EQ(Vec2(drawn.vertices[0].position), Vec2(170, 430));
  EXPECT_EQ(Vec2(drawn.vertices[2].position), Vec2(370, 530));
  panel->sprite = Texture::FromPixels(10, 10, std::vector<uint8_t>(10 * 10 * 4, 255));
  drawn = Drawn();
  EXPECT_EQ(Vec2(drawn.vertices[0].position), Vec2(220, 430));

  panel->fill = Fill::Horizontal;
  // A quarter of the 100 units in use is 25, so the right edge stops at 245. The picture is cut at
  // a quarter as well, not squeezed into the narrower quad.
  panel->fillAmount = 0.25f;
  drawn = Drawn();
  EXPECT_EQ(Vec2(drawn.vertices[2].position), Vec2(245, 530));
  EXPECT_EQ(drawn.vertices[2].uv, Vec2(0.25f, 1));

  // A radial fill of a quarter sweeps from the top to the right.
  panel->fill = Fill::Radial;
  drawn = Drawn();
  Bounds swept;
  for (int i = 0; i < 5; ++i) swept.Add(drawn.vertices[i].position);
  EXPECT_EQ(Vec2(swept.min), Vec2(270, 480));
  EXPECT_EQ(Vec2(swept.max), Vec2(320, 530));
}

TEST_F(CanvasTest, SlicedImagesFillWithoutStretchingTheirStart) {
  const Ref<Image> panel = ImageAt("Panel");
  panel->sprite = Texture::FromPixels(40, 20, std::vector<uint8_t>(40 * 20 * 4, 255));
  panel->border = {10, 5, 10, 5};
  panel->fill = Fill::Horizontal;
  panel->fillAmount = 0.25f;
  // A quarter of 200 units is 50: ten for the left border and 40 of the middle. Two columns of
  // three patches give the 12 triangles and the 24 vertices measured below.
  const Geometry drawn = Drawn();
  // The left column and the filled part of the middle one; the right column is not reached.
  EXPECT_EQ(drawn.TriangleCount(), 12 + 2 + 2);
  Bounds filled;
  for (int i = 0; i < 24; ++i) filled.Add(drawn.vertices[i].position);
  EXPECT_EQ(Vec2(filled.min), Vec2(170, 430));
  EXPECT_EQ(Vec2(filled.max), Vec2(220, 530));
  EXPECT_EQ(Vec2(drawn.vertices[2].position), Vec2(180, 435));
  EXPECT_EQ(drawn.vertices[2].uv, Vec2(0.25f, 0.25f));
  // The middle is cut at 40 of its 180 units, and so is its stretch of the picture.
  EXPECT_NEAR(drawn.vertices[6].uv.x, 0.25f + 0.5f * 40 / 180, 1e-5f);
}

TEST_F(CanvasTest, UiTweensFadeTintMoveAndResize) {
  const Ref<Image> later = ImageAt("Later");
  const Ref<UiRect> rect = later->object->Get<UiRect>();
  const Ref<CanvasGroup> group = canvas->Find("Panel")->Get<CanvasGroup>();
  tween::Fade(later.As<Graphic>(), 0.2f, 0.5f);
  tween::Fade(group, 1, 0.5f);
  tween::Tint(ImageAt("Panel").As<Graphic>(), kWhite, 0.5f);
  tween::AnchorMove(rect, {40, 60}, 0.5f);
  tween::AnchorMoveX(canvas->Find("Panel/Inner")->Get<UiRect>(), 25, 0.5f);
  tween::Resize(canvas->Find("Panel")->Get<UiRect>(), {300, 300}, 0.5f);
  // The tweens last half a second, so after a whole second they have reached their end values.
  Run(1);
  EXPECT_FLOAT_EQ(later->color.a, 0.2f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(ImageAt("Panel")->color, kWhite);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(40, 60));
  EXPECT_EQ(Vec2(rect->object->LocalPosition()), Vec2(40, 60));
  EXPECT_EQ(canvas->Find("Panel/Inner")->Get<UiRect>()->AnchoredPosition(), Vec2(25, 0));
  EXPECT_EQ(canvas->Find("Panel")->Get<UiRect>()->Size(), Vec2(300, 300));
}

}  // namespace
}  // namespace toyshelf
