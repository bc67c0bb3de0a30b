/*
 * Checks how a UiRect turns anchors, pivot, anchored position and size delta into a place on the
 * screen. The fixture spawns a canvas, a panel stretched over it and two children of the panel, so
 * a change to the panel has to carry through to them. Sizes and offsets are set in canvas units,
 * while screen rects and hit points are in pixels.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

// On the 540 by 960 screen, a reference of 270 by 480 makes two pixels of a canvas unit.
constexpr const char* kTree = R"(
name: Canvas
Canvas: {referenceResolution: [270, 400]}
children:
  - name: Panel
    UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -20]}
    children:
      - name: Corner
        UiRect: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-5, -5], sizeDelta: [40, 20]}
      - name: Bar
        UiRect: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [-10, 30]}
)";

class UiRectTest : public AppTest {
 protected:
  UiRectTest() : canvas(Spawn(kTree)) {}

  Ref<UiRect> RectOf(const char* path) { return canvas->Find(path)->Get<UiRect>(); }
  static void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
  }

  Ref<SceneObject> canvas;
};

TEST_F(UiRectTest, AnchorsAndPivotsPlaceRectsOnAScaledCanvas) {
  // 540 / 270 and 960 / 400 ask for 2 and 2.4; the smaller lets both fit.
  EXPECT_FLOAT_EQ(canvas->Get<Canvas>()->ScaleFactor(), 2);
  // The size is the screen divided by the scale, so the height is 960 / 2 = 480 rather than the
  // 400 of the reference.
  EXPECT_EQ(canvas->Get<Canvas>()->Size(), Vec2(270, 480));
  ExpectRect(RectOf("Panel")->ScreenRect(), {{20, 20}, {520, 940}});
  EXPECT_EQ(RectOf("Panel")->Size(), Vec2(250, 460));
  // From the panel's top right at (520, 940), -5 units is 10 pixels back to (510, 930); 40 by 20
  // units then reach 80 by 40 pixels left and down.
  ExpectRect(RectOf("Panel/Corner")->ScreenRect(), {{430, 890}, {510, 930}});
  // Between anchors 0 and 1 the size delta is added to the parent's width: 250 - 10 = 240 units,
  // or 480 pixels. The vertical anchors coincide, so the height is 30 units as written.
  ExpectRect(RectOf("Panel/Bar")->ScreenRect(), {{30, 20}, {510, 80}});
  // The local rect is measured from the pivot in canvas units, so a top right pivot puts it at
  // negative coordinates.
  ExpectRect(RectOf("Panel/Corner")->LocalRect(), {{-40, -20}, {0, 0}});
}

TEST_F(UiRectTest, RectsFollowTheirParentsSize) {
  RectOf("Panel")->SetSizeDelta({-120, -220});
  canvas->Get<Canvas>()->Refresh();
  // The panel shrinks to 150 by 260 units, pixels (120, 220) to (420, 740), and the corner keeps
  // its size and its distance from the top right.
  ExpectRect(RectOf("Panel/Corner")->ScreenRect(), {{330, 690}, {410, 730}});
  EXPECT_EQ(RectOf("Panel/Bar")->Size(), Vec2(140, 30));

  canvas->Get<Canvas>()->SetReferenceResolution({540, 960});
  // At a scale of 1 the canvas is 540 by 960 units, which leaves the panel 420 by 740.
  ExpectRect(RectOf("Panel")->ScreenRect(), {{60, 110}, {480, 850}});
}

TEST_F(UiRectTest, TheLocalPositionAndTheAnchoredPositionKeepInStep) {
  const Ref<UiRect> corner = RectOf("Panel/Corner");
  corner->SetAnchoredPosition({-15, -25});
  // The local position counts from the panel's middle, whose top right anchor is at (125, 230):
  // less (15, 25), that is (110, 205).
  EXPECT_EQ(Vec2(corner->object->LocalPosition()), Vec2(110, 205));

  corner->object->SetLocalPosition({100, 200, 0});
  EXPECT_EQ(corner->AnchoredPosition(), Vec2(-25, -30));
  // What was set by position stays as the parent changes.
  RectOf("Panel")->SetSizeDelta({-20, -40});
  canvas->Get<Canvas>()->Refresh();
  EXPECT_EQ(corner->AnchoredPosition(), Vec2(-25, -30));
  // The panel is now 440 high, so the anchor drops from 230 to 220 and the corner with it, to 220
  // - 30 = 190.
  EXPECT_EQ(Vec2(corner->object->LocalPosition()), Vec2(100, 190));

  corner->SetSize({10, 10});
  EXPECT_EQ(corner->SizeDelta(), Vec2(10, 10));
  RectOf("Panel/Bar")->SetSize({100, 10});
  // A stretched side stores the difference from its parent, 100 - 250 = -150.
  EXPECT_EQ(RectOf("Panel/Bar")->SizeDelta(), Vec2(-150, 10));
}

TEST_F(UiRectTest, ATurnedOrScaledRectIsHitWhereItIsDrawn) {
  const Ref<UiRect> corner = RectOf("Panel/Corner");
  EXPECT_TRUE(corner->Contains({470, 910}));
  EXPECT_FALSE(corner->Contains({420, 910}));
  corner->object->SetLocalScale(0.5f);  // About its pivot, the top right.
  // This point lay inside at full size; at half size the rect begins at (470, 910).
  EXPECT_FALSE(corner->Contains({450, 900}));
  EXPECT_TRUE(corner->Contains({490, 920}));
  ExpectRect(corner->ScreenRect(), {{470, 910}, {510, 930}});
  // Shrunk to nothing, by itself or by its parent, it is hit nowhere.
  corner->object->SetLocalScale(0);
  EXPECT_FALSE(corner->Contains({490, 920}));
  corner->object->SetLocalScale(1);
  RectOf("Panel")->object->SetLocalScale({1, 0, 1});
  EXPECT_FALSE(corner->Contains({470, 910}));
}

}  // namespace
}  // namespace toyshelf
