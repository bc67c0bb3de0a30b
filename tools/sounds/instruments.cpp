/*
 * Builds pitched notes by adding up decaying sines, one for each mode in an instrument's table.
 * Marimba, MusicBox and Chime go through Struck, which takes the duration from the longest decay
 * and ignores the asked length, while Piano, Bass and Pad pass that length to Held. Held mixes the
 * modes with Ring, then fades both ends.
 */
#include "sounds/instruments.h"

#include <algorithm>
#include <cmath>

namespace toyshelf {
namespace {

// Well under half the sample rate, 22050 Hz, above which a sine would fold back as a false lower
// pitch. Marimba at 2093 Hz keeps its 3.98 mode at 8330 Hz and loses its 9.2 mode.
constexpr double kHighestMode = 12000;

/// Adds a decaying sine by recurrence, which is many times quicker than a sine and a power a
/// sample.
void Ring(Signal& sound, double frequency, double gain, double decay) {
  const double step = kTurn * frequency / kSampleRate;
  // The factor per sample that leaves a thousandth, or -60 dB, after `decay` seconds.
  const double loss = std::pow(0.001, 1 / (decay * kSampleRate));
  const double pull = 2 * loss * std::cos(step);
  // By 1.5 times the decay the mode is 90 dB down, so the rest is skipped.
  const size_t count = std::min(sound.size(), SampleCount(1.5 * decay));
  double current = 0;
  double next = gain * loss * std::sin(step);
  for (size_t i = 0; i < count; ++i) {
    sound[i] += current;
    const double after = pull * next - loss * loss * current;
    current = next;
    next = after;
  }
}

Signal Held(double frequency, double attack, double length, double release,
            std::initializer_list<Mode> modes) {
  Signal sound(SampleCount(length + release));
  for (const Mode& mode : modes) {
    if (frequency * mode.ratio > kHighestMode) continue;
    Ring(sound, frequency * mode.ratio, mode.gain, mode.decay);
  }
  return Faded(std::move(sound), attack, release);
}

}  // namespace

Signal Struck(double frequency, double attack, std::initializer_list<Mode> modes) {
  // Needs at least one mode. The note lasts as long as the longest decay and fades over its last
  // fifth.
  const double longest = std::ranges::max(modes, {}, &Mode::decay).decay;
  return Held(frequency, attack, 0.8 * longest, 0.2 * longest, modes);
}

Signal Marimba(double frequency, double) {
  // Higher bars ring shorter: 0.6 s at 520 Hz, 0.3 s at 2080 Hz.
  const double decay = 0.6 * std::sqrt(520 / frequency);
  return Struck(frequency, 0.002, {{1, 1, decay}, {3.98, 0.3, decay / 4}, {9.2, 0.06, decay / 12}});
}

Signal MusicBox(double frequency, double) {
  return Struck(
      frequency, 0.003,
      {{1, 0.85, 3}, {1.002, 0.15, 2.6}, {2, 0.2, 1.4}, {3, 0.07, 0.6}, {6.27, 0.06, 0.16}});
}

Signal Chime(double frequency, double) {
  return Struck(frequency, 0.001,
                {{1, 0.8, 0.8}, {1.004, 0.2, 0.7}, {2.76, 0.18, 0.3}, {5.4, 0.06, 0.12}});
}

Signal Piano(double frequency, double length) {
  return Held(frequency, 0.007, length, 0.45,
              {{1, 0.8, 4},
               {1.0015, 0.2, 4},
               {2.001, 0.38, 2.4},
               {3.004, 0.14, 1.4},
               {4.009, 0.06, 0.8},
               {5.02, 0.025, 0.45}});
}

// A phone's speaker cannot play the fundamental; the ear finds it again from the overtones.
Signal Bass(double frequency, double length) {
  return Held(frequency, 0.012, length, 0.15,
              {{1, 1, 4}, {2, 0.55, 2.6}, {3, 0.25, 1.5}, {4, 0.1, 0.8}});
}

Signal Pad(double frequency, double length) {
  return Held(frequency, 0.12 * length, length, 0.25 * length,
              {{1, 0.6, 30}, {1.004, 0.25, 30}, {1.997, 0.2, 20}, {3.005, 0.06, 12}});
}

}  // namespace toyshelf
