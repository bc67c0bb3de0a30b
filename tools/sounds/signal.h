#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace toyshelf {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// Mono sound at `kSampleRate`; full scale is 1. Times are seconds and frequencies hertz
/// throughout.
using Signal = std::vector<float>;

size_t SampleCount(double seconds);
double TimeOf(size_t sample);

/// Mixes `sound` into `track` from `time` on, lengthening the track as needed.
void Add(Signal& track, double time, const Signal& sound, double gain = 1);

/// Eases the start in and the end out, so that neither clicks.
Signal Faded(Signal sound, double in, double out);

/// Drops the end of a sound from where it can no longer be heard.
Signal Trimmed(Signal sound);

/// Wraps whatever rings on past `length` round to the start, so that the result loops seamlessly.
Signal Looped(const Signal& sound, double length);

/// Scales a sound until its loudest tenth of a second has an RMS of `decibels` relative to full
/// scale, or as near to that as it gets with headroom left.
Signal Levelled(Signal sound, double decibels);

}  // namespace toyshelf
