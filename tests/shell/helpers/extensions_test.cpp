/*
 * Checks a set of small static helpers: reading numbers and dates from text, changing the case of
 * names, vector and colour arithmetic, and random or bulk work on lists. Most tests run a table of
 * inputs and expected results through one helper, and many rows are bad input, which must give a
 * fallback value and not an error. Tests that spawn scene objects use the app fixture, while the
 * pure text and number helpers run without it.
 */
#include "shell/helpers/extensions.h"

#include <clocale>
#include <limits>
#include <locale>

#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The whole text must be one number, apart from spaces around it: "12a" gives 0 and not 12. A
// number too large for an int also gives 0.
TEST(ExtensionsTest, ReadsWholeNumbersOrGivesZero) {
  const struct {
    const char* text;
    int number;
  } cases[] = {
      {"42", 42}, {" -7 ", -7}, {"+5", 5},  {"12a", 0},         {"", 0},
      {"-", 0},   {"+-5", 0},   {"1.5", 0}, {"99999999999", 0},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(Extensions::ToInt(text), number) << text;
}

/// Writes a decimal comma, as many locales do.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// A decimal point is expected whatever the locale says, so "1,5" gives 0 even while the comma is
// the local sign.
TEST(ExtensionsTest, ReadsFloatsAlikeInEveryLocale) {
  const struct {
    const char* text;
    float number;
  } cases[] = {{"1.5", 1.5f}, {" -0.25", -0.25f}, {"+2e3", 2000}, {"1,5", 0}, {"", 0}, {"x", 0}};
  // Streams follow the C++ global locale and functions such as strtof the C one, so both are
  // changed. The new locale owns the facet and deletes it.
  const std::locale before = std::locale::global(std::locale(std::locale(), new CommaPoint));
  // Copied into a string because a later setlocale call may overwrite the text its pointer refers
  // to.
  const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // Where the machine has it.
  for (const auto& [text, number] : cases) EXPECT_EQ(Extensions::ToFloat(text), number) << text;
  std::setlocale(LC_NUMERIC, cBefore.c_str());
  std::locale::global(before);
}

// A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond the int range
// and NaN give 0, where a plain cast would be undefined.
TEST(ExtensionsTest, RoundsHalvesToEven) {
  const struct {
    float value;
    int number;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.4f, 2}, {-2.6f, -3}, {1e20f, 0}};
  for (const auto& [value, number] : cases) EXPECT_EQ(Extensions::ToInt(value), number) << value;
  EXPECT_EQ(Extensions::ToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ExtensionsTest, TellsEvenNumbersAndNearlyEqualFloats) {
  EXPECT_TRUE(Extensions::IsEvenNumber(-4));
  // In C++ -3 % 2 is -1, so a check for a remainder of 1 would miss negative odd numbers.
  EXPECT_FALSE(Extensions::IsEvenNumber(-3));
  // The tolerance grows with the values: 0.5 is nothing at a million, while 0.00001 already counts
  // at 1.
  EXPECT_TRUE(Extensions::Approximately(1000000.0f, 1000000.5f));
  EXPECT_FALSE(Extensions::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Extensions::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Extensions::Approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.1f)));
}

// Bad or empty entries are skipped and turn the flag false, while the good ones are still
// returned. An empty text has no numbers and counts as a failure.
TEST(ExtensionsTest, SplitsNumberLists) {
  const struct {
    const char* text;
    std::vector<int> numbers;
    bool isAllSuccess;
  } cases[] = {
      {"1;2;3", {1, 2, 3}, true}, {"1;x;3", {1, 3}, false},
      {"1;;3", {1, 3}, false},    {"", {}, false},
      {"7", {7}, true},
  };
  for (const auto& [text, numbers, isAllSuccess] : cases) {
    // Starts as the opposite of the expected result, so a call that never sets the flag fails the
    // test.
    bool isAll = !isAllSuccess;
    EXPECT_EQ(Extensions::TryGetNumbersByString(text, ';', isAll), numbers) << text;
    EXPECT_EQ(isAll, isAllSuccess) << text;
  }
}

// A run of digits gets one underscore before it, and a small letter after digits gets none:
// "a1b22" becomes "a_1b_22". Back in Pascal case, spaces and underscores both end a word, and the
// rest of a word is lowered.
TEST(ExtensionsTest, ChangesTheCaseOfNames) {
  const struct {
    const char* pascal;
    const char* snake;
  } toSnake[] = {{"LevelWindow10", "level_window_10"},
                 {"MenuScreen2", "menu_screen_2"},
                 {"ABC", "a_b_c"},
                 {"a1b22", "a_1b_22"}};
  for (const auto& [pascal, snake] : toSnake) EXPECT_EQ(Extensions::ToSnakeCase(pascal), snake);

  const struct {
    const char* snake;
    const char* pascal;
  } toPascal[] = {
      {"menu_screen", "MenuScreen"}, {"_big__LEVEL_ ", "BigLevel"}, {" a _b", "AB"}, {"", ""}};
  for (const auto& [snake, pascal] : toPascal) EXPECT_EQ(Extensions::ToPascalCase(snake), pascal);
}

TEST(ExtensionsTest, PacksDatesAsLocalTimes) {
  using std::chrono::sys_days;
  using namespace std::chrono_literals;
  const DateTime unixEpoch{};
  // The extra 1234 ticks of 100 ns check that parts below a second survive the packing.
  const DateTime someDay = sys_days{2024y / 3 / 15} + 12h + 30min + 15s + Ticks(1234);
  const struct {
    DateTime date;
    const char* packed;
  } cases[] = {
      // 621355968000000000 ticks from the year 1 to 1970, with the local bit set.
      {unixEpoch, "-8602016068854775808"},
      {Extensions::EarliestDate(), "-9223372036854775808"},
      {someDay, "-8584911010704774574"},
  };
  // The local bit is the sign bit, which makes every packed value negative. The earliest date has
  // 0 ticks, so only that bit remains and the text is the smallest 64-bit number.
  for (const auto& [date, packed] : cases) {
    EXPECT_EQ(Extensions::ToBinaryString(date), packed);
    EXPECT_EQ(Extensions::ToDateTime(packed), date) << packed;
  }
}

TEST(ExtensionsTest, ReadsEveryKindOfPackedDate) {
  const DateTime unixEpoch{};
  // The top two bits hold the kind and the lower 62 the ticks. The universal row is 2^62 +
  // 621355968000000000, so it gives the same date as the row of no kind. Text that can't be read
  // in full, or ticks out of range, falls back to the earliest date.
  const struct {
    const char* packed;
    DateTime date;
  } cases[] = {
      {"621355968000000000", unixEpoch},   // Of no kind.
      {"5233041986427387904", unixEpoch},  // Universal.
      {"0", Extensions::EarliestDate()},
      {"", Extensions::EarliestDate()},
      {"yesterday", Extensions::EarliestDate()},
      {"12a", Extensions::EarliestDate()},
      {"99999999999999999999", Extensions::EarliestDate()},  // Past 64 bits.
      {"4611686018427387903", Extensions::EarliestDate()},   // Past the year 9999.
  };
  for (const auto& [packed, date] : cases) {
    EXPECT_EQ(Extensions::ToDateTime(packed), date) << packed;
  }
}

TEST(ExtensionsTest, SetsAndAddsOnlyTheGivenComponents) {
  const Vec3 v(1, 2, 3);
  // A component left out of the call is kept too, so z stays 3.
  EXPECT_EQ(Extensions::SetValues(v, Extensions::kKeep, 5), Vec3(1, 5, 3));
  EXPECT_EQ(Extensions::AddValues(v, 1, Extensions::kKeep, -3), Vec3(2, 2, 0));
  // A quarter turn takes +x to +z and leaves the height alone.
  EXPECT_THAT(Extensions::RotatePointByYAxis({1, 2, 0}, kPi / 2), IsNear(Vec3(0, 2, 1)));
  EXPECT_EQ(Extensions::Invert({2, -4, 0.5f}), Vec3(0.5f, -0.25f, 2));
}

class ExtensionsAppTest : public AppTest {};

TEST_F(ExtensionsAppTest, ScalesAboutAPivot) {
  const Ref<SceneObject> target = SceneObject::Create("Target");
  target->SetLocalPosition({3, 1, 0});
  target->SetLocalScale(2);
  // The target sits 2 to the right of the pivot. Going from scale 2 to 4 doubles that distance, so
  // x becomes 1 + 4 = 5.
  Extensions::ScaleAround(*target, {1, 1, 0}, Vec3(4));
  EXPECT_EQ(target->LocalScale(), Vec3(4));
  EXPECT_THAT(target->LocalPosition(), IsNear(Vec3(5, 1, 0)));
}

TEST_F(ExtensionsAppTest, DestroysTheObjectsOfAList) {
  const Ref<SceneObject> first = Spawn("{name: First, TapController: {}}");
  const Ref<SceneObject> second = Spawn("{name: Second, TapController: {}}");
  // The empty entry in the middle must be passed over without stopping the rest.
  std::vector<Ref<Component>> list{first->Components()[0].get(), {}, second->Components()[0].get()};
  Extensions::DestroyAllFromScene(list);
  Step();
  EXPECT_THAT(list, IsEmpty());
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

TEST_F(ExtensionsAppTest, DrawsAtRandomFromLists) {
  std::vector<int> empty;
  // An empty list has nothing to draw, so the item type's default comes back.
  EXPECT_EQ(Extensions::RandomValue(empty, true), 0);
  EXPECT_THAT(empty, IsEmpty());

  std::vector<int> list{1, 2, 2, 3};
  const int taken = Extensions::RandomValue(list, true);
  EXPECT_EQ(list.size(), 3u);
  // Only one occurrence of the drawn item is removed: drawing a 2 leaves the other 2 in place.
  EXPECT_EQ(std::ranges::count(list, taken), taken == 2 ? 1 : 0);

  const std::vector<int> source{1, 2, 3, 4, 5};
  std::vector<int> mixed = Extensions::MixValues(source);
  std::ranges::sort(mixed);
  EXPECT_EQ(mixed, source);
  // With repeats allowed the count is met in full; without them it ends at the size of the source.
  EXPECT_EQ(Extensions::RandomValues(source, 9, true).size(), 9u);
  EXPECT_EQ(Extensions::RandomValues(source, 9, false).size(), 5u);

  const std::map<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
  EXPECT_EQ(Extensions::RandomValues(map, 2, false).size(), 2u);
  EXPECT_EQ(Extensions::RandomValues(map, 5, false), map);

  std::vector<int> one{7};
  Extensions::Shuffle(one);
  EXPECT_THAT(one, ElementsAre(7));
}

TEST(ExtensionsTest, RemovesSequencesAndTheLastItem) {
  std::vector<int> list{1, 2, 3, 2, 4};
  // Each value removes its first match and the removed ones are returned. 5 is not in the list and
  // is skipped.
  EXPECT_THAT(Extensions::RemoveSequence(list, {2, 5, 4}), ElementsAre(2, 4));
  EXPECT_THAT(list, ElementsAre(1, 3, 2));

  std::vector<int> repeated{2, 1, 2};
  // Takes the last item's value but removes its first occurrence, so {2, 1, 2} becomes {1, 2} and
  // not {2, 1}.
  Extensions::RemoveLast(repeated);
  EXPECT_THAT(repeated, ElementsAre(1, 2));
}

TEST(ExtensionsTest, FindsAndAppendsInLists) {
  // A match that is a default item counts as none.
  const std::vector<int> list{0, 3, 4};
  EXPECT_TRUE(Extensions::Contains(list, [](int item) { return item > 2; }));
  // The first match here is 0, the default int, so the answer is false.
  EXPECT_FALSE(Extensions::Contains(list, [](int item) { return item < 3; }));
  EXPECT_FALSE(Extensions::Contains(list, [](int item) { return item > 9; }));

  std::vector<int> target{1};
  Extensions::AddRange(target, list);
  EXPECT_THAT(target, ElementsAre(1, 0, 3, 4));
  EXPECT_FALSE(Extensions::IsNullOrEmpty(target));
  EXPECT_TRUE(Extensions::IsNullOrEmpty(std::vector<int>{}));
  EXPECT_TRUE(Extensions::IsNullOrEmpty(""));
}

TEST_F(ExtensionsAppTest, TellsColoursAndLayers) {
  EXPECT_TRUE(Extensions::Equals(Color(0.1f, 0.2f, 0.3f, 1), Color(0.1f, 0.2f, 0.3f, 1)));
  EXPECT_FALSE(Extensions::Equals(Color(0.1f, 0.2f, 0.3f, 1), Color(0.1f, 0.2f, 0.31f, 1)));

  const Ref<SceneObject> piece = Spawn("{name: Piece, layer: 9}");
  EXPECT_TRUE(Extensions::IsInLayerMask(*piece, LayerMask::Of(9)));
  EXPECT_FALSE(Extensions::IsInLayerMask(*piece, LayerMask::Of(8)));
}

}  // namespace
}  // namespace toyshelf
