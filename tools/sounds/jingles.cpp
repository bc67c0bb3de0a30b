/*
 * Layers notes and desk noises into the longer reward sounds, then sends each through InHall. The
 * gains here set the balance inside a sound, since main brings the finished clip to its own level.
 * Layers may ring on past one another, because Add lengthens the track.
 */
#include "sounds/filters.h"
#include "sounds/materials.h"
#include "sounds/recipes.h"
#include "sounds/score.h"

namespace toyshelf {
namespace {

// The echo comes first, as it lengthens the sound by 1.1 s; the trim then cuts what has grown too
// faint.
Signal InHall(const Signal& sound) { return Trimmed(Reverberated(sound, 1.1, 0.22)); }

// The last chime starts at 6 * 0.055 = 0.33 s and rings for 0.8 s, so the one-second fade covers
// nearly the whole run.
Signal Glitter() { return Faded(Play(Chime, 0.055, "G6 C7 A6 E7 D7 G7 E7"), 0, 1); }

/// A melody on the marimba with the music box shining over it.
Signal Fanfare(double step, const std::string& notes) {
  Signal sound = Play(Marimba, step, notes);
  Add(sound, 0, Play(MusicBox, step, notes), 0.45);
  return sound;
}

}  // namespace

Signal PartFinished() {
  Signal sound = Knock(220);
  Add(sound, 0, Click(1300), 0.7);
  Add(sound, 0.09, Fanfare(0.085, "E5 G5 D6 E5+G5+C6"), 0.55);
  return InHall(sound);
}

Signal LocationFinished() {
  constexpr double kStep = 0.115;
  // Melody, piano and bass each count 12 steps before their last entry, so a length changed in one
  // must be matched in the others. The glitter follows one step later.
  Signal sound = Fanfare(kStep, "G4 C5 E5 G5:2 E5 A5:2 F5 B5:2 D6 E5+G5+C6");
  Add(sound, 0, Play(Piano, kStep, "C4+E4+G4:6 C4+F4+A4:3 D4+G4+B4:3 C4+E4+G4+C5:9"), 0.6);
  Add(sound, 0, Play(Bass, kStep, "C3:5 - F3:2 - G3:2 - C3:9"), 0.4);
  Add(sound, 13 * kStep, Glitter(), 0.25);
  return InHall(sound);
}

Signal KeyFound() {
  Signal sound = Play(Chime, 0.075, "A5 E6 D6 G6+C7");
  Add(sound, 0, Click(2800), 0.3);
  return InHall(sound);
}

Signal ChestOpened() {
  Signal sound = Click(900);
  Add(sound, 0.07, Knock(170));
  Add(sound, 0.08, Whoosh(400, 2400, 0.35), 1.2);
  Add(sound, 0.18, Fanfare(0.055, "C5 E5 G5 A5 C6+E6"), 0.55);
  Add(sound, 0.45, Glitter(), 0.2);
  return InHall(sound);
}

Signal PacketBought() {
  Signal sound = CoinCollected();
  Add(sound, 0.1, Faded(Crackle(2000, 6000, 300, 0.18), 0.02, 0.1), 1.5);
  Add(sound, 0.18, Fanfare(0.1, "G5 E5+C6"), 0.9);
  return InHall(sound);
}

Signal GoldPacketShown() {
  Signal sound = Play(MusicBox, 0.05, "C5 D5 E5 G5 A5 B5 D6 E6+G6");
  Add(sound, 0, Whoosh(900, 5000, 0.6), 1.2);
  Add(sound, 0.1, Play(Pad, 0.8, "C4+G4+E5+B5"), 0.6);
  Add(sound, 0.42, Glitter(), 0.45);
  return InHall(sound);
}

// It climbs without arriving: the game cuts it off wherever the bar stops.
Signal BarFilling() {
  return InHall(Play(Marimba, 0.075, "C5 E5 D5 F5 E5 G5 F5 A5 G5 B5 A5 C6 B5 D6"));
}

Signal RankUp() {
  constexpr double kStep = 0.1;
  // All three lines reach their last entry at step 8, rests included.
  Signal sound = Fanfare(kStep, "C5 Eb5 Ab5:2 D5 F5 Bb5:2 G5+C6+E6");
  Add(sound, 0, Play(Piano, kStep, "Ab3+Eb4+C5:2 -:2 Bb3+F4+D5:2 -:2 C4+G4+E5:9"), 0.7);
  Add(sound, 0, Play(Bass, kStep, "Ab2:3 - Bb2:3 - C3:9"), 0.4);
  Add(sound, 9 * kStep, Glitter(), 0.3);
  return InHall(sound);
}

}  // namespace toyshelf
