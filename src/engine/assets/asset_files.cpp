/*
 * Finds files by resource path in a list of root folders, reads them and keeps parsed documents. A
 * path is checked first as text by StaysInside, then on disk by ResolvesInside. Document goes
 * through Read and Read through Find, so both checks hold for them too.
 */
#include "engine/assets/asset_files.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/app_local.h"

namespace toyshelf {
namespace {

namespace fs = std::filesystem;

AppLocal<std::vector<fs::path>> roots{AssetFiles::DefaultFolders()};
AppLocal<std::map<std::string, std::optional<Data>, std::less<>>> documents;

bool StaysInside(const fs::path& path) {
  // Parts are compared whole, so "a..b" passes and "a/../b" does not.
  return path.is_relative() && std::ranges::find(path, "..") == path.end() &&
         path.native().find('\0') == std::string::npos;
}

/// Whether `file`, once every link on the way is followed, still lies under `root`.
bool ResolvesInside(const fs::path& root, const fs::path& file) {
  std::error_code unreadable;
  const fs::path realRoot = fs::canonical(root, unreadable);
  const fs::path realFile = fs::canonical(file, unreadable);
  if (unreadable) return false;
  // Compares folder by folder: "/app/art" does not hold "/app/artwork/x.png", though its text is a
  // prefix. The root itself does not count as inside.
  const auto [rootEnd, fileAt] = std::ranges::mismatch(realRoot, realFile);
  return rootEnd == realRoot.end() && fileAt != realFile.end();
}

}  // namespace

fs::path AssetFiles::ProgramFolder() {
  std::error_code unknown;
  return fs::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::vector<fs::path> AssetFiles::DefaultFolders() {
  return {ProgramFolder() / "assets", ProgramFolder() / "derived"};
}

void AssetFiles::SetFolders(std::vector<fs::path> folders) { roots = std::move(folders); }

std::optional<fs::path> AssetFiles::Find(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  for (const fs::path& root : *roots) {
    std::error_code unreadable;
    // A file that fails either test in one root is still looked for in the next.
    if (fs::is_regular_file(root / path, unreadable) && ResolvesInside(root, root / path)) {
      return root / path;
    }
  }
  return std::nullopt;
}

std::optional<std::string> AssetFiles::Read(std::string_view path) {
  // Opens at the end, so that tellg gives the size. A path that is not found fails to open and
  // returns nothing.
  std::ifstream file(Find(path).value_or(""), std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  // Read at once into a string of its size: a long sound is megabytes.
  const std::streamoff size = file.tellg();
  if (size < 0) return std::nullopt;
  std::string content(static_cast<size_t>(size), '\0');
  file.seekg(0);
  if (!file.read(content.data(), size)) return std::nullopt;
  return content;
}

std::vector<std::string> AssetFiles::List(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and lists a file once even if several roots have it.
  std::set<std::string> paths;
  for (const fs::path& root : *roots) {
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      const fs::path& file = entry.path();
      // `extension` needs its dot, as in ".png".
      if (file.extension() != extension || !ResolvesInside(root, file)) continue;
      // "art/ui/panel.png" beneath a root becomes "art/ui/panel".
      paths.insert(file.lexically_relative(root).replace_extension().generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

const Data* AssetFiles::Document(std::string_view path) {
  auto found = documents->find(path);
  if (found == documents->end()) {
    const std::string file = std::string(path) + ".yaml";
    std::optional<Data> document;
    if (const auto text = Read(file)) document = Data::FromYaml(*text, file);
    // A missing file is kept as an empty entry, so it is not looked for again. Adding to the map
    // moves no other entry, so pointers returned earlier stay good.
    found = documents->emplace(path, std::move(document)).first;
  }
  return found->second ? &*found->second : nullptr;
}

}  // namespace toyshelf
