/*
 * Makes unpitched sounds from struck modes, filtered noise and gliding sines. Randomness comes
 * from Dice seeded with the caller's own arguments, so a changed argument may alter the noise as
 * well as the pitch. Contact supplies the scuff that Click and Knock add to their ringing and the
 * snaps that Crackle scatters.
 */
#include "sounds/materials.h"

#include <cmath>
#include <random>

#include "sounds/filters.h"
#include "sounds/instruments.h"

namespace toyshelf {
namespace {

/// Random numbers that are the same with every standard library, which distributions are not.
class Dice {
 public:
  explicit Dice(double seed) : engine(static_cast<unsigned>(seed)) {}
  double Between(double low, double high) { return low + (high - low) * engine() / engine.max(); }

 private:
  std::mt19937 engine;
};

Signal Noise(double length, double seed) {
  Dice dice(seed);
  Signal noise(SampleCount(length));
  for (float& sample : noise) sample = dice.Between(-1, 1);
  return noise;
}

/// The scuff of two surfaces meeting.
Signal Contact(double frequency, double length) {
  return Faded(BandPassed(Noise(length, frequency), frequency, frequency, 1.4), 0.0003, length);
}

}  // namespace

Signal Click(double frequency) {
  Signal click = Struck(frequency, 0.0005,
                        {{0.41, 0.5, 0.07},
                         {1, 1, 0.06},
                         {1.59, 0.55, 0.04},
                         {2.37, 0.3, 0.028},
                         {3.41, 0.14, 0.016}});
  Add(click, 0, Contact(2 * frequency, 0.008), 0.9);
  return click;
}

Signal Knock(double frequency) {
  Signal knock = Struck(frequency, 0.0015,
                        {{1, 1, 0.17}, {1.72, 0.6, 0.11}, {2.81, 0.4, 0.07}, {4.3, 0.2, 0.04}});
  Add(knock, 0, Contact(4 * frequency, 0.02), 1.2);
  return knock;
}

Signal Blip(double from, double to, double length) {
  Signal blip(SampleCount(length));
  double phase = 0;
  for (size_t i = 0; i < blip.size(); ++i) {
    // The phase is summed step by step because the pitch moves. Halfway from 480 to 900 Hz it
    // stands at their geometric mean, 657 Hz.
    phase += kTurn * from * std::pow(to / from, 1.0 * i / blip.size()) / kSampleRate;
    blip[i] = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.07 * std::sin(3 * phase);
  }
  return Faded(blip, 0.003, length);
}

Signal Whoosh(double from, double to, double length) {
  const Signal air = BandPassed(BandPassed(Noise(length, from), from, to, 1.2), from, to, 1.2);
  // The two fades meet at 45% of the length, so the air peaks there and falls at once.
  return Faded(air, 0.45 * length, 0.55 * length);
}

Signal Crackle(double low, double high, double rate, double length) {
  // Crackles that are mixed together need different sums of `low` and `rate`, or they share one
  // row of draws.
  Dice dice(low + rate);
  Signal crackle;
  // Gaps average 1 / rate: at 60 a second they run from 1.7 to 31.7 ms.
  for (double time = 0; time < length; time += dice.Between(0.1, 1.9) / rate) {
    const double frequency = low * std::pow(high / low, dice.Between(0, 1));
    const Signal snap = Contact(frequency, dice.Between(0.002, 0.009));
    Add(crackle, time, BandPassed(snap, frequency, frequency, 1),
        std::pow(dice.Between(0.3, 1), 2));
  }
  return crackle;
}

Signal Clatter(int pieces, double length) {
  Dice dice(pieces);
  Signal clatter;
  for (int i = 0; i < pieces; ++i) {
    const double progress = (i + dice.Between(0, 0.8)) / pieces;
    const Signal click = Click(dice.Between(1100, 2600));
    // The power crowds the early landings: in a clatter of 0.6 s, progress 0.5 lands at 0.23 s
    // with gain 0.6.
    Add(clatter, length * std::pow(progress, 1.4), click, 1 - 0.8 * progress);
  }
  return clatter;
}

}  // namespace toyshelf
