#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_align.h"

namespace toyshelf {

class Font;

/// Where the letters of a text go. Lengths are in the units of the rectangle.
struct TextLayout {
  struct Letter {
    char32_t code;
    Vec2 pen;  ///< On the baseline.
    float advance;
    int line;
  };

  std::vector<Letter> letters;
  float fontSize = 0;
  float lineHeight = 0;
  /// Of the longest line, and of all lines.
  Vec2 size;
  int lineCount = 0;

  /// Breaks lines at spaces and between Chinese characters, where `maxWidth` is reached; a word
  /// longer than a line is broken where it must be. With a `maxWidth` of 0 only at line ends.
  static TextLayout Make(Font& font, const std::u32string& text, float fontSize, float lineSpacing,
                         float maxWidth);
  /// Moves the lines into place within `area`.
  void Align(Font& font, Rect area, toyshelf::Align align);
};

}  // namespace toyshelf
