#pragma once

#include <memory>
#include <vector>

#include "engine/assets/template.h"
#include "shell/helpers/scriptable_object_singleton.h"

namespace toyshelf {

class FillingObject;

/// The skins of the filling reward in the order they fill, the share each showing adds, and the
/// saved progress: the current skin's percentage, its index, and the skins taken. The file
/// "filling/FillingSettings" holds it.
class FillingSettings final : public ScriptableObjectSingleton<FillingSettings> {
 public:
  static constexpr const char* RESOURCE_PATH = "filling/FillingSettings";
  static constexpr const char* PERCENTS_COUNT_KEY = "percents_count";
  static constexpr const char* CURRENT_FILLING_OBJECT_INDEX_KEY = "current_filling_object_index";
  /// Indexes in `fillingObjects`, decimal, joined by ",".
  static constexpr const char* TAKEN_SKIN_INDEXES_KEY = "taken_skin_indexes";

  void Describe(Fields& fields) override;

  /// Loaded once; null without its file.
  static std::shared_ptr<FillingSettings> Instance();

  /// The skin now filling and its saved percentage; none while the feature is off.
  Template<FillingObject> GetObject(int& percents) const;
  void AddPercents(int count);
  /// The current skin was presented: the next one starts from 0, back to the first after the last.
  void SkinShowed();
  /// Adds the skin's index to the taken ones; nothing for a skin not in the list.
  void SkinTaken(const Template<FillingObject>& skin);
  /// The index last taken, or -1.
  int GetLastTakenSkinIndex() const;
  int PercentStep() const { return percentStep; }

  bool isFillingAvailable = false;
  std::vector<Template<FillingObject>> fillingObjects;

 private:
  int percentStep = 10;
};

}  // namespace toyshelf
