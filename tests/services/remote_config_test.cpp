/*
 * Checks how the table of game texts is read from JSON and how codes are looked up in it.
 * `LoadLanguageConfig::initLocal` takes the table, and `VelnorController::GetLocalizedString` then
 * answers from it, so each test loads first and looks up afterwards. Lines logged as errors are
 * collected alongside, because a failed load shows itself only there and not to its caller.
 */
#include <set>

#include "engine/core/log.h"
#include "services/services_test.h"
#include "services/velnor_controller.h"
#include "shell/labels/load_language_config.h"

namespace toyshelf {
namespace {

using testing::HasSubstr;

class RemoteConfigTest : public ServicesTest {
 protected:
  /// Captures the lines that the log writes at error level.
  std::vector<std::string> errors;
  // Declared after `errors`, so it is built later and destroyed first, while the vector it writes
  // to still exists.
  LogListener errorLog{[this](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(message);
  }};
};

// Two rows share a code and the last one has no text at all. In this raw string the doubled
// backslash reaches the JSON parser, which leaves a backslash and an "n" in the text for the
// lookup to turn into a line break.
constexpr const char* kTable = R"({
  "runtime": {"status": 1},
  "game_messages": [
    {"code": "rankui_maxrank", "text_en": "MAX", "text_zh": "满级"},
    {"code": "rankui_maxrank", "text_zh": "最高等级"},
    {"code": "winwindow_level0completed", "text_zh": "第{0}关\\n完成 {1} {2} {1}"},
    {"code": "menuwindow_comingsoon"}
  ]
})";

TEST_F(RemoteConfigTest, RowsOfOneCodeAreVariantsThatLookupsPickAmong) {
  LoadLanguageConfig::initLocal(kTable);
  std::set<std::string> seen;
  // With an even pick between two variants, fifty lookups miss one of them with a chance of about
  // 2 × 0.5^50. "MAX" must not turn up, since the Chinese column is the one read.
  for (int i = 0; i < 50; ++i) seen.insert(VelnorController::GetLocalizedString("rankui_maxrank"));
  EXPECT_EQ(seen, (std::set<std::string>{"满级", "最高等级"}));
  // A known code without a text gives an empty string, while an unknown code comes back as itself.
  EXPECT_EQ(VelnorController::GetLocalizedString("menuwindow_comingsoon"), "");
  EXPECT_EQ(VelnorController::GetLocalizedString("menuwindow_taptostart"), "menuwindow_taptostart");
}

TEST_F(RemoteConfigTest, ValuesFillTheirPlaceholdersAndBackslashNBreaksTheLine) {
  LoadLanguageConfig::initLocal(kTable);
  // Values count from {1}: "5" fills both places of {1}, {2} has no value and stays, and {0} is
  // left for the caller.
  EXPECT_EQ(VelnorController::GetLocalizedString("winwindow_level0completed", {"5"}),
            "第{0}关\n完成 5 {2} 5");
  // An empty optional skips its number, so "b" still goes to {2}.
  EXPECT_EQ(VelnorController::GetLocalizedString("winwindow_level0completed", {std::nullopt, "b"}),
            "第{0}关\n完成 {1} b {1}");
}

TEST_F(RemoteConfigTest, WithoutAReadableTableTheGameRunsOnCodes) {
  EXPECT_EQ(VelnorController::GetLocalizedString("rankui_maxrank"), "rankui_maxrank");
  EXPECT_FALSE(LoadLanguageConfig::initialized());
  // Empty text, a list at the top and a table without rows are all taken quietly, with no error
  // logged.
  for (const char* text : {"", "[1, 2]", " {\"game_messages\": []}"}) {
    LoadLanguageConfig::initLocal(text);
  }
  EXPECT_TRUE(LoadLanguageConfig::initialized());
  EXPECT_EQ(VelnorController::GetLocalizedString("rankui_maxrank"), "rankui_maxrank");
  EXPECT_TRUE(errors.empty());

  LoadLanguageConfig::initLocal(kTable);
  const std::string cutShort = R"({"game_messages": [{"code": "rankui_maxrank", )";
  LoadLanguageConfig::initLocal(cutShort);
  LoadLanguageConfig::initLocal(R"({"game_messages": {"code": "x"}})");
  // Each of the two bad texts logs two errors: first the size and the text, then the exception.
  // The cut one is 46 characters long; the other is valid JSON with an object where the list
  // belongs.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "RemoteConfigManager initLocal data size: 46 json: " + cutShort);
  EXPECT_THAT(errors[1], HasSubstr("RemoteConfigManager initLocal exception: "));
  // What was read before still holds.
  EXPECT_EQ(VelnorController::GetLocalizedString("menuwindow_comingsoon"), "");
}

TEST_F(RemoteConfigTest, ShippedTableHasATextForEveryCodeThatTheGameAsksFor) {
  LoadLanguageConfig::initLocal();
  for (const char* code :
       {"menuwindow_taptostart", "menuwindow_taptobuild", "menuwindow_comingsoon",
        "menuwindow_rankforminifigures", "menubutton_unlockonday", "rankui_maxrank", "rankui_get30",
        "winwindow_level0completed", "shopwindow_coins", "shopwindow_packages",
        "shopwindow_limitedoffer", "shopwindow_epicpackage", "shopwindow_minifigurepackage",
        "biglevelscreen_reachexpertranktounlock", "minifigure_series",
        "minifigurespiarpopup_newseriesofminifigures",
        "minifigurespiarpopup_youcancollectminifigures", "tutorials_swiperighttoopen",
        "tutorials_swipeuptoopen"}) {
    const std::string text = VelnorController::GetLocalizedString(code);
    // A missing code would return itself and a row without text would return nothing, so both are
    // ruled out.
    EXPECT_NE(text, code);
    EXPECT_FALSE(text.empty()) << code;
  }
  for (const char* numbered : {"menubutton_unlockonday", "rankui_get30",
                               "winwindow_level0completed", "minifigure_series"}) {
    // Looked up without values, these must keep the {0} that is filled in later.
    EXPECT_THAT(VelnorController::GetLocalizedString(numbered), HasSubstr("{0}"));
  }
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace toyshelf
