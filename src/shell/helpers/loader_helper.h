#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/template.h"

namespace toyshelf {

/// A cache of templates by resource path that holds at most `maxPrefabsCount` of them. Past that,
/// the one cached first is let go and unused assets are released.
template <class T>
class LoaderHelper {
 public:
  explicit LoaderHelper(int maxPrefabsCount) : maxPrefabsCount(maxPrefabsCount) {}

  /// The template at `path`; absent when there is none, which is cached as well.
  Template<T> GetPrefab(std::string_view path) {
    for (const auto& [cachedPath, prefab] : loadedPrefabs) {
      if (cachedPath == path) return prefab;
    }
    const Template<T> prefab = Template<T>::Load(path);
    loadedPrefabs.emplace_back(std::string(path), prefab);
    if (static_cast<int>(loadedPrefabs.size()) > maxPrefabsCount) {
      loadedPrefabs.erase(loadedPrefabs.begin());
      Assets::ReleaseUnused();
    }
    return prefab;
  }

  void ClearLoadedPrefabs() {
    loadedPrefabs.clear();
    Assets::ReleaseUnused();
  }

  /// The cached paths, the oldest first.
  std::vector<std::string> CachedPaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : loadedPrefabs) paths.push_back(entry.first);
    return paths;
  }

 private:
  int maxPrefabsCount;
  /// In the order they were loaded. The cache is small, so a list serves as well as a map.
  std::vector<std::pair<std::string, Template<T>>> loadedPrefabs;
};

}  // namespace toyshelf
