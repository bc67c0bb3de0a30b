/*
 * Lays out children under different groups and compares the corners or sizes that result with sums
 * done by hand. Changes to children or layout settings are followed by a canvas refresh before
 * positions are read. The reference resolution matches the test screen, so these sizes are in
 * pixels.
 */
#include "engine/ui/layout_group.h"

#include "engine/host/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/ui_rect.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class LayoutGroupTest : public AppTest {
 protected:
  /// The bottom left corners of three children of 40 by 20, laid out by `group` in a rect of 200
  /// by 100 at the screen's bottom left.
  std::vector<Vec2> Corners(const std::string& group) {
    // The text ends in four spaces, which indent the appended group as one more key of Box. That
    // makes `group` a single line of YAML.
    const Ref<SceneObject> canvas = Spawn(R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Box
    UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [200, 100]}
    )" + group);
    const Ref<SceneObject> box = canvas->Find("Box");
    for (int i = 0; i < 3; ++i) Spawn("name: Child\nUiRect: {sizeDelta: [40, 20]}", box);
    canvas->Get<Canvas>()->Refresh();
    std::vector<Vec2> corners;
    for (int i = 0; i < box->ChildCount(); ++i) {
      corners.push_back(box->Child(i).Get<UiRect>()->ScreenRect().min);
    }
    // The corners are copied out by now, so the canvas can go; the step follows before the next
    // case spawns its own.
    Destroy(canvas);
    Step();
    return corners;
  }
};

TEST_F(LayoutGroupTest, GroupsLineUpTheirChildren) {
  // Padding runs left, bottom, right, top: the first row starts at x = 5 and at y = 100 - 5 - 20 =
  // 75. Centred, three children and two gaps take 140, which leaves (200 - 140) / 2 = 30 on either
  // side. In the first grid two cells and a gap take 170 of 200, so the third wraps to y = 70 - 30
  // - 10 = 30. One fixed column stacks cells even where more would fit across.
  const struct {
    const char* group;
    std::vector<Vec2> corners;
  } cases[] = {
      {"HorizontalLayout: {spacing: 10, padding: [5, 0, 0, 5]}", {{5, 75}, {55, 75}, {105, 75}}},
      {"HorizontalLayout: {spacing: 10, childAlignment: Center}", {{30, 40}, {80, 40}, {130, 40}}},
      {"VerticalLayout: {spacing: 5, childAlignment: BottomRight}",
       {{160, 50}, {160, 25}, {160, 0}}},
      {"GridLayout: {cellSize: [80, 30], cellSpacing: [10, 10]}", {{0, 70}, {90, 70}, {0, 30}}},
      {"GridLayout: {cellSize: [50, 30], columns: 1}", {{0, 70}, {0, 40}, {0, 10}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.group);
    EXPECT_EQ(Corners(test.group), test.corners);
  }
}

TEST_F(LayoutGroupTest, AGroupPassesOverAChildThatIgnoresLayout) {
  const Ref<SceneObject> canvas = Spawn(R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Row
    UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [200, 100]}
    HorizontalLayout: {spacing: 10}
    children:
      - {name: A, UiRect: {sizeDelta: [40, 20]}}
      - {name: B, UiRect: {sizeDelta: [40, 20]}, LayoutElement: {ignoreLayout: true}}
      - {name: C, UiRect: {sizeDelta: [40, 20]}, LayoutElement: {}}
)");
  canvas->Get<Canvas>()->Refresh();
  const auto Corner = [&](const char* name) {
    return canvas->Find(std::string("Row/") + name)->Get<UiRect>()->ScreenRect().min;
  };
  // With B left out, C follows A directly: 40 + 10 = 50. The preferred width is 2 * 40 + 10 = 90;
  // with B back in, C moves on to 100.
  EXPECT_EQ(Corner("C") - Corner("A"), Vec2(50, 0));
  EXPECT_EQ(canvas->Find("Row")->Get<HorizontalLayout>()->PreferredSize(), Vec2(90, 20));
  // Taken in again once it no longer ignores layout.
  canvas->Find("Row/B")->Get<LayoutElement>()->ignoreLayout = false;
  canvas->Get<Canvas>()->Refresh();
  EXPECT_EQ(Corner("C") - Corner("A"), Vec2(100, 0));
}

TEST_F(LayoutGroupTest, AFitterSizesItsRectToTheGroup) {
  const Ref<SceneObject> canvas = Spawn(R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Bar
    UiRect: {sizeDelta: [10, 10]}
    HorizontalLayout: {spacing: 4, padding: [1, 2, 3, 4]}
    ContentSizeFitter: {fitsWidth: true, fitsHeight: true}
)");
  for (int i = 0; i < 2; ++i)
    Spawn("name: Child\nUiRect: {sizeDelta: [40, 20]}", canvas->Find("Bar"));
  canvas->Get<Canvas>()->Refresh();
  // Width is two children, one gap and the side padding: 80 + 4 + 1 + 3 = 88. Height is 20 + 2 + 4
  // = 26.
  EXPECT_EQ(canvas->Find("Bar")->Get<UiRect>()->Size(), Vec2(88, 26));
}

TEST_F(LayoutGroupTest, ASafeAreaFitterKeepsClearOfTheScreensEdges) {
  const Ref<SceneObject> canvas = Spawn(R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Safe
    UiRect: {sizeDelta: [10, 10]}
    SafeAreaFitter: {}
)");
  const Rect safe = Screen::SafeArea();
  const Rect fitted = canvas->Find("Safe")->Get<UiRect>()->ScreenRect();
  // The fitted rect replaces the 10 by 10 size given above. Distances are compared with a small
  // tolerance because the edges come from floating point anchors.
  EXPECT_LT(glm::length(fitted.min - Vec2(0, safe.min.y)), 1e-3f);
  EXPECT_LT(glm::length(fitted.max - Vec2(540, safe.max.y)), 1e-3f);
}

}  // namespace
}  // namespace toyshelf
