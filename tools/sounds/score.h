#pragma once

#include <string>

#include "sounds/instruments.h"

namespace toyshelf {

/// The frequency of a note written as "C5", "F#4" or "Ab3".
double Pitch(const std::string& note);

/// Plays a line of notes such as "C5 E5:2 - C4+G4:0.5". A note lasts one `step` unless a count
/// follows its colon; "-" rests, "+" joins a chord, and "|" marks a bar for the reader.
Signal Play(Instrument instrument, double step, const std::string& notes);

}  // namespace toyshelf
