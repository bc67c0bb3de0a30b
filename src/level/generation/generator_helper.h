#pragma once

#include "engine/core/app_local.h"
#include "level/location/location_chunk.h"
#include "shell/helpers/loader_helper.h"

namespace toyshelf {

/// What the level builders share about location templates.
struct GeneratorHelper {
  /// Of the cache of location templates below.
  static constexpr int kMaxLoadedLevels = 20;

  /// Whether the generator takes the chunk as a location.
  static bool IsChunkForGenerator(const Ref<BaseChunk>& chunk) {
    return static_cast<bool>(dynamic_cast<LocationChunk*>(chunk.Get()));
  }
  /// The location templates that the shelves load by resource path, kept for the whole run.
  static LoaderHelper<LocationChunk>& LoaderHelperForLevels() { return *loaderHelperForLevels; }

 private:
  static inline AppLocal<LoaderHelper<LocationChunk>> loaderHelperForLevels{
      LoaderHelper<LocationChunk>(kMaxLoadedLevels)};
};

}  // namespace toyshelf
