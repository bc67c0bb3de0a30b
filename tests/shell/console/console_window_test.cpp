/*
 * Opens the console window over a log filled by the test and checks its rows, its detail pane and
 * its buttons. The fixture spawns the console before any line is written, and each test writes its
 * lines before Open, because the rows show the log as it stood at opening. Taps then go through
 * the window's own objects, found by path.
 */
#include "shell/console/console_window.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/home/meta_test.h"
#include "shell/console/console_item.h"
#include "shell/console/drelm_console.h"

namespace toyshelf {
namespace {

class ConsoleWindowTest : public MetaTest {
 protected:
  ConsoleWindowTest() {
    Spawn("name: Console\nDrelmConsole: {}");
    Step();
  }

  Ref<ConsoleWindow> Open() {
    const Ref<ConsoleWindow> window =
        Instantiate(Template<ConsoleWindow>::Load("ui/debug/console_window"), ui);
    Step(2);
    return window;
  }

  static std::string TextOf(const Ref<SceneObject>& at) { return at->Get<Text>()->text; }
};

TEST_F(ConsoleWindowTest, RowsShowTheLinesAsTheyWereAtOpeningAndAPressShowsAllOfOne) {
  // Drops whatever was logged during setup, so that the row count below depends on this test
  // alone.
  DrelmConsole::Instance()->ClearLogs();
  for (int i = 0; i < 3; ++i) LogWarning("the lamp is dim");
  WriteLog(LogType::Exception, "the lamp broke", "Lamp::Light");
  LogInfo("the lamp is dim");

  const Ref<ConsoleWindow> window = Open();
  LogInfo("too late to be shown");
  // Five lines make three rows: the three equal warnings merge, and the final info line stays
  // apart from them, being of another type and not next to them.
  ASSERT_THAT(window->ConsoleItems(), testing::SizeIs(3));
  const Ref<SceneObject> first = window->ConsoleItems()[0]->object;
  EXPECT_EQ(TextOf(first->Find("Message")), "the lamp is dim");
  EXPECT_EQ(TextOf(first->Find("Count")), "3");
  EXPECT_EQ(first->Find("Dot")->Get<Image>()->color, ConsoleItem::kWarningColor);
  const Ref<SceneObject> fault = window->ConsoleItems()[1]->object;
  // A line logged once shows an empty count, not "1".
  EXPECT_EQ(TextOf(fault->Find("Count")), "");
  EXPECT_EQ(fault->Find("Dot")->Get<Image>()->color, ConsoleItem::kFaultColor);
  EXPECT_EQ(window->ConsoleItems()[2]->object->Find("Dot")->Get<Image>()->color,
            ConsoleItem::kInfoColor);

  Tap(fault);
  EXPECT_EQ(TextOf(window->object->Find("Panel/Body/Detail/Message")), "the lamp broke");
  EXPECT_EQ(TextOf(window->object->Find("Panel/Body/Detail/Trace")), "Lamp::Light");
}

TEST_F(ConsoleWindowTest, ClearEmptiesTheRowsAndTheConsoleAndCloseTakesTheWindowAway) {
  LogInfo("one");
  LogInfo("two");
  const Ref<ConsoleWindow> window = Open();
  ASSERT_FALSE(window->ConsoleItems().empty());
  Tap(window->object->Find("Panel/Body/Clear"));
  Step();
  EXPECT_THAT(window->ConsoleItems(), testing::IsEmpty());
  // The row objects must be gone as well, not just the window's list of them.
  EXPECT_EQ(window->object->Find("Panel/Body/List/Content")->ChildCount(), 0);
  EXPECT_THAT(DrelmConsole::Instance()->Logs(), testing::IsEmpty());

  Tap(window->object->Find("Panel/Close"));
  Step();
  // A Ref to a destroyed object tests false, which is how the closing is seen.
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace toyshelf
