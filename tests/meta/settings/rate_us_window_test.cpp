/*
 * Rates with each number of stars and checks that the window closes every time but opens the store
 * page only for four or five. Whether the page was opened is read from the log, which a listener
 * collects for the whole test.
 */
#include "meta/settings/rate_us_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "meta/home/meta_test.h"

namespace toyshelf {
namespace {

class RateUsWindowTest : public MetaTest {
 protected:
  Ref<SceneObject> Open() {
    windows->ShowWindow(WindowType::RateUs);
    Run(2.5f);
    return Window("RateUs");
  }

  bool OpenedStore() const {
    return std::ranges::any_of(
        lines, [](const std::string& line) { return line.starts_with("Opening https://"); });
  }

  // Declared before the listener that writes into it, so it is built first and destroyed last.
  std::vector<std::string> lines;
  const LogListener log{
      [this](const std::string& line, const std::string&, LogType) { lines.push_back(line); }};
};

TEST_F(RateUsWindowTest, OnlyFourOrFiveStarsOpenTheStorePage) {
  // Counted from zero while the object names count from one, so 3 stands for Star4, the lowest
  // rating that opens the page.
  for (const int star : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(star);
    lines.clear();
    const Ref<SceneObject> window = Open();
    Tap(window->Find("Panel/Body/Star" + std::to_string(star + 1)));
    Run(1);
    EXPECT_EQ(window->Get<RateUsWindow>()->CurrentRate(), star + 1);
    // A tap fills its own star and those before it: with star 2, the first three are full and the
    // last two are not.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(
          window->Find("Panel/Body/Star" + std::to_string(i + 1) + "/Fill")->LocalScale().x > 0.5f,
          i <= star);
    }
    Tap(window->Find("Panel/Body/Rate"));
    Run(1);
    EXPECT_FALSE(Window("RateUs"));
    EXPECT_EQ(OpenedStore(), star >= 3);
  }
}

TEST_F(RateUsWindowTest, TheLaterButtonWaitsForItsArrivalAndGivesTheCoinBarBack) {
  windows->ShowCoinBar();
  windows->ShowWindow(WindowType::RateUs);
  Run(0.5f);
  const Ref<SceneObject> window = Window("RateUs");
  // The window hides the coin bar while it is open and has to show it again on closing.
  EXPECT_FALSE(windows->IsCoinBarShown());
  Tap(window->Find("Panel/Body/Later"));
  Run(0.5f);
  EXPECT_TRUE(Window("RateUs")) << "pressed before it had come into view";

  Run(2);
  Tap(window->Find("Panel/Body/Later"));
  Run(1);
  EXPECT_FALSE(Window("RateUs"));
  EXPECT_FALSE(OpenedStore());
  EXPECT_TRUE(windows->IsCoinBarShown());
}

}  // namespace
}  // namespace toyshelf
