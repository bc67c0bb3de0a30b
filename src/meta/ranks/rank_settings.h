#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "shell/helpers/scriptable_object_singleton.h"

namespace toyshelf {

/// One rank of the table: how much of a full bar a finished location adds, and how it looks.
struct RankInfo {
  /// Fraction of a full bar, from 0 to 1.
  float addedProgress = 0.25f;
  Sprite rankSprite;
  /// Shift of the icon from its authored place, in canvas units.
  Vec2 rankUiOffset;
  Sprite rankShadow;
  /// Message code of the rank's name.
  std::string rankName;

  void Describe(Fields& fields);
};

/// The ordered table of ranks, the first at index 0. The file "ranks/RankSettings" holds it.
class RankSettings final : public ScriptableObjectSingleton<RankSettings> {
 public:
  static constexpr const char* RESOURCE_PATH = "ranks/RankSettings";

  void Describe(Fields& fields) override { fields("rankInfos", rankInfos); }

  /// The table, loaded once; null without its file.
  static std::shared_ptr<RankSettings> Instance();

  /// The row at `index`; an index at or past the end gives the last row, a negative one the first.
  const RankInfo& GetRankByIndex(int index) const;
  bool IsRankExisted(int index) const;
  int Count() const { return static_cast<int>(rankInfos.size()); }

  std::vector<RankInfo> rankInfos;
};

}  // namespace toyshelf
