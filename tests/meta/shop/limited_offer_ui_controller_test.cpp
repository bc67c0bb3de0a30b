/*
 * Follows the badge of a big level's limited offer from start to expiry, grant or sold-out level.
 * TryShowButton starts or resumes the offer, whose state lives in the store under
 * LimitedOffer::Key: the start time with ";0" for packets or ";1" for coins, or a bare "0" once
 * granted. Since the store outlives the badge, tests can make a new badge, or quit, and carry on
 * with the same offer. Time moves only when a test changes now, and a Step then lets the badge
 * catch up.
 */
#include "meta/shop/limited_offer_ui_controller.h"

#include <chrono>

#include "engine/host/store.h"
#include "engine/ui/text.h"
#include "level/model/object_part.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/home/meta_test.h"
#include "meta/shop/limited_offer.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {
namespace {

using namespace std::chrono_literals;

// The castle (index 0, 6 packets) is open at once, the harbour (index 1) from rank index 2.
class LimitedOfferUiControllerTest : public MetaTest {
 protected:
  LimitedOfferUiControllerTest() {
    // The lambda reads now at each call, so changing the field moves the clock. It is set before
    // Quit so that the launch that follows runs on it.
    setup.calendar = [this] { return now; };
    Quit();
  }
  Ref<LimitedOfferUiController> Make() {
    const Ref<LimitedOfferUiController> badge =
        Spawn("use: shop/limited_offer_badge", ui->Find("Safe"))->Get<LimitedOfferUiController>();
    Step();
    return badge;
  }
  static std::string Timer(const Ref<LimitedOfferUiController>& badge) {
    return badge->object->Find("Timer/Text")->Get<Text>()->text;
  }

  DateTime now = DateTime(std::chrono::seconds(1'800'000'000));
};

TEST_F(LimitedOfferUiControllerTest, ALevelAboveTheRankStartsItsOfferButShowsNoBadge) {
  const Ref<LimitedOfferUiController> badge = Make();
  badge->TryShowButton(1);
  EXPECT_FALSE(badge->IsShown());
  // The harbour is still closed at this rank, yet its day has begun: the record holds the current
  // time and the packet kind.
  EXPECT_EQ(Store::GetString(LimitedOffer::Key(1)), Extensions::ToBinaryString(now) + ";0");
  badge->TryShowButton(2);  // The coming-soon place.
  EXPECT_FALSE(badge->IsShown());
}

TEST_F(LimitedOfferUiControllerTest, LateInABigLevelTheOfferGivesCoins) {
  // Half the castle's packets or more behind the next one: a coins offer.
  const struct {
    // With 1 packet held the next is the second of 6, short of half. With 2 held it is the third,
    // exactly half, and the offer turns to coins.
    int held;
    bool isCoins;
  } cases[] = {{0, false}, {1, false}, {2, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    // The record also keeps the kind of offer, so without this a case would take up the one saved
    // by the case before.
    Store::DeleteKey(LimitedOffer::Key(0));
    BigLevelStorage::SavedInfoByKey("big_castle").boughtPacketsCount = c.held;
    const Ref<LimitedOfferUiController> badge = Make();
    badge->TryShowButton(0);
    Run(0.5f);
    EXPECT_TRUE(badge->IsShown());
    EXPECT_EQ(badge->IsCoinsOffer(), c.isCoins);
    EXPECT_EQ(badge->object->Find("Disc/Coins")->IsActiveSelf(), c.isCoins);
    EXPECT_EQ(badge->object->Find("Disc/Packet")->IsActiveSelf(), !c.isCoins);
    Destroy(badge->object);
  }
}

TEST_F(LimitedOfferUiControllerTest, TheDayCountsDownFromTheStartUnderAMovedClockAndRelaunches) {
  Ref<LimitedOfferUiController> badge = Make();
  badge->TryShowButton(0);
  now += 1s;
  Step();
  EXPECT_EQ(Timer(badge), "23:59:59");
  // A quit and a later launch take up the same day.
  Quit();
  now += 5h;
  badge = Make();
  badge->TryShowButton(0);
  // 5 h and 1 s of the 24 h are gone, which leaves 18:59:59.
  EXPECT_EQ(Timer(badge), "18:59:59");
  // A clock put back shows no more than the offer's day.
  now -= 2 * 24h;
  Step();
  // The clock now stands before the start, so the plain difference would exceed a day; the text is
  // held at 24 hours.
  EXPECT_EQ(Timer(badge), "24:00:00");
  // Undoes the two days and adds the 18:59:59 that was left, landing exactly 24 h after the start.
  // At zero the badge still shows; one second more hides it.
  now += 2 * 24h + 18h + 59min + 59s;
  Step();
  EXPECT_EQ(Timer(badge), "00:00:00");
  EXPECT_TRUE(badge->IsShown());
  now += 1s;
  Step();
  EXPECT_FALSE(badge->IsShown());
  badge->TryShowButton(0);  // Ran out: it stays away.
  EXPECT_FALSE(badge->IsShown());
}

TEST_F(LimitedOfferUiControllerTest, AGrantedOfferIsMarkedAndNeverShowsAgain) {
  const Ref<LimitedOfferUiController> badge = Make();
  badge->TryShowButton(0);
  ASSERT_TRUE(badge->IsShown());
  BigLevelController::OnOfferBought(0);
  EXPECT_EQ(Store::GetString(LimitedOffer::Key(0)), "0");
  // No frame runs in between: the grant itself hides the badge.
  EXPECT_FALSE(badge->IsShown());
  badge->TryShowButton(0);
  EXPECT_FALSE(badge->IsShown());
}

TEST_F(LimitedOfferUiControllerTest, ItHidesOnceTheLevelHasNoPacketLeftToGet) {
  const Ref<LimitedOfferUiController> badge = Make();
  badge->TryShowButton(0);
  // With packets left to get this changes nothing. It hides the badge once all 6 of the castle's
  // packets are held.
  badge->TryHideButton();
  EXPECT_TRUE(badge->IsShown());
  BigLevelStorage::SavedInfoByKey("big_castle").boughtPacketsCount = 6;
  badge->TryHideButton();
  EXPECT_FALSE(badge->IsShown());
}

}  // namespace
}  // namespace toyshelf
