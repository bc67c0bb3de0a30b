/*
 * Taps on a drop-down at fixed screen points and watches its open state, its caption and the
 * values it reports. The fixture subscribes before a test begins, so an empty list of choices
 * means that nothing was reported.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace toyshelf {
namespace {

// A drop-down 200 by 50 pixels in the middle; its options open below it, 50 pixels each.
constexpr const char* kCanvas = R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Mechanic
    UiRect: {sizeDelta: [200, 50]}
    Image: {}
    Dropdown: {options: ["0", "1", "2"], caption: Mechanic/Caption, optionHeight: 50}
    children:
      - name: Caption
        UiRect: {}
        Text: {catchesPointer: false}
)";

constexpr Vec2 kBox{270, 480};

// The box spans 455 to 505, so the list hangs from 455. Option 2 is centred at 455 - 100 - 25 =
// 330.
Vec2 Option(int index) { return {270, 455 - 50 * index - 25}; }

class DropdownTest : public UiTest {
 protected:
  DropdownTest() : dropdown(Spawn(kCanvas)->Find("Mechanic")->Get<Dropdown>()) {
    dropdown->OnValueChanged.Subscribe(&listener, [this](int value) { chosen.push_back(value); });
  }

  Ref<Dropdown> dropdown;
  std::vector<int> chosen;
};

TEST_F(DropdownTest, ATapOpensTheListAndAnOptionChoosesAndCloses) {
  EXPECT_EQ(dropdown->caption->text, "0");
  Tap(kBox);
  ASSERT_TRUE(dropdown->IsOpen());
  Tap(Option(2));
  Frame();
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_THAT(chosen, testing::ElementsAre(2));
  EXPECT_EQ(dropdown->caption->text, "2");
}

TEST_F(DropdownTest, ATapOutsideClosesItWithoutAChoice) {
  Tap(kBox);
  Tap({20, 900});
  Frame();
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_THAT(chosen, testing::IsEmpty());
  // An index past the end is clamped to the last option, here 2, and passing false keeps the
  // change from subscribers.
  dropdown->SetValue(7, false);
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_THAT(chosen, testing::IsEmpty());
}

}  // namespace
}  // namespace toyshelf
