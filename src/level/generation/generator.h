#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "level/generation/chunk_paths.h"

namespace toyshelf {

/// Which templates each level is built of, by level number. The first levels come from the
/// authored list; the later ones are drawn ahead of time from the group that the repeating
/// sequence gives, avoiding the templates of recent levels, and appended to the list and saved,
/// so that a level number gets the same location after a restart. Paths are asset paths as
/// authored ("assets/locations/farm.yaml"); without the folder and the extension they are the
/// resource paths that templates load by. Read from level/generator.yaml.
class Generator final : public Asset {
 public:
  static constexpr const char* CHUNCKS_PREPATH = "assets/";
  static constexpr const char* CHUNCKS_EXTENSION = ".yaml";
  static constexpr const char* CHUNK_KEY = "chunk_key_";
  static constexpr const char* LAST_SAVED_LEVEL_KEY = "last_saved_level";
  static constexpr const char* IS_NEED_BONUSE_LEVEL_KEY = "is_need_bonus_level";
  static constexpr const char* EXCLUDED_LEVEL_PATHS = "excluded_level_paths";
  static constexpr const char* SAVED_ADDITIONAL_PREGENERATED_PATH_KEY =
      "additional_pregenerated_paths";

  /// What a level is built of: the templates, the start one first and the end one last when the
  /// flags say so.
  struct LevelChunks {
    std::vector<Template<BaseChunk>> chunks;
    bool withEndChunk = false;
    bool withStartChunk = false;
    bool isPregenerated = false;
  };
  struct LevelPaths {
    std::vector<std::string> paths;
    bool withEndChunk = false;
    bool withStartChunk = false;
    bool isPregenerated = false;
  };

  void Describe(Fields& fields) override;

  /// Forgets what it built, for a new level loop. Throws `AssetError` for groups that the
  /// sequence needs and the settings lack.
  void Initialize();
  LevelChunks GetChunkByLevelNumber(int levelNumber, bool isForceBonusLevel, int bonusLevelIndex);
  LevelPaths GetChunkPathsByLevelNumber(int levelNumber, bool isNeedBonusLevel,
                                        int bonusLevelIndex);
  /// Builds the level list once: the authored levels, then the composed ones that were saved.
  void FillPregeneratedChunks();
  /// `info`: levels split by ";", each a list of indexes into `allChunks` split by ",".
  const std::vector<PregeneratedChunksPaths>& GetPregeneratedChunkPaths(const std::string& info,
                                                                        bool isNeedRemovePrePath,
                                                                        bool isForce);
  /// Composes the levels after `startLevelNumber` up to, not including, `startLevelNumber` +
  /// `count`, appends them to the list and saves them.
  void GenerateRandomLevelsForPregenerated(int startLevelNumber, int count);

  // The templates of recent levels, which are not drawn while others remain.
  void ExcludePaths(const std::vector<std::string>& chunkPaths, int levelNumber);
  /// Keeps the entries of the levels from `levelNumber` back over the exclusion window.
  void CheckExcludedPaths(int levelNumber);
  std::vector<std::pair<std::string, int>> GetExcludedPaths() const;
  void SetExcludedPaths(const std::vector<std::pair<std::string, int>>& paths);

  // What the last composed level drew, for a restart in the middle of composing.
  std::vector<std::string> GetSavedChunks(int currentLevelNumber) const;
  void SaveLevels(const std::vector<std::string>& chunks, int levelNumber);
  void ClearSavedChunks();

  /// After a won level, with the new last completed level.
  void LevelCompleted(int levelNumber, ChunkType chunkType);
  /// Developer window: uses the level list of that developer string from now on.
  void ChangeGenerator(int index);
  /// Overrides the authored range of a composed level's template count.
  void ChangeMinMaxChunksCount(int minChunks, int maxChunks);

  /// Without the folder and the extension.
  static std::string RemovePrePathFromPath(std::string path);
  static void RemovePrePathFromPaths(std::vector<std::string>& paths);

  // Authoring tools.
  /// The groups of these templates with their resource paths.
  static std::vector<ChunkPathsByGroup> SortPathByGroup(
      const std::vector<Template<BaseChunk>>& chunks);
  /// The authored level list as a developer string.
  void LogPregeneratedLevelsString() const;
  void LogPregeneratedBonusLevels() const;

  /// -1, which means every level could be a bonus one, except in developer mode.
  int LevelsCountForBonus() const;
  int BonusLevelsPregeneratedCount() const {
    return static_cast<int>(pregeneratedBonusChunksPaths.size());
  }
  int PregeneratedLevelsCount() const { return static_cast<int>(pregeneratedChunksPaths.size()); }
  /// The level list in use, level 1 first.
  std::vector<std::vector<std::string>> PregeneratedPaths() const;
  /// The same, worked out on a copy when the list is not built yet, so that this generator
  /// builds it only when the game first asks.
  std::vector<std::vector<std::string>> ForeseenPaths() const;
  const std::vector<std::string>& AllChunks() const { return allChunks; }
  bool IsTestLevel() const { return isTestLevel; }
  void SetTestLevel(bool value) { isTestLevel = value; }
  static bool IsNeedBonusLevel();
  static void SetNeedBonusLevel(bool value);
  const std::vector<std::string>& CurrentPregeneratedBonusLevels() const {
    return currentPregeneratedBonusLevels;
  }
  /// The groups in use: the authored ones, each with its own copy of its paths.
  std::vector<ChunkPathsByGroup>& ChunkPathsByGroups();

  bool isTestLevel = false;
  std::vector<PregeneratedChunksPaths> pregeneratedChunksPaths;
  std::vector<std::string> pregeneratedBonusChunksPaths;
  std::vector<ChunkPathsByGroup> startChunks;
  std::vector<ChunkPathsByGroup> endChunks;
  std::vector<std::string> allChunks;
  std::vector<std::string> bonusChunkPaths;
  std::vector<ChunkPathsByGroup> chunkPathsByGroups;
  std::vector<ChunkGroup> chunkGroupsSequence;
  int levelsCountForGroup = 1;
  int levelsCountForNotRepeatChunks = 1;
  ChunksCountInfo chunksCountInfo;
  bool isBonusLevelAvailable = false;
  int levelsCountForBonus = 0;
  std::vector<std::string> testStringsForPregenerated;

 private:
  /// Loads the templates of the paths, replacing those that are no location.
  std::vector<Template<BaseChunk>> LoadReplacingBroken(std::vector<std::string>& paths,
                                                       bool withStartChunk, bool withEndChunk);
  std::vector<std::string> ComposePaths(int levelNumber, int count);
  void AddStartAndEndChunks(LevelPaths& level);
  void SaveExcludedPaths(const std::vector<std::pair<std::string, int>>& paths);

  bool isChunksCountOverridden = false;
  int minChunksCount = 0;
  int maxChunksCount = 0;
  std::optional<std::vector<PregeneratedChunksPaths>> currentPregeneratedChunks;
  std::optional<std::vector<ChunkPathsByGroup>> currentChunkPathsByGroups;
  std::vector<std::string> currentPregeneratedBonusLevels;
};

}  // namespace toyshelf
