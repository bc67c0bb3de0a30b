/*
 * Breaks a text into lines and gives each letter its pen, in two steps. Make measures the letters,
 * chooses the lines and counts pens from 0 along each, which is enough to know the size. Align
 * then moves the lines into a rectangle; it reads the pens as Make left them and overwrites them,
 * so it runs once for each layout.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/font.h"

namespace toyshelf {
namespace {

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

// Chinese, Japanese and Korean letters and full-width forms, next to which a line may break
// without a space.
bool IsWide(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
         (code >= 0x20000 && code <= 0x3FFFF);
}

// Marks that a line may not start with, and those that it may not end with.
constexpr std::u32string_view kClosing = U"，。、；：！？）》」』】〉”’,.;:!?)]}%…·～";
constexpr std::u32string_view kOpening = U"（《「『【〈“‘([{";

// The marks are tested first, as they overrule the rest: "好，你" may break after the comma but not
// before it. Nor is there a break before a space, so a run of spaces stays on the line it ends.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || kClosing.find(after) != std::u32string_view::npos) return false;
  if (kOpening.find(before) != std::u32string_view::npos) return false;
  return IsSpace(before) || IsWide(before) || IsWide(after);
}

}  // namespace

TextLayout TextLayout::Make(Font& font, const std::u32string& text, float fontSize,
                            float lineSpacing, float maxWidth) {
  TextLayout layout;
  layout.fontSize = fontSize;
  layout.lineHeight = font.LineHeight() * fontSize * lineSpacing;

  std::vector<float> advances(text.size());
  for (size_t i = 0; i < text.size(); ++i) advances[i] = font.Advance(text[i]) * fontSize;

  // Each line as the span of the text it holds.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t begin = 0;
  // The latest place where this line may break; while it equals `begin` there is none.
  size_t breakAt = 0;
  float x = 0;
  // `next` lies past `end` for a line feed, which belongs to neither line.
  const auto endLine = [&](size_t end, size_t next) {
    lines.emplace_back(begin, end);
    begin = next;
    breakAt = begin;
    x = 0;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') {
      endLine(i, i + 1);
      continue;
    }
    // A line takes at least one letter, however narrow the width, and spaces may hang over the
    // edge. With letters 1 wide and a width of 5, "ab cde" overflows at "e" and goes back to the
    // break before "c".
    if (maxWidth > 0 && i > begin && !IsSpace(text[i]) && x + advances[i] > maxWidth + 1e-3f) {
      const size_t at = breakAt > begin ? breakAt : i;
      endLine(at, at);
      // Letters moved to the new line count towards its width.
      for (size_t k = begin; k < i; ++k) x += advances[k];
    }
    x += advances[i];
    if (i + 1 < text.size() && CanBreakBetween(text[i], text[i + 1])) breakAt = i + 1;
  }
  // Added even when empty, so text that ends in a line feed has an empty last line.
  lines.emplace_back(begin, text.size());

  for (size_t line = 0; line < lines.size(); ++line) {
    auto [from, to] = lines[line];
    while (to > from && IsSpace(text[to - 1])) --to;
    float pen = 0;
    for (size_t i = from; i < to; ++i) {
      layout.letters.push_back({text[i], Vec2(pen, 0), advances[i], static_cast<int>(line)});
      pen += advances[i];
    }
    layout.size.x = std::max(layout.size.x, pen);
  }
  layout.lineCount = static_cast<int>(lines.size());
  layout.size.y = layout.lineHeight * static_cast<float>(layout.lineCount);
  return layout;
}

void TextLayout::Align(Font& font, Rect area, toyshelf::Align align) {
  const Vec2 fractions = AlignFractions(align);
  std::vector<float> widths(lineCount, 0);
  for (const Letter& letter : letters) {
    widths[letter.line] = std::max(widths[letter.line], letter.pen.x + letter.advance);
  }
  // The line's own height is split evenly above and below its letters.
  const float ascent = (lineHeight + (font.Ascender() + font.Descender()) * fontSize) / 2;
  // With 100 of height, 40 of text and a fraction of 0.5, the top lies 30 below the area's.
  const float top = area.max.y - (area.Size().y - size.y) * (1 - fractions.y);
  for (Letter& letter : letters) {
    // Each line is placed by its own width, not by the longest.
    const float left = area.min.x + (area.Size().x - widths[letter.line]) * fractions.x;
    letter.pen =
        Vec2(left + letter.pen.x, top - ascent - lineHeight * static_cast<float>(letter.line));
  }
}

}  // namespace toyshelf
