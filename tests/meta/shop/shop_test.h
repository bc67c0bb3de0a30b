#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/host/store.h"
#include "meta/home/meta_test.h"
#include "meta/shop/limited_offer.h"
#include "meta/shop/shop_item_element.h"
#include "meta/shop/shop_window.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

/// The shop over the game's UI on a calendar that only the test moves. The shipped big-level list
/// holds the castle, open at once, of 6 packets at 50 coins up to the third and 80 from the fourth,
/// and the harbour, open from rank index 2, of 8 packets at 60 up to the fourth and 100 from the
/// fifth.
class ShopTest : public MetaTest {
 protected:
  ShopTest() {
    setup.calendar = [this] { return now; };
    Quit();
  }

  Ref<SceneObject> Open() {
    windows->ShowWindow(WindowType::ShopScreen);
    Run(1);
    return Window("ShopScreen");
  }
  void Close() {
    windows->Hide(WindowType::ShopScreen);
    Run(1);
  }
  Ref<ShopWindow> Shop() { return Window("ShopScreen")->Get<ShopWindow>(); }
  std::vector<ShopItemType> Kinds() {
    std::vector<ShopItemType> kinds;
    for (const Ref<ShopItemElement>& item : Shop()->Items()) kinds.push_back(item->Type());
    return kinds;
  }
  Ref<ShopItemElement> Row(ShopItemType type, int bigLevelIndex = -1) {
    for (const Ref<ShopItemElement>& item : Shop()->Items()) {
      if (item->Type() == type && (bigLevelIndex < 0 || item->BigLevelIndex() == bigLevelIndex)) {
        return item;
      }
    }
    return {};
  }
  Ref<ShopItemElement> Offer() { return Row(ShopItemType::LimitedOffer); }
  void StartOffer(int index, DateTime start, bool isCoins = false) {
    Store::SetString(LimitedOffer::Key(index),
                     Extensions::ToBinaryString(start) + (isCoins ? ";1" : ";0"));
  }
  void WatchOfferVideo(AdResult result = AdResult::Success) {
    Tap(Offer()->object->Find("Buy"));
    publisher->EndVideo(result);
    Step(3);
  }
  /// Taps the buy button of the big level's packet row.
  void BuyPacket(int bigLevelIndex) {
    Tap(Row(ShopItemType::BigLevelPackages, bigLevelIndex)->object->Find("Buy"));
  }
  /// The big levels' controller of the game scene, which sells what the shop asks for.
  void AddController() { Spawn("name: Big\nBigLevelController: {}"); }

  DateTime now = DateTime(std::chrono::seconds(1'800'000'000));
};

}  // namespace toyshelf
