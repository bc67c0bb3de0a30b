/*
 * Scrolls a list of ten buttons by dragging and checks clipping, clicks, gliding and the spring at
 * both ends. The content hangs from the top of its window, and its anchored y grows as it is
 * pushed up, so that y is the distance scrolled. Rows of 100 make 1000 against a window of 400,
 * which puts the ends at 0 and 600.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_test.h"

namespace toyshelf {
namespace {

// A window of 300 by 400 pixels on ten rows of 100.
constexpr const char* kList = R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: List
    UiRect: {sizeDelta: [300, 400]}
    Image: {}
    ScrollRect: {content: List/Content}
    children:
      - name: Content
        UiRect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 0]}
        VerticalLayout: {stretchesChildren: true}
        ContentSizeFitter: {fitsHeight: true}
)";

constexpr Rect kWindow{{120, 280}, {420, 680}};

class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() : canvas(Spawn(kList)) {
    const Ref<SceneObject> content = canvas->Find("List/Content");
    for (int i = 0; i < 10; ++i) {
      const Ref<SceneObject> row =
          Spawn("name: Row\nUiRect: {sizeDelta: [10, 100]}\nImage: {}\nButton: {}", content);
      row->Get<Button>()->OnClick.Subscribe(&listener, [this, i] { clicked.push_back(i); });
    }
    list = canvas->Find("List")->Get<ScrollRect>();
    // Lets a frame pass after the rows are added, so that tests start from a list already laid
    // out.
    Frame();
  }

  float Scrolled() const { return list->content->AnchoredPosition().y; }
  // Moves in equal steps and lets go at the last point without a pause, so fewer frames make a
  // faster fling.
  void Drag(Vec2 from, Vec2 by, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      MoveTo(from + by * static_cast<float>(frame) / static_cast<float>(frames));
    }
    Release(from + by);
  }

  Ref<SceneObject> canvas;
  Ref<ScrollRect> list;
  std::vector<int> clicked;
};

TEST_F(ScrollRectTest, RowsOutsideTheWindowAreClippedAndCannotBeHit) {
  const auto rows = list->content->object->Children();
  EXPECT_EQ(list->content->Size(), Vec2(300, 1000));
  EXPECT_EQ(rows[0]->Get<UiRect>()->ScreenRect().min, Vec2(120, 580));
  // Row 4 begins exactly where the window ends, at 680 - 400 = 280, so it is hidden in full.
  EXPECT_EQ(rows[4]->Get<UiRect>()->ScreenRect().max, Vec2(420, 280));

  Tap({270, 630});
  Tap({270, 250});  // On the fifth row, but below the window.
  EXPECT_THAT(clicked, testing::ElementsAre(0));

  std::vector<OverlayItem> items;
  canvas->Get<Canvas>()->Gather(items);
  // The list and its rows come out as a single item, so one clip rect covers them.
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0].clip.has_value());
  EXPECT_EQ(items[0].clip->min, kWindow.min);
  EXPECT_EQ(items[0].clip->max, kWindow.max);
}

TEST_F(ScrollRectTest, ADragScrollsWithTheFingerAndCancelsTheRowsPress) {
  Press({270, 400});
  for (int frame = 1; frame <= 30; ++frame) MoveTo({270, 400 + 10.0f * static_cast<float>(frame)});
  EXPECT_NEAR(Scrolled(), 300, 1e-3f);
  // Holding still before the release lets the speed of the drag die down, and stopping the
  // movement removes what is left. Otherwise the rows could glide on and the tap below might land
  // on another one.
  Frame(10);
  Release({270, 700});
  list->StopMovement();
  EXPECT_THAT(clicked, testing::IsEmpty());
  // What was the fifth row is now in the window, and answers.
  Tap({270, 530});
  EXPECT_THAT(clicked, testing::ElementsAre(4));
}

TEST_F(ScrollRectTest, ItGlidesOnAfterAFlingAndStopsAtTheEnd) {
  Drag({270, 350}, {0, 200}, 4);
  const float released = Scrolled();
  Frame(5);
  // 200 pixels in four steps leave enough speed to carry the list at least 20 further in five
  // frames.
  EXPECT_GT(Scrolled(), released + 20);
  Frame(300);
  EXPECT_EQ(list->Velocity(), Vec2());
  EXPECT_LE(Scrolled(), 600.001f);

  // Flung hard, it goes past the end, then comes back to it.
  Drag({270, 300}, {0, 350}, 2);
  float furthest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Frame();
    furthest = std::max(furthest, Scrolled());
  }
  EXPECT_GT(furthest, 600);
  EXPECT_NEAR(Scrolled(), 600, 0.01f);
}

TEST_F(ScrollRectTest, PulledPastAnEndItGivesLessAndSpringsBack) {
  Press({270, 500});
  for (int frame = 1; frame <= 10; ++frame) MoveTo({270, 500 - 20.0f * static_cast<float>(frame)});
  // The finger pulls 200 down, but the list follows by less than 150: past an end it resists.
  EXPECT_LT(Scrolled(), -20);
  EXPECT_GT(Scrolled(), -150);
  Release({270, 300});
  Frame(120);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

}  // namespace
}  // namespace toyshelf
