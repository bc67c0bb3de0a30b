#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"

namespace toyshelf {

/// The files under the app's asset folders, by resource path. No path reaches outside them.
struct AssetFiles {
  /// The folder of the running program, which has `assets` and `derived` in it.
  static std::filesystem::path ProgramFolder();
  static std::vector<std::filesystem::path> DefaultFolders();
  /// A file in an earlier folder hides one of the same path in a later folder.
  static void SetFolders(std::vector<std::filesystem::path> folders);

  /// `path` has its extension here: "art/ui/panel.png".
  static std::optional<std::filesystem::path> Find(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  /// The resource paths, without the extension and sorted, of such files anywhere under `folder`.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// The document `path`.yaml, parsed once and kept; null when there is no such file.
  static const Data* Document(std::string_view path);
};

}  // namespace toyshelf
