/*
 * Holds the sample arithmetic that the sounds are built with: mixing, fading, trimming, looping
 * and levelling. Sums may pass full scale while a sound is put together, as nothing here clips;
 * Levelled scales the peak under the ceiling at the end.
 */
#include "sounds/signal.h"

#include <algorithm>
#include <cmath>

namespace toyshelf {
namespace {

constexpr double kCeiling = 0.8;
constexpr double kInaudible = 0.003;

double Peak(const Signal& sound) {
  float peak = 0;
  for (float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Loudness(const Signal& sound) {
  const size_t window = SampleCount(0.1);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    energy += sound[i] * sound[i];
    // Keeps just the last tenth of a second in the sum.
    if (i >= window) energy -= sound[i - window] * sound[i - window];
    most = std::max(most, energy);
  }
  // Dividing by the full window makes a shorter sound read quieter: 0.05 s at 0.2 RMS counts as
  // 0.14.
  return std::sqrt(most / window);
}

double Ease(double progress) { return 0.5 - 0.5 * std::cos(progress * kTurn / 2); }

}  // namespace

// Expects zero or more seconds, as the result is unsigned.
size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

double TimeOf(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

void Add(Signal& track, double time, const Signal& sound, double gain) {
  const size_t start = SampleCount(time);
  // `sound` must not be `track` itself, which is resized here.
  track.resize(std::max(track.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) track[start + i] += sound[i] * gain;
}

Signal Faded(Signal sound, double in, double out) {
  const size_t head = std::min(SampleCount(in), sound.size());
  const size_t tail = std::min(SampleCount(out), sound.size());
  for (size_t i = 0; i < head; ++i) sound[i] *= Ease(1.0 * i / head);
  for (size_t i = 0; i < tail; ++i) sound[sound.size() - 1 - i] *= Ease(1.0 * i / tail);
  return sound;
}

Signal Trimmed(Signal sound) {
  const double floor = Peak(sound) * kInaudible;
  while (!sound.empty() && std::abs(sound.back()) < floor) sound.pop_back();
  // Fading the last fifth hides the cut.
  return Faded(sound, 0, TimeOf(sound.size()) / 5);
}

Signal Looped(const Signal& sound, double length) {
  Signal loop(SampleCount(length));
  for (size_t i = 0; i < sound.size(); ++i) loop[i % loop.size()] += sound[i];
  return loop;
}

Signal Levelled(Signal sound, double decibels) {
  const double wanted = std::pow(10, decibels / 20) / Loudness(sound);
  // The lower gain wins: with RMS 0.1 and peak 0.5, -15 dB asks for 1.78 but the ceiling allows
  // 1.6.
  const double gain = std::min(wanted, kCeiling / Peak(sound));
  for (float& sample : sound) sample *= gain;
  return sound;
}

}  // namespace toyshelf
