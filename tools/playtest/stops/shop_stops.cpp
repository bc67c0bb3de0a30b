#include "engine/host/store.h"
#include "meta/shop/limited_offer.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

// A player back for another go: one location built and some coins saved, so that the home screen
// has its menu buttons.
void ReachShop(Session& session, bool isOfferRunning) {
  ReachGame(session);
  // The big levels' screen starts an offer the first time it shows that level.
  if (isOfferRunning) LimitedOffer::Start(0, false);
  Store::SetInt("last_completed_level", 1);
  Store::SetInt("coins_count", 120);
  session.Step();
  session.Launch();
  ReachGame(session);
  session.Run(2);
  TapObject(session, "Menu/Shop");
  session.Run(1);
}

}  // namespace

std::vector<Stop> ShopStops() {
  return {
      {"shop", [](Session& session) { ReachShop(session, false); }},
      {"shop_offer", [](Session& session) { ReachShop(session, true); }},
  };
}

}  // namespace toyshelf::playtest
