#pragma once

#include "sounds/signal.h"

/// The unpitched sounds that things on a desk make. Each call gives the same sound every time.
namespace toyshelf {

/// A small hollow piece of plastic being tapped.
Signal Click(double frequency);

/// A knock on wood or cardboard.
Signal Knock(double frequency);

/// A bubble-like blip whose pitch glides.
Signal Blip(double from, double to, double length);

/// Air that swells and falls away as its pitch glides.
Signal Whoosh(double from, double to, double length);

/// Tiny snaps scattered in time, `rate` a second, with pitches between `low` and `high`.
Signal Crackle(double low, double high, double rate, double length);

/// Loose pieces landing one after another.
Signal Clatter(int pieces, double length);

}  // namespace toyshelf
