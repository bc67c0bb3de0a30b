#pragma once

#include "sounds/signal.h"

namespace toyshelf {

/// Keeps the band round a centre that glides from `from` to `to`; a higher `sharpness` narrows it.
Signal BandPassed(Signal sound, double from, double to, double sharpness);

/// Plays a sound in a soft room whose echo dies away in `decay`; `wet` is the echo's share.
Signal Reverberated(Signal sound, double decay, double wet);

}  // namespace toyshelf
