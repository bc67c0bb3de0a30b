/*
 * Checks how parts of a settings panel adapt to the channel the game runs on: some remove
 * themselves, some fill in a text, and one fills the purse. The channel, the platform's address
 * and the coins are put in place before the panel is added, because its parts settle themselves in
 * their first frames. The purse part also remembers that it has run, which the second test relies
 * on.
 */
#include "services/channel_widgets.h"

#include "engine/ui/text.h"
#include "services/widgets_test.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each child carries one channel component, so a single panel covers them all. Channel4399Setting
// sits on the parent of the label whose caption it changes.
constexpr const char* kSettings = R"(
name: Settings
UiRect: {}
children:
  - {name: Vivo, UiRect: {}, Text: {text: ""}, VivoEmailAddressText: {}}
  - {name: Oppo, UiRect: {}, Text: {text: ""}, OppoChannelSetting: {}}
  - {name: More, UiRect: {anchoredPosition: [0, 400], sizeDelta: [200, 100]}, Image: {}, Button: {}, MoreGameBtn: {}}
  - name: Go
    UiRect: {}
    Channel4399Setting: {}
    children:
      - {name: Label, UiRect: {}, Text: {text: 领取}}
  - {name: Red, UiRect: {}, HongBaoSettings: {}}
  - {name: Gift, CommonChannelSetting: {}}
)";

class ChannelWidgetsTest : public WidgetsTest {};

TEST_F(ChannelWidgetsTest, SettingsFitTheirChannel) {
  struct Case {
    const char* channel;
    const char* vivoText;  ///< Null where the piece is gone.
    const char* oppoText;
    const char* caption;
    int coins;
  };
  for (const Case& road : {
           Case{"vivo", "反馈邮箱：help@toyshelf.cn", nullptr, "领取", 5},
           Case{"oppo", nullptr, "help@toyshelf.cn", "领取", 5},
           Case{"ad4399", nullptr, nullptr, "继续", 5},
           Case{"sucai", nullptr, nullptr, "领取", 5},
           Case{"common", nullptr, nullptr, "领取", 99999},
       }) {
    SCOPED_TRACE(road.channel);
    // Each case needs a new launch, since the purse is filled at the first start only and would
    // otherwise carry over between channels.
    RelaunchWidgets();
    publisher->channel = road.channel;
    publisher->platform["Email"] = "help@toyshelf.cn";
    ProgressManager::SetCoinsCount(5);
    const Ref<SceneObject> settings = Add(kSettings);
    Step(2);
    for (const auto& [name, text] : {std::pair{"Vivo", road.vivoText}, {"Oppo", road.oppoText}}) {
      const Ref<SceneObject> piece = settings->Find(name);
      // A null text in the table means that the object itself must be gone, not just blank.
      EXPECT_EQ(static_cast<bool>(piece), text != nullptr) << name;
      if (piece && text) {
        EXPECT_EQ(piece->Get<Text>()->text, text);
      }
    }
    // The button lives on the same channel as the oppo address, so that column serves for both.
    EXPECT_EQ(static_cast<bool>(settings->Find("More")), road.oppoText != nullptr);
    if (const Ref<SceneObject> more = settings->Find("More")) {
      Tap(more);
      EXPECT_THAT(publisher->pages, ElementsAre("more_games"));
    }
    EXPECT_EQ(settings->Find("Go/Label")->Get<Text>()->text, road.caption);
    // This piece is removed on all five channels.
    EXPECT_FALSE(settings->Find("Red"));
    EXPECT_EQ(ProgressManager::CoinsCount(), road.coins);
  }
}

TEST_F(ChannelWidgetsTest, ChannelWithoutAdsFillsThePurseOnlyAtTheFirstStart) {
  publisher->channel = "common";
  Add(kSettings);
  Step();
  EXPECT_EQ(ProgressManager::CoinsCount(), 99999);
  ProgressManager::SetCoinsCount(40);
  // A second panel in the same run stands for a later start: the first one has used up the
  // first-start flag, so the 40 coins are left alone.
  Add(kSettings);
  Step();
  EXPECT_EQ(ProgressManager::CoinsCount(), 40);
  EXPECT_FALSE(CommonChannelSetting::IsFirstInApp());
}

}  // namespace
}  // namespace toyshelf
