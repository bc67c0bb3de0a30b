/*
 * Renders the looping tune from three verses of note text. TuneLoop lays the verses end to end,
 * and PlayVerse puts melody and answer over one Accompaniment a bar, with the Shaker where the
 * verse asks for it. Melody and bars are timed separately, so they stay aligned only while each
 * verse's melody and answer add up to 64 eighths.
 */
#include <array>
#include <string>

#include "sounds/filters.h"
#include "sounds/materials.h"
#include "sounds/recipes.h"
#include "sounds/score.h"

namespace toyshelf {
namespace {

// 84 beats a minute with two eighths a beat: 0.357 s, which makes a bar 2.857 s.
constexpr double kEighth = 60.0 / 84 / 2;
constexpr double kBar = 8 * kEighth;

/// A chord as the bass and the piano's hand hold it.
struct Harmony {
  std::string bass;
  std::array<std::string, 3> hand;
};

// kC, kCOverE and kAm7 share one hand, as do kEm7 and kG; the bass note tells them apart.
const Harmony kC{"C3", {"G3", "C4", "E4"}};
const Harmony kCOverE{"E2", {"G3", "C4", "E4"}};
const Harmony kDm7{"D3", {"A3", "C4", "F4"}};
const Harmony kEm7{"E2", {"G3", "B3", "D4"}};
const Harmony kFmaj7{"F2", {"A3", "C4", "E4"}};
const Harmony kFm6{"F2", {"Ab3", "C4", "D4"}};
const Harmony kG{"G2", {"G3", "B3", "D4"}};
const Harmony kG7{"G2", {"B3", "D4", "F4"}};
const Harmony kAm7{"A2", {"G3", "C4", "E4"}};

/// Eight bars. The marimba answers where the melody draws breath.
struct Verse {
  // Play skips the bar marks without checking them, so a miscounted bar shifts all that follows.
  std::string melody;
  std::string answer;
  std::array<Harmony, 8> bars;
  bool hasShaker;
};

const std::array<Verse, 3> kVerses{{
    {"E5:2 G5 A5 G5:3 E5 | D5:2 E5 G5 B4:4 | A4 C5 E5:2 F5 E5 C5:2 | D5 E5 G4:6 | "
     "F5:2 A5 C6 A5:3 F5 | E5:2 G5 E5 C5:4 | A4 C5 F5:2 E5:2 C5:2 | D5:8",
     "-:24 | -:5 C5 D5 E5 | -:24 | -:4 G4 A4 B4 D5",
     {kC, kEm7, kFmaj7, kCOverE, kDm7, kAm7, kFmaj7, kG},
     false},
    {"E5:2 G5 A5 G5:3 C6 | B5:2 G5 E5 G5:4 | A5 G5 E5:2 F5 A5 C6:2 | D6 C6 G5:6 | "
     "A5:2 F5 D5 F5:3 A5 | G5:2 E5 C5 A4:3 C5 | D5:2 F5:2 E5:2 D5:2 | C5:8",
     "-:8 | -:5 B4 D5 B4 | -:8 | -:4 E5 C5 G4 C5 | -:24 | -:3 G4 C5 D5 E5 G5",
     {kC, kEm7, kFmaj7, kCOverE, kDm7, kAm7, kG7, kC},
     true},
    {"A5:3 G5 A5:2 C6:2 | B5:3 A5 G5:2 D5:2 | G5:3 E5 G5:2 B5:2 | A5:2 G5 E5:5 | "
     "F5:3 E5 F5:2 A5:2 | G5:3 E5 C5:4 | D5:3 C5 D5:2 F5:2 | D5:8",
     "C5:4 F5:4 | D5:4 B4:4 | B4:4 E5:4 | C5:5 A4 C5 E5 | "
     "A4:4 D5:4 | C5:4 G4:4 | Ab4:4 Ab4:4 | G4:5 B4 C5 D5",
     {kFmaj7, kG, kEm7, kAm7, kDm7, kCOverE, kFm6, kG},
     true},
}};

Signal Accompaniment(const Harmony& harmony) {
  const auto& [low, middle, high] = harmony.hand;
  Signal bar;
  Add(bar, 0, Play(Bass, kEighth, harmony.bass + ":5 " + harmony.bass + ":3"), 0.3);
  Add(bar, 0, Play(Pad, kBar, low + "+" + middle + "+" + high), 0.24);
  // The piano enters on eighths 1, 2, 3, 4, 6 and 7; the bass strikes on 0 and 5 and fills the
  // gaps.
  Add(bar, 1 * kEighth, Play(Piano, 3 * kEighth, low), 0.28);
  Add(bar, 2 * kEighth, Play(Piano, 2 * kEighth, middle + " " + middle + " " + high), 0.26);
  Add(bar, 3 * kEighth, Play(Piano, 3 * kEighth, high), 0.3);
  Add(bar, 7 * kEighth, Play(Piano, kEighth, low), 0.18);
  return bar;
}

Signal Shaker() {
  Signal bar;
  // Stroke 0 is left out: starting early, it would give Add a negative time.
  for (int i = 1; i < 8; ++i) {
    // A Whoosh of 0.08 s peaks after 0.036 s, so it starts 0.03 s early to swell on the beat.
    // Strokes 2 and 6 are the loud ones.
    Add(bar, i * kEighth - 0.03, Whoosh(4800 + 90 * i, 6500, 0.08), i % 4 == 2 ? 1 : 0.4);
  }
  return bar;
}

Signal PlayVerse(const Verse& verse) {
  Signal sound;
  Add(sound, 0, Play(MusicBox, kEighth, verse.melody), 0.6);
  Add(sound, 0, Play(Piano, kEighth, verse.melody), 0.12);
  Add(sound, 0, Play(Marimba, kEighth, verse.answer), 0.3);
  const Signal shaker = verse.hasShaker ? Shaker() : Signal();
  for (size_t i = 0; i < verse.bars.size(); ++i) {
    Add(sound, i * kBar, Accompaniment(verse.bars[i]));
    Add(sound, i * kBar, shaker, 0.09);
  }
  return sound;
}

}  // namespace

Signal TuneLoop() {
  Signal tune;
  double time = 0;
  for (const Verse& verse : kVerses) {
    Add(tune, time, PlayVerse(verse));
    time += verse.bars.size() * kBar;
  }
  // The echo comes before the loop, so that the last bar's tail wraps over the first. `time` is 24
  // bars, about 68.6 s.
  return Looped(Reverberated(tune, 1.9, 0.24), time);
}

}  // namespace toyshelf
