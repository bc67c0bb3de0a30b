#include "sounds/filters.h"

#include <array>
#include <cmath>

namespace toyshelf {
namespace {

/// One path between the room's walls: a delay that loses level, and treble first.
class Echo {
 public:
  Echo(size_t length, double decay) : line(length), gain(std::pow(0.001, TimeOf(length) / decay)) {}

  double Read() {
    dulled += 0.55 * (line[position] - dulled);
    return dulled * gain;
  }

  void Write(double sample) {
    line[position] = sample;
    if (++position == line.size()) position = 0;
  }

 private:
  std::vector<double> line;
  double gain;
  double dulled = 0;
  size_t position = 0;
};

/// Smears a sound in time without colouring it, so that its echoes blend instead of fluttering.
Signal Diffused(const Signal& sound, size_t delay) {
  constexpr float kFeedback = 0.6f;
  Signal result(sound.size());
  for (size_t i = 0; i < sound.size(); ++i) {
    result[i] = -kFeedback * sound[i];
    if (i >= delay) result[i] += sound[i - delay] + kFeedback * result[i - delay];
  }
  return result;
}

}  // namespace

Signal BandPassed(Signal sound, double from, double to, double sharpness) {
  double bandState = 0;
  double lowState = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const double centre = from * std::pow(to / from, 1.0 * i / sound.size());
    const double g = std::tan(kTurn / 2 * centre / kSampleRate);
    const double band = (bandState + g * (sound[i] - lowState)) / (1 + g * (g + 1 / sharpness));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    sound[i] = band / sharpness;
  }
  return sound;
}

Signal Reverberated(Signal sound, double decay, double wet) {
  // Prime lengths keep the echoes from piling up on one pitch.
  constexpr std::array<size_t, 8> kLengths{743, 953, 1181, 1399, 1621, 1867, 2129, 2393};
  std::vector<Echo> echoes;
  for (size_t length : kLengths) echoes.emplace_back(length, decay);

  sound.resize(sound.size() + SampleCount(decay));
  const Signal source = Diffused(Diffused(Diffused(sound, 113), 271), 419);
  for (size_t i = 0; i < sound.size(); ++i) {
    std::array<double, kLengths.size()> heard;
    double sum = 0;
    for (size_t k = 0; k < heard.size(); ++k) sum += heard[k] = echoes[k].Read();
    // Every path feeds every other, by a reflection that neither adds nor loses energy.
    for (size_t k = 0; k < heard.size(); ++k) {
      echoes[k].Write(heard[k] - 2 * sum / heard.size() + (k % 2 ? source[i] : -source[i]));
    }
    sound[i] += wet * sum / std::sqrt(heard.size());
  }
  return sound;
}

}  // namespace toyshelf
