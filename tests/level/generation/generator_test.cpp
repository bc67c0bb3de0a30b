/*
 * Checks how a generator loaded from an asset picks location paths for a level number, and what it
 * writes to the Store so that the same picks come back after a restart. Cases start from a
 * generator made by Fresh or loaded directly, and then either compose levels ahead, plant saved
 * text in the Store, or empty the listed levels so that drawing happens on request. The Store is
 * the state that generators share, and several cases compare its text literally, so a change of
 * the saved format shows up here.
 */
#include "level/generation/generator.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/host/store.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "level/support/saved_app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

// The helpers are static and take the generator, because a case may replace its generator after a
// relaunch or hold two of them.
class GeneratorTest : public SavedAppTest {
 protected:
  /// The generator as a new level loop finds it.
  static std::shared_ptr<Generator> Fresh(const char* path = "locations/two_groups") {
    const auto generator = Assets::Load<Generator>(path);
    generator->Initialize();
    return generator;
  }
  static std::vector<std::string> Paths(Generator& generator, int level) {
    return generator.GetChunkPathsByLevelNumber(level, false, -1).paths;
  }
  // Names come from the root object of each chunk, so they lack the folder: the path
  // "locations/a1" gives "a1".
  static std::vector<std::string> Keys(const Generator::LevelChunks& level) {
    std::vector<std::string> keys;
    for (const Template<BaseChunk>& chunk : level.chunks) keys.push_back(chunk->object->name);
    return keys;
  }
  /// What the level loop does before each level: compose 30 ahead of the last completed one.
  static void ComposeAhead(Generator& generator, int lastCompleted) {
    // Saved levels must be back in the list before its size is read, or they would be counted as
    // missing and composed again.
    generator.FillPregeneratedChunks();
    const int listed = static_cast<int>(generator.PregeneratedPaths().size());
    // The second argument is one more than the number of levels added. With 2 listed and none
    // completed it is 29, and the list grows by 28 to 30; with 30 listed and level 1 completed it
    // is 2, and one level is added.
    generator.GenerateRandomLevelsForPregenerated(listed, lastCompleted + 31 - listed);
  }
};

TEST_F(GeneratorTest, ALevelNumberGetsTheSameLocationAfterARestart) {
  std::shared_ptr<Generator> generator = Fresh();
  ComposeAhead(*generator, 0);
  const std::vector<std::vector<std::string>> before = generator->PregeneratedPaths();
  ASSERT_EQ(before.size(), 30u);
  EXPECT_THAT(before[0], ElementsAre("locations/a1"));
  EXPECT_THAT(before[1], ElementsAre("locations/b1"));
  // Each entry follows a semicolon, so the text begins with one. The two levels that the asset
  // lists are not saved, so the first entry stands for level 3.
  EXPECT_THAT(Store::GetString("additional_pregenerated_paths"),
              StartsWith(";{\"paths\":[\"locations/"));
  const Generator::LevelChunks level5 = generator->GetChunkByLevelNumber(5, false, -1);
  EXPECT_TRUE(level5.isPregenerated);

  Relaunch();
  generator = Fresh();
  // Nothing is composed between the relaunch and the comparison, so an equal list can only have
  // come from the Store.
  generator->FillPregeneratedChunks();
  EXPECT_EQ(generator->PregeneratedPaths(), before);
  EXPECT_EQ(Keys(generator->GetChunkByLevelNumber(5, false, -1)), Keys(level5));
  // The next level loop composes only what is missing at the end.
  ComposeAhead(*generator, 1);
  EXPECT_EQ(generator->PregeneratedPaths().size(), 31u);
  // This form of std::equal compares as many entries as `before` has, so the 30 old levels must be
  // unchanged and the new one at the end is left out.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), generator->PregeneratedPaths().begin()));
}

TEST_F(GeneratorTest, GroupsFollowTheSequenceAndRecentLocationsWaitTheirTurn) {
  const std::shared_ptr<Generator> generator = Fresh();
  // Fresh has already initialized the generator with its listed levels. Emptying the list and
  // initializing again makes level 1 the first one to be drawn.
  generator->pregeneratedChunksPaths.clear();
  generator->Initialize();
  std::vector<char> groups;
  std::string previous;
  for (int level = 1; level <= 9; ++level) {
    const std::vector<std::string> paths = Paths(*generator, level);
    ASSERT_EQ(paths.size(), 1u);
    groups.push_back(paths[0].at(std::string("locations/").size()));
    // With a window of two levels, the last level's location is not drawn while others remain.
    EXPECT_NE(paths[0], previous) << "level " << level;
    // The case records each draw under its level itself, since the next turn relies on the
    // exclusion table to hold that location back.
    generator->ExcludePaths(paths, level);
    generator->CheckExcludedPaths(level);
    previous = paths[0];
  }
  // Each group serves three levels, and the sequence starts over after its last group: levels 1 to
  // 3 are a, 4 to 6 are b, 7 to 9 are a again.
  EXPECT_THAT(groups, ElementsAre('a', 'a', 'a', 'b', 'b', 'b', 'a', 'a', 'a'));
}

TEST_F(GeneratorTest, TheFirstComposedLevelRepeatsNeitherOfTheLastListedOnes) {
  // Level 3 is of group A like level 1, whose location must wait, whatever the draw.
  for (int draw = 0; draw < 12; ++draw) {
    // Without this the next pass would find 30 saved levels, ask for 0 + 31 - 30 = 1, and so
    // compose nothing new.
    Store::DeleteAll();
    // Moves the shared random stream on by a different amount in each pass, so the result does not
    // hang on one lucky draw.
    for (int i = 0; i < draw; ++i) Random::Shared().Bits();
    const std::shared_ptr<Generator> generator = Fresh();
    ComposeAhead(*generator, 0);
    EXPECT_NE(generator->PregeneratedPaths().at(2), std::vector<std::string>{"locations/a1"})
        << draw;
  }
}

TEST_F(GeneratorTest, AGroupWithTooFewPathsDrawsTheExcludedOnesOrFewer) {
  const std::shared_ptr<Generator> generator = Fresh();
  generator->pregeneratedChunksPaths.clear();
  generator->Initialize();
  // Level 4 is the first of group b, so both paths that the group can offer are now excluded.
  generator->ExcludePaths({"locations/b1", "locations/b2"}, 3);
  generator->ChangeMinMaxChunksCount(1, 1);
  EXPECT_EQ(Paths(*generator, 4).size(), 1u);
  generator->ChangeMinMaxChunksCount(5, 5);
  // Five are asked for and the group has two, so each comes once and none is repeated to make up
  // the number.
  EXPECT_THAT(Paths(*generator, 5), testing::UnorderedElementsAre("locations/b1", "locations/b2"));
}

TEST_F(GeneratorTest, TheExclusionTableKeepsTheWindowOfLevelsBeforeTheOneCompleted) {
  const std::shared_ptr<Generator> generator = Fresh();
  generator->ExcludePaths({"locations/a1"}, 3);
  generator->ExcludePaths({"locations/a2"}, 4);
  generator->ExcludePaths({"locations/a3"}, 6);
  // A path has one entry in the table: this second record changes its level from 3 to 5 and leaves
  // it in its first place.
  generator->ExcludePaths({"locations/a1"}, 5);
  EXPECT_EQ(Store::GetString("excluded_level_paths"),
            "locations/a1,5;locations/a2,4;locations/a3,6;");
  generator->LevelCompleted(5, ChunkType::Game);
  // Level 6 was composed ahead and leaves the table; level 4 is still inside the window of two.
  EXPECT_EQ(Store::GetString("excluded_level_paths"), "locations/a1,5;locations/a2,4;");
  // Only an entry of two fields with a number in the second counts: "broken" has one field, "x" is
  // no number, and "a,b,c" has three fields.
  Store::SetString("excluded_level_paths", "broken;locations/b1,x;locations/b2,7;a,b,c;");
  EXPECT_THAT(generator->GetExcludedPaths(),
              ElementsAre(std::pair<std::string, int>("locations/b2", 7)));
}

TEST_F(GeneratorTest, TheRestartMemoryServesOnlyItsOwnLevelAndListedPaths) {
  const std::shared_ptr<Generator> generator = Fresh();
  generator->ClearSavedChunks();
  EXPECT_FALSE(Store::HasKey("last_saved_level"));

  // Each path gets a numbered key of its own, and the level number is kept beside them to tell
  // whose memory it is.
  generator->SaveLevels({"locations/a2", "locations/a3"}, 40);
  EXPECT_EQ(Store::GetString("chunk_key_1"), "locations/a3");
  EXPECT_EQ(Store::GetInt("last_saved_level"), 40);
  EXPECT_THAT(generator->GetSavedChunks(40), ElementsAre("locations/a2", "locations/a3"));
  EXPECT_THAT(generator->GetSavedChunks(41), testing::IsEmpty());
  // A level that is not composed yet and has a memory takes it rather than drawing anew.
  EXPECT_THAT(Paths(*generator, 40), ElementsAre("locations/a2", "locations/a3"));

  // One unlisted path voids the whole memory, although the first key still holds a good one.
  Store::SetString("chunk_key_1", "locations/elsewhere");
  EXPECT_THAT(generator->GetSavedChunks(40), testing::IsEmpty());
  generator->ClearSavedChunks();
  EXPECT_FALSE(Store::HasKey("chunk_key_0"));
  EXPECT_FALSE(Store::HasKey("chunk_key_1"));
}

TEST_F(GeneratorTest, ASavedLevelThatDoesNotReadIsSkippedAndTheRestKept) {
  Store::SetString("additional_pregenerated_paths",
                   ";{\"paths\":[\"locations/a2\"]};{\"paths\":[\"locat;{oops};"
                   "{\"paths\":[\"locations/b2\"]}");
  // Two entries break: the cut one and the one that is no record.
  const std::shared_ptr<Generator> generator = Fresh();
  generator->FillPregeneratedChunks();
  const auto levels = generator->PregeneratedPaths();
  // Two listed levels and four saved entries make six, so "a2" is level 3 and "b2" level 6.
  // Dropping the broken entries instead of leaving gaps would move "b2" to level 4.
  ASSERT_EQ(levels.size(), 6u);
  EXPECT_THAT(levels[2], ElementsAre("locations/a2"));
  EXPECT_THAT(levels[5], ElementsAre("locations/b2"));
  // The two that do not read keep their level numbers and are drawn anew when played.
  EXPECT_THAT(levels[3], testing::IsEmpty());
  EXPECT_THAT(levels[4], testing::IsEmpty());
  EXPECT_EQ(generator->GetChunkByLevelNumber(4, false, -1).chunks.size(), 1u);
  EXPECT_THAT(Paths(*generator, 6), ElementsAre("locations/b2"));
}

TEST_F(GeneratorTest, ASavedPathThatNamesNoLocationIsReplacedAndTheReplacementSaved) {
  // The last two do exist as assets, but one is a model and the other a start chunk, so being
  // loadable is not enough.
  for (const char* broken : {"locations/gone", "models/house", "locations/start_a"}) {
    SCOPED_TRACE(broken);
    Store::DeleteAll();
    // The entry for level 4 is just as broken. It must stay as written, because only the level
    // asked for is repaired.
    const std::string saved =
        fmt::format(";{{\"paths\":[\"{0}\"]}};{{\"paths\":[\"{0}_2\"]}}", broken);
    Store::SetString("additional_pregenerated_paths", saved);
    const std::shared_ptr<Generator> generator = Fresh();
    // The case does not call FillPregeneratedChunks first: Initialize and the request have to
    // bring in the saved list by themselves.
    const Generator::LevelChunks level = generator->GetChunkByLevelNumber(3, false, -1);
    ASSERT_EQ(level.chunks.size(), 1u);
    ASSERT_TRUE(level.chunks[0].As<LocationChunk>());
    const std::string replacement = "locations/" + level.chunks[0]->object->name;
    EXPECT_THAT(replacement, StartsWith("locations/a"));
    EXPECT_EQ(Store::GetString("additional_pregenerated_paths"),
              fmt::format(";{{\"paths\":[\"{}\"]}};{{\"paths\":[\"{}_2\"]}}", replacement, broken));
    EXPECT_THAT(generator->PregeneratedPaths()[2], ElementsAre(replacement));
  }
}

TEST_F(GeneratorTest, StartAndEndChunksFrameEveryLevelOnce) {
  const std::shared_ptr<Generator> generator = Fresh("locations/with_edges");
  ComposeAhead(*generator, 0);
  for (const int number : {1, 2, 12}) {
    SCOPED_TRACE(number);
    const Generator::LevelChunks level = generator->GetChunkByLevelNumber(number, false, -1);
    EXPECT_TRUE(level.withStartChunk);
    EXPECT_TRUE(level.withEndChunk);
    const std::vector<std::string> keys = Keys(level);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys.front(), "start_a");
    EXPECT_EQ(keys.back(), "end_a");
    EXPECT_TRUE(level.chunks[1].As<LocationChunk>());
  }
  // The edges are added when a level is requested and stay out of the saved paths.
  EXPECT_THAT(Store::GetString("additional_pregenerated_paths"),
              testing::Not(HasSubstr("start_a")));
}

TEST_F(GeneratorTest, AWonLevelCallsForABonusLevelWhenTheyAreOn) {
  const std::shared_ptr<Generator> generator = Fresh("locations/with_edges");
  generator->LevelCompleted(1, ChunkType::Game);
  // The answer is static, so it is shared by both generators of this case; the bonus level
  // completed below clears it before the second one is tried.
  EXPECT_TRUE(Generator::IsNeedBonusLevel());
  const Generator::LevelChunks bonus = generator->GetChunkByLevelNumber(2, false, -1);
  EXPECT_THAT(Keys(bonus), ElementsAre("start_a", "bonus1", "end_a"));
  EXPECT_FALSE(bonus.isPregenerated);
  generator->LevelCompleted(2, ChunkType::Bonus);
  EXPECT_FALSE(Generator::IsNeedBonusLevel());

  const std::shared_ptr<Generator> shipped = Fresh();
  shipped->LevelCompleted(1, ChunkType::Game);
  EXPECT_FALSE(Generator::IsNeedBonusLevel());
}

TEST_F(GeneratorTest, ACurvedCountGrowsFromTheEndOfTheListToItsLastLevel) {
  ChunksCountInfo info{.minChunksCount = 1, .maxChunksCount = 5, .maxLevelNumber = 21};
  struct Case {
    int level;
    int count;
  };
  // Read as a straight line from level 11 to 21, level 16 is halfway and gives 1 + 0.5 * 4 = 3.
  // Level 20 gives 4.6, which is cut to 4, and levels past the end stay at 5.
  for (const Case& c : {Case{11, 1}, Case{16, 3}, Case{20, 4}, Case{21, 5}, Case{40, 5}}) {
    EXPECT_EQ(info.CountByLevelNumber(11, c.level, 1, 5), c.count) << "level " << c.level;
  }
  // The curve now starts and ends on the same level, so it has no length to divide by: level 11
  // takes the minimum and level 12 the maximum.
  info.maxLevelNumber = 11;
  EXPECT_EQ(info.CountByLevelNumber(11, 11, 1, 5), 1);
  EXPECT_EQ(info.CountByLevelNumber(11, 12, 1, 5), 5);
}

TEST_F(GeneratorTest, AuthoringMistakesAreNamed) {
  // Loaded without Fresh, which would initialize it before the sequence is spoiled.
  const std::shared_ptr<Generator> generator = Assets::Load<Generator>("locations/two_groups");
  generator->chunkGroupsSequence = {ChunkGroup::A, ChunkGroup::C};
  EXPECT_THROW(generator->Initialize(), AssetError);
  generator->chunkGroupsSequence.clear();
  EXPECT_THROW(generator->Initialize(), AssetError);
}

}  // namespace
}  // namespace toyshelf
