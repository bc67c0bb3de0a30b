#pragma once

#include <initializer_list>

#include "sounds/signal.h"

namespace toyshelf {

/// One way in which a struck body rings.
struct Mode {
  double ratio;  ///< Its frequency over the body's.
  double gain;
  double decay;  ///< Time to fall by 60 dB.
};

/// A body ringing in its modes; a longer `attack` is a softer mallet.
Signal Struck(double frequency, double attack, std::initializer_list<Mode> modes);

/// Plays one note that is held for `length`; bars and bells ring out regardless.
using Instrument = Signal (*)(double frequency, double length);

Signal Marimba(double frequency, double length);
Signal MusicBox(double frequency, double length);
Signal Chime(double frequency, double length);
Signal Piano(double frequency, double length);
Signal Bass(double frequency, double length);
Signal Pad(double frequency, double length);

}  // namespace toyshelf
