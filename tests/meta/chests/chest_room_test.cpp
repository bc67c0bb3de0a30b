#include <string>
#include <vector>

#include "engine/host/store.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/chests/chest.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/chest_prize_ui.h"
#include "meta/chests/chest_window.h"
#include "meta/packets/win_packet_ui.h"
#include "services/fake_publisher.h"
#include "shell/progress/progress_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// The chest room's developer scene with two keys held: the test opens the room as the level
/// does after a part, and plays it by finger, reading what the pop-ups show.
class ChestRoomTest : public AppTest {
 protected:
  struct Shown {
    int coins = 0;
    int packets = 0;
  };

  ChestRoomTest() { Open(); }

  void Open() {
    shown = {};
    auto made = std::make_unique<FakePublisher>();
    ads = made.get();
    Publisher::Install(std::move(made));
    Scenes::Load("ChestRoom");
    Step();
    chests = Scenes::Find<ChestController>();
    ProgressManager::SetCoinsCount(1000);
    ChestController::SetKeysCount(2);
    chests->TryShowChestRoom();
    Run(4);
  }

  /// The object whose path ends with `path`, when it is on screen at its full size.
  static Ref<SceneObject> Find(const std::string& path) {
    for (const Ref<UiRect>& rect : Scenes::FindAll<UiRect>()) {
      const Ref<SceneObject> object = rect->object;
      if (object->IsActive() && object->Path().ends_with("/" + path) &&
          object->WorldScale().x > 0.5f * object->Parent()->WorldScale().x) {
        return object;
      }
    }
    return {};
  }
  void TapAt(Vec2 at) {
    InputFeed::Finger(0, TouchPhase::Began, at);
    Step();
    InputFeed::Finger(0, TouchPhase::Ended, at);
    Step();
  }
  void Tap(const std::string& name) {
    const Ref<SceneObject> button = Find(name);
    ASSERT_TRUE(button) << name;
    TapAt(button->Get<UiRect>()->ScreenRect().Center());
  }
  /// Taps the next closed chest, and reads the pop-up that comes up over it.
  void OpenNext() {
    for (const Ref<Chest>& chest : chests->CurrentChests()) {
      if (chest->IsOpen()) continue;
      // On its lid, which no nearer chest hides.
      const Vec3 at =
          Camera::Main()->WorldToScreenPoint(chest->object->Position() + Vec3(0, 1.1f, 0));
      const size_t before = Scenes::FindAll<ChestPrizeUi>().size();
      TapAt({at.x, at.y});
      const std::vector<Ref<ChestPrizeUi>> popups = Scenes::FindAll<ChestPrizeUi>();
      ASSERT_EQ(popups.size(), before + 1);
      const Ref<SceneObject> popup = popups.back()->object;
      if (popup->Find("Packet")->IsActiveSelf()) {
        ++shown.packets;
      } else {
        shown.coins += std::stoi(popup->Find("Coins/Count")->Get<Text>()->text);
      }
      return;
    }
    FAIL() << "every chest is open";
  }
  /// Asks for two more keys and watches the video to its end.
  void WatchForKeys() {
    Tap("Bottom/AddKeys/Button");
    ads->EndVideo(AdResult::Success);
    Step();
  }
  /// Opens a pair of chests and waits for their pop-ups to be done.
  void OpenPair() {
    OpenNext();
    OpenNext();
    Run(5);
  }

  FakePublisher* ads = nullptr;
  Ref<ChestController> chests;
  Shown shown;
};

TEST_F(ChestRoomTest, ARoomPaysExactlyWhatItShowedForEachNumberOfVideos) {
  for (int videos = 0; videos <= 2; ++videos) {
    if (videos > 0) {
      Relaunch();
      Open();
    }
    ASSERT_TRUE(chests->IsChestShown()) << videos;
    const int packetsBefore = BigLevelStorage::SavedInfoByKey("big_castle").boughtPacketsCount;
    OpenPair();
    for (int video = 0; video < videos; ++video) {
      EXPECT_EQ(ChestController::KeysCount(), 0);
      WatchForKeys();
      EXPECT_EQ(ChestController::KeysCount(), 2);
      OpenPair();
    }
    // Each opening shows the next prize, whichever chest it was.
    const std::vector<ChestPrizeInfo>& prizes = chests->CurrentChestPrizeInfos();
    Shown expected;
    for (size_t i = 0; i < size_t(2 * (videos + 1)); ++i) {
      (prizes[i].isPacket ? expected.packets : expected.coins) += prizes[i].prizeAmount;
    }
    EXPECT_EQ(shown.coins, expected.coins) << videos;
    EXPECT_EQ(shown.packets, expected.packets) << videos;
    EXPECT_EQ(ProgressManager::CoinsCount(), 1000 + shown.coins) << videos;
    EXPECT_EQ(BigLevelStorage::SavedInfoByKey("big_castle").boughtPacketsCount,
              packetsBefore + shown.packets)
        << videos;
    EXPECT_TRUE(Find(videos == 2 ? "Bottom/Continue" : "Bottom/Close")) << videos;
    EXPECT_EQ(static_cast<bool>(Find("Bottom/AddKeys")), videos < 2) << videos;
    // All six are open: the main prize, a packet of the castle, was among them.
    if (videos == 2) {
      EXPECT_EQ(shown.packets, 1);
    }

    Tap(videos == 2 ? "Bottom/Continue/Button" : "Bottom/Close/Button");
    const bool isInterstitial = std::ranges::count(ads->shown, "extra_win") > 0;
    EXPECT_EQ(isInterstitial, videos == 0) << videos;
    Run(1);
    if (shown.packets > 0) Tap("Content/Later");
    Run(3);
    EXPECT_EQ(ProgressManager::CoinsCount(), 1000 + shown.coins) << videos;
    EXPECT_TRUE(chests->CurrentChests().empty()) << videos;
    EXPECT_FALSE(Scenes::Find<ChestWindow>()) << videos;
  }
}

TEST_F(ChestRoomTest, TheWonPacketStaysOnScreenWhileItsWindowHidesAndIsKept) {
  for (int video = 0; video < 2; ++video) {
    OpenPair();
    if (shown.packets > 0) break;
    WatchForKeys();
  }
  if (shown.packets == 0) OpenPair();
  ASSERT_EQ(shown.packets, 1);
  EXPECT_EQ(Store::GetString("saved_big_level_big_castle"),
            R"({"bigLevelKey":"big_castle","boughtPacketsCount":1})");

  Tap(Find("Bottom/Continue") ? "Bottom/Continue/Button" : "Bottom/Close/Button");
  Run(1.5f);
  const Ref<WinPacketUi> won = Scenes::Find<WinPacketUi>();
  ASSERT_TRUE(won);
  EXPECT_TRUE(won->object->IsActive());
  EXPECT_TRUE(Find("WinPacket/Panel"));
  EXPECT_TRUE(Find("Content/Later"));
  EXPECT_TRUE(Scenes::Find<ChestWindow>());

  bool isNeedBuild = true;
  ChestWindow::OnClosed.Subscribe(&listener,
                                  [&](bool isBuild, PacketType) { isNeedBuild = isBuild; });
  Tap("Content/Later");
  Run(2);
  EXPECT_FALSE(isNeedBuild);
  EXPECT_FALSE(Scenes::Find<ChestWindow>());
  EXPECT_EQ(BigLevelStorage::SavedInfoByKey("big_castle").boughtPacketsCount, 1);
}

}  // namespace
}  // namespace toyshelf
