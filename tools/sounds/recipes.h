#pragma once

#include "sounds/signal.h"

/// The game's sounds, at any level. All that have a key are in C major, so they suit the tune.
namespace toyshelf {

Signal Button();
Signal ClickRight();
Signal ClickWrong();
Signal PiecePlaced();
Signal KnifeLoop();
Signal BoxOpened();
Signal FoilLoop();
Signal PacketOpened();
Signal CoinCollected();
Signal KeyFlight();

Signal PartFinished();
Signal LocationFinished();
Signal KeyFound();
Signal ChestOpened();
Signal PacketBought();
Signal GoldPacketShown();
Signal BarFilling();
Signal RankUp();

Signal TuneLoop();

}  // namespace toyshelf
