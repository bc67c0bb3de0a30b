/*
 * Turns the text of a model into a map of settings and a list of pieces. `Parse` walks the text
 * once and sorts each line by what stands before its '#': a colon makes it a setting, other words
 * make it a piece. A `LineReader` made for that line reads a piece at once, while settings gather
 * in a string that goes to YAML after the loop. The first line that does not read throws, so no
 * partial model is returned.
 */
#include "bricks/model_file.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace toyshelf {
namespace {

// Keeps a reference to the file name, so it must not outlive that string.
class LineReader {
 public:
  LineReader(const std::string& fileName, int line) : fileName(fileName), line(line) {}

  [[noreturn]] void Fail(std::string_view message) const {
    throw AssetError(fmt::format("{}:{}: {}", fileName, line, message));
  }

  // The whole text must be the number: `4a`, `+4`, an empty text or a value too big for an int
  // give nothing, while `-4` reads.
  std::optional<int> Int(std::string_view text) const {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }

  int NeedInt(std::string_view text, std::string_view what) const {
    const std::optional<int> value = Int(text);
    if (!value) Fail(fmt::format("{} must be a whole number, not '{}'", what, text));
    return *value;
  }

  /// "2x4" or "2x4x6": studs across, studs deep, and plates high.
  void ReadSize(std::string_view text, ModelPiece& piece) const {
    std::vector<int> numbers;
    size_t start = 0;
    while (start <= text.size()) {
      const size_t end = std::min(text.find('x', start), text.size());
      const std::optional<int> number = Int(text.substr(start, end - start));
      if (!number || *number < 1) break;
      numbers.push_back(*number);
      start = end + 1;
    }
    // A good last number moves `start` past the size, so a smaller `start` means that a part
    // failed. `2x4` ends with `start` 4 against size 3; `2x` stops at 2 on its empty last part.
    if (start <= text.size() || numbers.size() < 2 || numbers.size() > 3) {
      Fail(fmt::format("the size '{}' is not studs across x studs deep, as in 2x4 or 1x2x6", text));
    }
    piece.width = numbers[0];
    piece.depth = numbers[1];
    piece.height = numbers.size() == 3 ? numbers[2] : 0;
  }

  ModelPiece ReadPiece(const std::vector<std::string_view>& words) const {
    if (words.size() < 6) {
      Fail(
          "a piece is: shape, size, colour, x y z in studs and plates, then a turn and a side "
          "if need be");
    }
    ModelPiece piece;
    piece.line = line;
    piece.shape = words[0];
    ReadSize(words[1], piece);
    piece.colour = words[2];
    piece.x = NeedInt(words[3], "x");
    piece.y = NeedInt(words[4], "y");
    piece.z = NeedInt(words[5], "z");
    size_t next = 6;
    // A seventh word that reads as a number is the turn; any other is tried as the side, and the
    // turn stays 0.
    if (next < words.size() && Int(words[next])) {
      piece.turn = *Int(words[next++]);
      // -90 and 360 divide by 90 too, so the range needs its own test.
      if (piece.turn % 90 != 0 || piece.turn < 0 || piece.turn >= 360) {
        Fail(fmt::format("the turn {} is not 0, 90, 180 or 270", piece.turn));
      }
    }
    if (next < words.size()) {
      const std::string_view side = words[next++];
      if (std::ranges::find(kModelSides, side) == std::end(kModelSides)) {
        Fail(fmt::format("'{}' is no side: up, down, left, right, forward or backward", side));
      }
      piece.side = side;
    }
    if (next < words.size()) Fail(fmt::format("'{}' is one word too many", words[next]));
    return piece;
  }

 private:
  const std::string& fileName;
  int line;
};

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t start = 0;
  // '\r' counts as space, so lines ending in \r\n read alike.
  while ((start = text.find_first_not_of(" \t\r", start)) != std::string_view::npos) {
    const size_t end = std::min(text.find_first_of(" \t\r", start), text.size());
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

}  // namespace

ModelFile ModelFile::Parse(std::string_view text, const std::string& fileName) {
  ModelFile model;
  // The settings are read as YAML with every other line blanked, so that their lines stay true.
  std::string settings;
  bool hasSettings = false;
  int line = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view whole = text.substr(start, end - start);
    start = end + 1;
    ++line;
    const std::string_view code = whole.substr(0, whole.find('#'));
    const LineReader reader(fileName, line);
    // A colon in a comment does not count. The whole line still goes to YAML, so a '#' inside a
    // quoted value survives.
    if (code.find(':') != std::string_view::npos) {
      if (!model.pieces.empty()) reader.Fail("settings of the model go before its first piece");
      settings.append(whole);
      hasSettings = true;
    } else if (const auto words = Words(code); !words.empty()) {
      model.pieces.push_back(reader.ReadPiece(words));
    }
    settings.push_back('\n');
  }
  if (model.pieces.empty()) throw AssetError(fileName + ": a model needs at least one piece");
  if (hasSettings) {
    model.header = Data::FromYaml(settings, fileName);
    // `name:value` without the space has its colon, yet YAML reads it as one plain text.
    if (!model.header.IsMap()) {
      throw AssetError(fileName + ": the settings must be lines of `name: value`");
    }
  }
  return model;
}

}  // namespace toyshelf
