#include "sounds/score.h"

#include <cmath>
#include <random>
#include <sstream>
#include <string_view>

namespace toyshelf {
namespace {

/// A hand rolls a chord rather than landing on all its notes at once.
constexpr double kRoll = 0.012;

Signal Chord(Instrument instrument, const std::string& notes, double length) {
  Signal chord;
  std::istringstream names(notes);
  int count = 0;
  for (std::string name; std::getline(names, name, '+');) {
    Add(chord, kRoll * count++, instrument(Pitch(name), length));
  }
  for (float& sample : chord) sample /= std::sqrt(count);
  return chord;
}

}  // namespace

double Pitch(const std::string& note) {
  const int letter = std::string_view("C.D.EF.G.A.B").find(note.front());
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  const int octave = note.back() - '0';
  return 440 * std::exp2(octave - 4 + (letter + accidental - 9) / 12.0);
}

Signal Play(Instrument instrument, double step, const std::string& notes) {
  Signal line;
  std::minstd_rand touch(notes.size());
  std::istringstream words(notes);
  double time = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    const double length = step * (colon == word.npos ? 1 : std::stod(word.substr(colon + 1)));
    // No two notes are struck equally hard, or the line sounds like a machine.
    const double force = 0.82 + 0.18 * touch() / touch.max();
    if (word[0] != '-') Add(line, time, Chord(instrument, word.substr(0, colon), length), force);
    time += length;
  }
  return line;
}

}  // namespace toyshelf
