#pragma once

#include <string>

namespace toyshelf {

class SceneObject;

/// Builds the chunk that a model file describes on the dormant `root`: a `Chunk` with the file's
/// settings, and under it the model root "Model" with its `ObjectModel` and `Detail`, one piece a
/// line named "ORDER_SHAPE-WxD-COLOUR_SIDE" so that the build order, the packs of like pieces and
/// the sides follow from the names. `path` has no extension. Throws `AssetError` "file:line:
/// message" and leaves `root` as it was unless the whole file is good. Files ending ".model" are
/// templates through it.
void ImportModel(const std::string& path, SceneObject& root);

}  // namespace toyshelf
