/*
 * Decides which chunk templates make up a numbered level, and loads them. A level is a bonus
 * chunk, an entry of the level list, or a random draw from the group due at that number which
 * avoids recently used paths. `GetChunkByLevelNumber` runs the whole chain: choose, add edge
 * chunks, load with replacements, then mark the paths as used. Composed levels, the exclusions and
 * the last draw are kept in the store as text, and short paths are the form in which they are
 * compared. `Initialize` comes first, as it checks the values that drawing divides by.
 */
#include "level/generation/generator.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/device.h"
#include "engine/host/store.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "services/ab_test_controller.h"
#include "services/velnor_controller.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {
namespace {

// Empty pieces are kept: "a;;b" gives three, and an empty text gives one empty piece, so callers
// must skip those themselves.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t end = text.find(separator); end != std::string::npos;
       end = text.find(separator, start)) {
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again and the loop ends.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// `items` must not be empty; callers check first.
template <class T>
const T& RandomOf(const std::vector<T>& items) {
  return items[static_cast<size_t>(Random::Shared().Index(items.size()))];
}

// The pointer leads into `groups` and lasts only while that vector is unchanged. When a group is
// listed twice, the first entry wins.
const ChunkPathsByGroup* FindGroup(const std::vector<ChunkPathsByGroup>& groups, ChunkGroup group) {
  const auto found = std::ranges::find(groups, group, &ChunkPathsByGroup::chunkGroup);
  return found == groups.end() ? nullptr : &*found;
}

/// The template at a resource path, when it is one of a `T`; a broken file counts as none.
template <class T>
Template<T> LoadTemplate(const std::string& path) {
  try {
    return Template<T>::Load(path);
  } catch (const AssetError& error) {
    LogError("The level's template {} is broken: {}", path, error.what());
    return {};
  }
}

/// Levels composed ahead at once at most; and the most that a saved run can pass over, as many as
/// the game has levels.
constexpr int kMostComposedAtOnce = 200;
constexpr int kMostSkipped = 1'000'000;

}  // namespace

void Generator::Describe(Fields& fields) {
  fields("isTestLevel", isTestLevel)("pregeneratedChunksPaths", pregeneratedChunksPaths);
  fields("pregeneratedBonusChunksPaths", pregeneratedBonusChunksPaths);
  fields("startChunks", startChunks)("endChunks", endChunks)("allChunks", allChunks);
  fields("bonusChunkPaths", bonusChunkPaths)("chunkPathsByGroups", chunkPathsByGroups);
  fields("chunkGroupsSequence", chunkGroupsSequence)("levelsCountForGroup", levelsCountForGroup);
  fields("levelsCountForNotRepeatChunks", levelsCountForNotRepeatChunks);
  fields("chunksCountInfo", chunksCountInfo)("isBonusLevelAvailable", isBonusLevelAvailable);
  fields("levelsCountForBonus", levelsCountForBonus);
  fields("testStringsForPregenerated", testStringsForPregenerated);
}

// Checks the settings before any state is reset. The sequence's length and `levelsCountForGroup`
// multiply into the period that `ComposePaths` takes a remainder by, so neither may be zero.
void Generator::Initialize() {
  if (chunkGroupsSequence.empty()) throw AssetError("the generator has no `chunkGroupsSequence`");
  if (levelsCountForGroup <= 0)
    throw AssetError("the generator's `levelsCountForGroup` must be > 0");
  for (const ChunkGroup group : chunkGroupsSequence) {
    if (!FindGroup(chunkPathsByGroups, group)) {
      throw AssetError(
          fmt::format("the generator's sequence names group {} without paths", EnumName(group)));
    }
  }
  isChunksCountOverridden = false;
  // With the cached lists dropped, the next request builds them anew from the settings and the
  // store.
  currentPregeneratedChunks.reset();
  currentChunkPathsByGroups.reset();
  currentPregeneratedBonusLevels = pregeneratedBonusChunksPaths;
}

// May be 0, so callers test for it before dividing.
int Generator::LevelsCountForBonus() const {
  return Device::IsDeveloperMode() ? levelsCountForBonus
                                   : VelnorController::LevelsBetweenBonusLevel;
}

bool Generator::IsNeedBonusLevel() { return Store::GetInt(IS_NEED_BONUSE_LEVEL_KEY) == 1; }

void Generator::SetNeedBonusLevel(bool value) {
  Store::SetInt(IS_NEED_BONUSE_LEVEL_KEY, value ? 1 : 0);
}

std::vector<std::vector<std::string>> Generator::PregeneratedPaths() const {
  std::vector<std::vector<std::string>> paths;
  if (currentPregeneratedChunks) {
    for (const PregeneratedChunksPaths& level : *currentPregeneratedChunks) {
      paths.push_back(level.paths);
    }
  }
  return paths;
}

// When the list is not built yet, a copy builds it, so that looking ahead leaves this generator
// without a cached list and a later fill still reads the settings of its own time.
std::vector<std::vector<std::string>> Generator::ForeseenPaths() const {
  if (currentPregeneratedChunks) return PregeneratedPaths();
  Generator copy = *this;
  copy.FillPregeneratedChunks();
  return copy.PregeneratedPaths();
}

// Copied on first use, so a caller that edits the result changes the working lists and not the
// asset's `chunkPathsByGroups`.
std::vector<ChunkPathsByGroup>& Generator::ChunkPathsByGroups() {
  if (!currentChunkPathsByGroups) currentChunkPathsByGroups = chunkPathsByGroups;
  return *currentChunkPathsByGroups;
}

// The short form is what levels, exclusions and saved draws hold. A path that is already short
// passes through unchanged, so stripping twice does no harm.
std::string Generator::RemovePrePathFromPath(std::string path) {
  ReplaceAll(path, CHUNCKS_PREPATH, "");
  ReplaceAll(path, CHUNCKS_EXTENSION, "");
  return path;
}

void Generator::RemovePrePathFromPaths(std::vector<std::string>& paths) {
  for (std::string& path : paths) path = RemovePrePathFromPath(path);
}

void Generator::FillPregeneratedChunks() {
  GetPregeneratedChunkPaths(AbTestController::PregeneratedLevelPaths(), true, false);
}

// Builds the level list once and then returns the cached one unless `isForce` is set. A level's
// number is its place plus one, so the order counts: first the levels of `info` or the authored
// ones, then those composed earlier and saved. The reference shows later changes to the list.
const std::vector<PregeneratedChunksPaths>& Generator::GetPregeneratedChunkPaths(
    const std::string& info, bool isNeedRemovePrePath, bool isForce) {
  if (currentPregeneratedChunks && !isForce) return *currentPregeneratedChunks;

  std::vector<PregeneratedChunksPaths> levels;
  if (!info.empty()) {
    for (const std::string& levelText : Split(info, ';')) {
      PregeneratedChunksPaths level;
      for (const std::string& indexText : Split(levelText, ',')) {
        const std::optional<int> index = Extensions::TryToInt(indexText);
        // An index that does not read or lies outside `allChunks` is dropped, and a level left
        // with none is dropped whole, which moves the later ones up. With three chunks, "0,2;9;1"
        // gives two levels: chunks 0 and 2, then chunk 1.
        if (index && *index >= 0 && *index < static_cast<int>(allChunks.size())) {
          level.paths.push_back(allChunks[static_cast<size_t>(*index)]);
        }
      }
      if (!level.paths.empty()) levels.push_back(std::move(level));
    }
    // A forced text with no usable level gives no authored levels in its place, only the saved
    // ones that follow.
    if (levels.empty() && !isForce) levels = pregeneratedChunksPaths;
  } else {
    levels = pregeneratedChunksPaths;
  }
  if (isNeedRemovePrePath) {
    for (PregeneratedChunksPaths& level : levels) RemovePrePathFromPaths(level.paths);
  }
  for (const std::string& entry :
       Split(Store::GetString(SAVED_ADDITIONAL_PREGENERATED_PATH_KEY), ';')) {
    // Entries are saved with a leading ";", so the first piece is normally empty.
    if (entry.empty()) continue;
    // A level's entry reads as a run of none, and a run's as a level of no paths.
    if (const auto run = FromJson<SkippedLevels>(entry); run && run->skipped > 0) {
      levels.resize(levels.size() + static_cast<size_t>(std::min(run->skipped, kMostSkipped)));
    } else if (const auto level = FromJson<PregeneratedChunksPaths>(entry)) {
      levels.push_back(*level);
    } else {
      // Its place stays, empty, so that it is drawn anew and no later level changes its number.
      LogError("A saved level does not read and is drawn anew: {}", entry);
      levels.emplace_back();
    }
  }
  currentPregeneratedChunks = std::move(levels);
  return *currentPregeneratedChunks;
}

// The override holds for drawn levels until `Initialize` runs again; listed levels keep their own
// count.
void Generator::ChangeMinMaxChunksCount(int minChunks, int maxChunks) {
  isChunksCountOverridden = true;
  minChunksCount = minChunks;
  maxChunksCount = maxChunks;
}

// Tries the sources in order: a bonus chunk if one is needed, then a listed level that is not
// empty, then a draw. An empty place in the list, as left by a skipped run, therefore falls
// through to the draw.
Generator::LevelPaths Generator::GetChunkPathsByLevelNumber(int levelNumber, bool isNeedBonusLevel,
                                                            int bonusLevelIndex) {
  LevelPaths level;
  FillPregeneratedChunks();
  const std::vector<PregeneratedChunksPaths>& listed = *currentPregeneratedChunks;

  if (isNeedBonusLevel && !bonusChunkPaths.empty()) {
    std::string path;
    // An index outside the list, such as -1, leaves the path empty, and a random bonus chunk is
    // taken.
    if (bonusLevelIndex >= 0 &&
        bonusLevelIndex < static_cast<int>(currentPregeneratedBonusLevels.size())) {
      path = currentPregeneratedBonusLevels[static_cast<size_t>(bonusLevelIndex)];
      level.isPregenerated = true;
    }
    if (path.empty()) path = RandomOf(bonusChunkPaths);
    level.paths = {RemovePrePathFromPath(path)};
  } else if (levelNumber >= 1 && levelNumber <= static_cast<int>(listed.size()) &&
             !listed[static_cast<size_t>(levelNumber - 1)].paths.empty()) {
    level.paths = listed[static_cast<size_t>(levelNumber - 1)].paths;
    level.isPregenerated = true;
  } else {
    const int min = isChunksCountOverridden ? minChunksCount : chunksCountInfo.minChunksCount;
    const int max = isChunksCountOverridden ? maxChunksCount : chunksCountInfo.maxChunksCount;
    // The count's curve begins at the first number past the list: with 30 listed levels, at 31.
    const int count = chunksCountInfo.CountByLevelNumber(static_cast<int>(listed.size()) + 1,
                                                         levelNumber, min, max);
    // A draw is remembered, so asking for the same number again, as when a level is replayed,
    // gives the same chunks.
    level.paths = GetSavedChunks(levelNumber);
    if (level.paths.empty()) {
      level.paths = ComposePaths(levelNumber, count);
      // The old draw must go before the new one is saved. If 5 chunks were saved and the new level
      // has 3, the keys 3 and 4 would remain and be read back as part of it.
      ClearSavedChunks();
      SaveLevels(level.paths, levelNumber);
    }
  }
  // Added after the draw is saved, so the saved chunks never include the edges and a reread does
  // not add them twice.
  AddStartAndEndChunks(level);
  return level;
}

// Draws up to `count` different paths from the group whose turn it is, leaving out excluded ones
// while enough others remain.
std::vector<std::string> Generator::ComposePaths(int levelNumber, int count) {
  const int period = levelsCountForGroup * static_cast<int>(chunkGroupsSequence.size());
  // Each group holds for `levelsCountForGroup` levels and the sequence then repeats. With 3 groups
  // of 5 levels, level 22 has place 21 % 15 = 6 and so the second group. The second remainder
  // keeps the place from going negative: level 0 gets 14, the last.
  const int place = ((levelNumber - 1) % period + period) % period;
  const ChunkGroup group = chunkGroupsSequence[static_cast<size_t>(place / levelsCountForGroup)];
  const ChunkPathsByGroup* paths = FindGroup(ChunkPathsByGroups(), group);
  if (!paths)
    throw AssetError(fmt::format("the generator has no paths of group {}", EnumName(group)));

  std::vector<std::string> candidates = paths->paths;
  // Exclusions are kept as short paths, so the candidates must be shortened before the two can
  // match.
  RemovePrePathFromPaths(candidates);
  std::vector<std::string> removed;
  for (const auto& [path, excludedLevel] : GetExcludedPaths()) {
    const auto found = std::ranges::find(candidates, path);
    if (found == candidates.end()) continue;
    candidates.erase(found);
    removed.push_back(path);
  }
  // Too few fresh paths bring back all the removed ones, not just the missing number. Of 6 paths
  // with 4 excluded, a count of 3 finds 2 left and draws from all 6.
  if (static_cast<int>(candidates.size()) < count) {
    candidates.insert(candidates.end(), removed.begin(), removed.end());
  }
  std::vector<std::string> result;
  for (int i = 0; i < count && !candidates.empty(); ++i) {
    const auto drawn = candidates.begin() + Random::Shared().Index(candidates.size());
    result.push_back(*drawn);
    // Erasing what was drawn keeps a path from coming twice; a group with fewer paths than `count`
    // gives a shorter level.
    candidates.erase(drawn);
  }
  return result;
}

// Both edges follow the group of the level's own last chunk, so that chunk is loaded before
// anything is appended. If it does not load, or a group has no edge chunk, the level goes without,
// and the flags tell which edges were really added.
void Generator::AddStartAndEndChunks(LevelPaths& level) {
  level.withEndChunk = level.withStartChunk = false;
  if (level.paths.empty() || (endChunks.empty() && startChunks.empty())) return;
  const Template<BaseChunk> last = LoadTemplate<BaseChunk>(level.paths.back());
  if (!last) return;
  const ChunkGroup group = last->GetChunkGroup();
  const auto pick = [&](const std::vector<ChunkPathsByGroup>& chunks, const char* what) {
    const ChunkPathsByGroup* entry = FindGroup(chunks, group);
    if (!entry || entry->paths.empty()) {
      LogError("The generator has no {} chunk of group {}", what, EnumName(group));
      return std::string();
    }
    return RemovePrePathFromPath(RandomOf(entry->paths));
  };
  if (!endChunks.empty()) {
    if (std::string path = pick(endChunks, "end"); !path.empty()) {
      level.paths.push_back(std::move(path));
      level.withEndChunk = true;
    }
  }
  if (!startChunks.empty()) {
    if (std::string path = pick(startChunks, "start"); !path.empty()) {
      level.paths.insert(level.paths.begin(), std::move(path));
      level.withStartChunk = true;
    }
  }
}

// A caller's `bonusLevelIndex` wins unless it is -1; then the index comes from the level number
// when a bonus level is due.
Generator::LevelChunks Generator::GetChunkByLevelNumber(int levelNumber, bool isForceBonusLevel,
                                                        int bonusLevelIndex) {
  int bonusIndex = 0;
  if (IsNeedBonusLevel()) {
    const int every = LevelsCountForBonus();
    // With a bonus every 4 levels, level 12 gives 12 / 4 - 1 = 2, the third bonus. An interval of
    // 0 gives -1, which leads to a random one.
    bonusIndex = (every == 0 ? 0 : levelNumber / every) - 1;
  }
  LevelPaths level =
      GetChunkPathsByLevelNumber(levelNumber, isForceBonusLevel || IsNeedBonusLevel(),
                                 bonusLevelIndex != -1 ? bonusLevelIndex : bonusIndex);
  LevelChunks chunks{.withEndChunk = level.withEndChunk,
                     .withStartChunk = level.withStartChunk,
                     .isPregenerated = level.isPregenerated};
  chunks.chunks = LoadReplacingBroken(level.paths, level.withStartChunk, level.withEndChunk);
  Assets::ReleaseUnused();
  // Must follow loading, which may have changed `paths`: the templates really used are excluded,
  // not the broken ones.
  ExcludePaths(level.paths, levelNumber);
  return chunks;
}

// Loads each path and swaps those that fail for random ones, both in `paths` and in the saved and
// cached level lists, so the broken name does not return from them. On return `paths` holds just
// what was loaded, in step with the result.
std::vector<Template<BaseChunk>> Generator::LoadReplacingBroken(std::vector<std::string>& paths,
                                                                bool withStartChunk,
                                                                bool withEndChunk) {
  const auto load = [&](size_t i) -> Template<BaseChunk> {
    // Edges are told by position, which works because `paths` keeps its length until the rounds
    // are over.
    const bool isEdge = (withStartChunk && i == 0) || (withEndChunk && i + 1 == paths.size());
    // The level's own chunks must be locations; a start or an end chunk is any chunk.
    if (isEdge) return LoadTemplate<BaseChunk>(paths[i]);
    return LoadTemplate<LocationChunk>(paths[i]);
  };
  std::vector<Template<BaseChunk>> chunks(paths.size());
  // A replacement is drawn from the first group, which may itself be broken: a few more tries,
  // then what still fails is left out rather than looping for ever.
  const size_t tries = chunkPathsByGroups.empty() ? 0 : chunkPathsByGroups.front().paths.size() + 1;
  for (size_t round = 0;; ++round) {
    bool isAllLoaded = true;
    for (size_t i = 0; i < paths.size(); ++i) {
      // Only slots still empty are loaded, so a later round tries just the replacements.
      if (!chunks[i]) chunks[i] = load(i);
      if (chunks[i]) continue;
      isAllLoaded = false;
      // The last round loads but replaces nothing. With 4 paths in the first group there are 5
      // rounds that may replace, then one that only tries their results.
      if (round >= tries || chunkPathsByGroups.front().paths.empty()) continue;
      // A copy, because the loop below overwrites `paths[i]` while still comparing against the
      // failed name.
      const std::string failed = paths[i];
      const std::string replacement =
          RemovePrePathFromPath(RandomOf(chunkPathsByGroups.front().paths));
      LogError("The level's template {} is no location and gives way to {}", failed, replacement);
      std::string saved = Store::GetString(SAVED_ADDITIONAL_PREGENERATED_PATH_KEY);
      // Whole JSON strings only, so that "farm" does not change "farm_2".
      ReplaceAll(saved, '"' + failed + '"', '"' + replacement + '"');
      Store::SetString(SAVED_ADDITIONAL_PREGENERATED_PATH_KEY, saved);
      for (std::string& path : paths) {
        if (path == failed) path = replacement;
      }
      // The list in memory was built from the saved text earlier, so it needs the same change to
      // agree with it.
      if (currentPregeneratedChunks) {
        for (PregeneratedChunksPaths& level : *currentPregeneratedChunks) {
          std::ranges::replace(level.paths, failed, replacement);
        }
      }
    }
    if (isAllLoaded || round >= tries) break;
  }
  std::vector<Template<BaseChunk>> loaded;
  std::vector<std::string> kept;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!chunks[i]) continue;
    loaded.push_back(chunks[i]);
    kept.push_back(paths[i]);
  }
  paths = std::move(kept);
  return loaded;
}

// Appends levels after `startLevelNumber` and before `startLevelNumber + count`: a start of 10 and
// a count of 5 give 11 to 14. Appended levels are numbered by their place, so the list has to end
// at `startLevelNumber` for the numbers to agree.
void Generator::GenerateRandomLevelsForPregenerated(int startLevelNumber, int count) {
  FillPregeneratedChunks();
  // The first level composed comes right after the listed ones, which may not have been played
  // yet: their last few count as the levels it must not repeat.
  const int listed = static_cast<int>(currentPregeneratedChunks->size());
  // With 5 levels without repeats and a start of 30, levels 26 to 30 are marked. The bounds keep
  // the numbers within the list.
  for (int level = std::max(1, startLevelNumber - levelsCountForNotRepeatChunks + 1);
       level <= std::min(startLevelNumber, listed); ++level) {
    ExcludePaths((*currentPregeneratedChunks)[static_cast<size_t>(level - 1)].paths, level);
  }
  std::string saved = Store::GetString(SAVED_ADDITIONAL_PREGENERATED_PATH_KEY);
  int first = startLevelNumber + 1;
  const int end = startLevelNumber + count;
  // Far behind, as after a save of an absurd level, only the last levels are composed: those of
  // the shelves that can come into view. The rest stay empty and are drawn when played.
  if (end - first > kMostComposedAtOnce) {
    // If `first` is 11 and `end` is 1011, 1000 levels are due: 800 are skipped, and 811 to 1010
    // are composed.
    const int skipped = end - first - kMostComposedAtOnce;
    currentPregeneratedChunks->resize(currentPregeneratedChunks->size() +
                                      static_cast<size_t>(skipped));
    // The run is one short entry in the text, but it reads back as that many empty levels, so the
    // numbers after it stay the same.
    saved += ";" + ToJson(SkippedLevels{skipped});
    first += skipped;
  }
  for (int level = first; level < end; ++level) {
    LevelPaths paths = GetChunkPathsByLevelNumber(level, false, -1);
    // The start and end chunks are added whenever a level is read back, so a composed level is
    // kept without them, like an authored one.
    if (paths.withStartChunk) paths.paths.erase(paths.paths.begin());
    if (paths.withEndChunk) paths.paths.pop_back();
    // Marked before the next level is drawn, so that neighbours in the same batch avoid each
    // other's chunks.
    ExcludePaths(paths.paths, level);
    PregeneratedChunksPaths composed{paths.paths};
    currentPregeneratedChunks->push_back(composed);
    saved += ";" + ToJson(composed);
    // Lets go of paths that are old enough by this level; otherwise a long batch would exclude
    // whole groups.
    CheckExcludedPaths(level);
  }
  // Written once for the whole batch; until then the levels composed here exist only in the cached
  // list.
  Store::SetString(SAVED_ADDITIONAL_PREGENERATED_PATH_KEY, saved);
}

// Reads "path,level;" entries. The empty piece after the last ";" fails the two-field test, and so
// would a path with a comma in it.
std::vector<std::pair<std::string, int>> Generator::GetExcludedPaths() const {
  std::vector<std::pair<std::string, int>> paths;
  for (const std::string& entry : Split(Store::GetString(EXCLUDED_LEVEL_PATHS), ';')) {
    const std::vector<std::string> fields = Split(entry, ',');
    if (fields.size() != 2) continue;
    // An entry whose level does not read is dropped, not read as level 0.
    if (const std::optional<int> level = Extensions::TryToInt(fields[1])) {
      paths.emplace_back(fields[0], *level);
    }
  }
  return paths;
}

void Generator::SetExcludedPaths(const std::vector<std::pair<std::string, int>>& paths) {
  SaveExcludedPaths(paths);
}

void Generator::SaveExcludedPaths(const std::vector<std::pair<std::string, int>>& paths) {
  std::string text;
  for (const auto& [path, level] : paths) text += fmt::format("{},{};", path, level);
  Store::SetString(EXCLUDED_LEVEL_PATHS, text);
  LogInfo("Excluded paths: {}", text);
}

// A path already listed takes the new level number instead of a second entry, so its wait starts
// again from the latest use.
void Generator::ExcludePaths(const std::vector<std::string>& chunkPaths, int levelNumber) {
  std::vector<std::pair<std::string, int>> excluded = GetExcludedPaths();
  for (const std::string& path : chunkPaths) {
    const auto found = std::ranges::find(excluded, path, &std::pair<std::string, int>::first);
    if (found != excluded.end()) {
      found->second = levelNumber;
    } else {
      excluded.emplace_back(path, levelNumber);
    }
  }
  SaveExcludedPaths(excluded);
}

void Generator::CheckExcludedPaths(int levelNumber) {
  std::vector<std::pair<std::string, int>> excluded = GetExcludedPaths();
  // With 5 levels without repeats, a path used at level 10 is kept through 14 and dropped at 15.
  // An entry from a level above the given one is dropped too, so going back to lower levels does
  // not leave paths blocked.
  std::erase_if(excluded, [&](const auto& entry) {
    return levelNumber < entry.second ||
           levelNumber >= entry.second + levelsCountForNotRepeatChunks;
  });
  SaveExcludedPaths(excluded);
}

// Gives the remembered draw, or nothing when it belongs to another level or names a chunk that
// `allChunks` no longer holds; the caller then draws anew. One unknown chunk discards the whole
// draw rather than shortening the level.
std::vector<std::string> Generator::GetSavedChunks(int currentLevelNumber) const {
  if (Store::GetInt(LAST_SAVED_LEVEL_KEY) != currentLevelNumber) return {};
  std::vector<std::string> paths;
  // The chunks' keys are numbered from 0 without gaps, and the first missing one ends the list.
  for (int i = 0; Store::HasKey(CHUNK_KEY + std::to_string(i)); ++i) {
    std::string path = Store::GetString(CHUNK_KEY + std::to_string(i));
    // Draws are saved as short paths while `allChunks` holds full ones, so the full path is
    // rebuilt for the search.
    const std::string authored = CHUNCKS_PREPATH + path + CHUNCKS_EXTENSION;
    if (std::ranges::find(allChunks, authored) == allChunks.end()) return {};
    paths.push_back(std::move(path));
  }
  return paths;
}

// Overwrites keys from 0 up but removes none beyond them, so `ClearSavedChunks` has to run first.
void Generator::SaveLevels(const std::vector<std::string>& chunks, int levelNumber) {
  for (size_t i = 0; i < chunks.size(); ++i) {
    Store::SetString(CHUNK_KEY + std::to_string(i), chunks[i]);
  }
  Store::SetInt(LAST_SAVED_LEVEL_KEY, levelNumber);
}

// Deletes upwards from 0 until a key is missing, which relies on the numbering having no gaps.
void Generator::ClearSavedChunks() {
  for (int i = 0; Store::HasKey(CHUNK_KEY + std::to_string(i)); ++i) {
    Store::DeleteKey(CHUNK_KEY + std::to_string(i));
  }
  Store::DeleteKey(LAST_SAVED_LEVEL_KEY);
}

void Generator::LevelCompleted(int levelNumber, ChunkType chunkType) {
  // Cleared first, so that completing a bonus level, or any type other than `Game`, ends the
  // request for one.
  SetNeedBonusLevel(false);
  if (chunkType == ChunkType::Game && isBonusLevelAvailable) {
    const int every = LevelsCountForBonus();
    // With an interval of 4, completing level 8 asks for a bonus and level 9 does not. An interval
    // of 0 is tested apart because a remainder by zero is undefined.
    SetNeedBonusLevel(every == 0 ? levelNumber == 0 : levelNumber % every == 0);
  }
  CheckExcludedPaths(levelNumber);
}

// An index past the end takes the last string, and a negative one is ignored. Only the string is
// handed over; the level list is not rebuilt here.
void Generator::ChangeGenerator(int index) {
  if (!Device::IsDeveloperMode() || index < 0 || testStringsForPregenerated.empty()) return;
  index = std::min(index, static_cast<int>(testStringsForPregenerated.size()) - 1);
  AbTestController::SetPregeneratedLevelPaths(
      testStringsForPregenerated[static_cast<size_t>(index)]);
}

// Groups come in the order in which they first appear, with short paths; absent templates are
// passed over.
std::vector<ChunkPathsByGroup> Generator::SortPathByGroup(
    const std::vector<Template<BaseChunk>>& chunks) {
  std::vector<ChunkPathsByGroup> groups;
  for (const Template<BaseChunk>& chunk : chunks) {
    if (!chunk) continue;
    auto group = std::ranges::find(groups, chunk->GetChunkGroup(), &ChunkPathsByGroup::chunkGroup);
    // Inserting may move the vector's storage, so the iterator is taken from the insertion.
    if (group == groups.end()) group = groups.insert(groups.end(), {chunk->GetChunkGroup(), {}});
    group->paths.push_back(RemovePrePathFromPath(chunk.Path()));
  }
  return groups;
}

// Writes the authored levels in the form that `GetPregeneratedChunkPaths` reads, such as "0,2;1".
// A path missing from `allChunks` shows as -1, which that reader drops.
void Generator::LogPregeneratedLevelsString() const {
  std::vector<std::string> levels;
  for (const PregeneratedChunksPaths& level : pregeneratedChunksPaths) {
    std::vector<int> indexes;
    for (const std::string& path : level.paths) {
      const auto found = std::ranges::find(allChunks, path);
      indexes.push_back(found == allChunks.end() ? -1 : int(found - allChunks.begin()));
    }
    levels.push_back(fmt::format("{}", fmt::join(indexes, ",")));
  }
  LogInfo("{}", fmt::join(levels, ";"));
}

// Each bonus level is a single chunk, so there is one index for each, into `bonusChunkPaths`
// rather than `allChunks`; -1 marks a path not found there.
void Generator::LogPregeneratedBonusLevels() const {
  std::vector<int> indexes;
  for (const std::string& path : pregeneratedBonusChunksPaths) {
    const auto found = std::ranges::find(bonusChunkPaths, path);
    indexes.push_back(found == bonusChunkPaths.end() ? -1 : int(found - bonusChunkPaths.begin()));
  }
  LogInfo("{}", fmt::join(indexes, ";"));
}

REGISTER_ASSET(Generator);

}  // namespace toyshelf
