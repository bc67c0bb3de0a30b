#include <cmath>

#include "sounds/filters.h"
#include "sounds/materials.h"
#include "sounds/recipes.h"
#include "sounds/score.h"

namespace toyshelf {
namespace {

Signal OnDesk(const Signal& sound) { return Trimmed(Reverberated(sound, 0.3, 0.12)); }

/// Overlapping breaths of air: friction that wavers but never stops.
Signal Rubbing(double frequency, int strokes, double length) {
  Signal rubbing;
  const double stroke = length / strokes;
  for (int i = 0; i < strokes; ++i) {
    const double pitch = frequency * (1 + 0.03 * (i * 3 % strokes));
    Add(rubbing, i * stroke, Whoosh(pitch, 1.15 * pitch, 2.6 * stroke));
  }
  return rubbing;
}

}  // namespace

Signal Button() {
  Signal sound = Blip(480, 900, 0.07);
  Add(sound, 0, Click(1500), 0.4);
  return OnDesk(sound);
}

Signal ClickRight() {
  Signal sound = Blip(Pitch("E5"), Pitch("E6"), 0.09);
  Add(sound, 0, Click(2000), 0.55);
  return OnDesk(sound);
}

// A shrug, not a buzzer: a wrong tap costs nothing.
Signal ClickWrong() {
  Signal sound = Blip(Pitch("G4"), Pitch("E4"), 0.12);
  Add(sound, 0, Knock(330), 0.3);
  Add(sound, 0.11, Blip(Pitch("D4"), Pitch("A3"), 0.19));
  return OnDesk(sound);
}

// Studs touch, then seat. Heard more than any other sound, so it has hardly any pitch to tire of.
Signal PiecePlaced() {
  Signal sound;
  Add(sound, 0, Click(2300), 0.55);
  Add(sound, 0.032, Click(1450));
  Add(sound, 0.034, Knock(390), 0.45);
  Add(sound, 0.038, Marimba(Pitch("C6"), 0), 0.22);
  return OnDesk(sound);
}

Signal KnifeLoop() {
  constexpr double kLength = 1.6;
  Signal sound = Crackle(900, 2200, 60, kLength);
  Add(sound, 0, Rubbing(2100, 8, kLength), 0.3);
  Add(sound, 0, Rubbing(450, 7, kLength), 0.35);
  // The blade catches and slips, faster and slower as the hand's pressure changes.
  for (double time = 0; time < kLength;) {
    const double pressure = std::sin(3 * kTurn * time / kLength) + 0.5 * std::sin(37 * time);
    const Signal slip =
        Struck(1050 + 90 * pressure, 0.0006, {{0.43, 0.6, 0.02}, {1, 1, 0.012}, {2.3, 0.6, 0.007}});
    Add(sound, time, slip, 0.2 + 0.05 * pressure);
    time += 1 / (72 + 12 * pressure);
  }
  return Looped(sound, kLength);
}

Signal BoxOpened() {
  Signal sound = Whoosh(500, 1800, 0.3);
  Add(sound, 0, Knock(190), 0.7);
  Add(sound, 0.09, Knock(240), 0.55);
  Add(sound, 0.16, Play(Marimba, 0.07, "G4 C5 E5+G5"), 0.6);
  return OnDesk(sound);
}

Signal FoilLoop() {
  constexpr double kLength = 1.5;
  Signal sound = Crackle(2200, 7000, 260, kLength);
  Add(sound, 0, Crackle(800, 2400, 70, kLength), 1.5);
  Add(sound, 0, Rubbing(3600, 10, kLength), 0.2);
  return Looped(sound, kLength);
}

Signal PacketOpened() {
  Signal sound = Faded(Crackle(1800, 6500, 700, 0.14), 0.005, 0.08);
  Add(sound, 0, Whoosh(1200, 4200, 0.16), 0.7);
  Add(sound, 0.06, Blip(300, 760, 0.1), 0.55);
  Add(sound, 0.17, Clatter(16, 0.6), 0.33);
  return OnDesk(sound);
}

// Short, because it is not played again until it has ended.
Signal CoinCollected() {
  Signal sound;
  double time = 0;
  for (const char* note : {"G6", "E6", "C7"}) {
    Add(sound, time,
        Struck(Pitch(note), 0.001, {{1, 1, 0.3}, {1.73, 0.25, 0.14}, {2.9, 0.12, 0.08}}));
    time += 0.05;
  }
  return OnDesk(sound);
}

Signal KeyFlight() {
  Signal sound = Whoosh(600, 3200, 0.42);
  Add(sound, 0.08, Play(Chime, 0.07, "C6 D6 G6 C7"), 0.11);
  return OnDesk(sound);
}

}  // namespace toyshelf
