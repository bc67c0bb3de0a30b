/*
 * Holds the text half of Extensions: numbers, names and packed dates. The integer, float and date
 * readers all go through Parse, which gives nothing for bad input, and each caller picks its own
 * fallback. Dates are shifted between the Unix epoch and the year 1 on their way in and out.
 */
#include <cctype>
#include <charconv>
#include <cstdint>

#include "shell/helpers/extensions.h"

namespace toyshelf {
namespace {

std::string_view Trim(std::string_view text) {
  // The cast matters: `isspace` is undefined for a negative `char`, which bytes outside ASCII can
  // be.
  const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

/// The whole of `text`, blanks around it aside, as a number; `from_chars` ignores the locale.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // Blanks go first because `from_chars` does not skip them.
  text = Trim(text);
  // `from_chars` takes a minus sign but not a plus.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must use up the whole text, so "12a" fails instead of reading as 12. A value too
  // large for the type fails as well.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

// The packed form of a date.
constexpr int64_t kTicksBeforeUnixEpoch = 621'355'968'000'000'000;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // The last tick of the year 9999.
// Clears the two kind bits and keeps the 62 bits of ticks.
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr uint64_t kLocalKind = 0x8000'0000'0000'0000;

}  // namespace

std::optional<int> Extensions::TryToInt(std::string_view text) { return Parse<int>(text); }

int Extensions::ToInt(std::string_view text) { return TryToInt(text).value_or(0); }

float Extensions::ToFloat(std::string_view text) { return Parse<float>(text).value_or(0); }

int Extensions::ToInt(float value) {
  constexpr float kLimit = 2'147'483'520;  // The largest float below 2^31.
  // Casting a float that does not fit an int is undefined, so those give 0. The negated test
  // catches NaN too.
  if (!(std::abs(value) <= kLimit)) return 0;
  return static_cast<int>(std::nearbyint(value));
}

bool Extensions::Approximately(float a, float b) {
  // The tolerance grows with the values: 1000 and 1000.0005 are equal, as it is about 0.001 there.
  // The tiny floor is needed because the comparison is strict; without it 0 would not equal 0.
  const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

bool Extensions::Approximately(Vec2 a, Vec2 b) {
  return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}

bool Extensions::Approximately(Vec3 a, Vec3 b) {
  return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

// Pieces that fail are skipped, not stored as 0: "1,x,3" gives 1 and 3 with `isAllSuccess` false.
std::vector<int> Extensions::TryGetNumbersByString(std::string_view text, char separator,
                                                   bool& isAllSuccess) {
  std::vector<int> numbers;
  isAllSuccess = true;
  while (true) {
    const size_t end = text.find(separator);
    if (const auto number = TryToInt(text.substr(0, end))) {
      numbers.push_back(*number);
    } else {
      isAllSuccess = false;
    }
    if (end == std::string_view::npos) return numbers;
    // After a trailing separator this leaves an empty text, which the next pass counts as a failed
    // piece, so "1," is not a full success.
    text.remove_prefix(end + 1);
  }
}

std::string Extensions::ToSnakeCase(std::string_view text) {
  const auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::string snake;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A run of digits is split off once, before its first digit, so "Level12" gives "level_12".
    // Capitals are split one by one: "UIText" gives "u_i_text".
    if (i > 0 && (isUpper(c) || (isDigit(c) && !isDigit(text[i - 1])))) snake += '_';
    snake += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return snake;
}

std::string Extensions::ToPascalCase(std::string_view text) {
  std::string pascal;
  while (!text.empty()) {
    const size_t end = text.find('_');
    // Doubled or outer underscores make empty words, which add nothing.
    const std::string_view word = Trim(text.substr(0, end));
    for (size_t i = 0; i < word.size(); ++i) {
      const auto c = static_cast<unsigned char>(word[i]);
      // The rest of a word is lowered, so capitals inside it are lost: "menuScreen" gives
      // "Menuscreen".
      pascal += static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pascal;
}

DateTime Extensions::EarliestDate() { return DateTime(Ticks(-kTicksBeforeUnixEpoch)); }

std::string Extensions::ToBinaryString(DateTime date) {
  int64_t ticks = date.time_since_epoch().count() + kTicksBeforeUnixEpoch;
  // A date outside the years 1 to 9999 is written as the earliest one, which keeps the ticks clear
  // of the kind bits.
  if (ticks < 0 || ticks > kMaxTicks) ticks = 0;
  // The kind bit is also the sign bit, so the saved text is a negative number.
  return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalKind));
}

DateTime Extensions::ToDateTime(std::string_view text) {
  // Read as signed, since the texts written by ToBinaryString start with a minus.
  const auto packed = Parse<int64_t>(text);
  if (!packed) return EarliestDate();
  // Whatever the kind, the ticks that the game writes are universal ones.
  const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(*packed) & kTicksMask);
  // The 62 bits can hold more than the year 9999, so the range still needs a test after masking.
  if (ticks > kMaxTicks) return EarliestDate();
  return DateTime(Ticks(ticks - kTicksBeforeUnixEpoch));
}

}  // namespace toyshelf
