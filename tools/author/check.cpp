/*
 * Walks the YAML and model files of the assets, loads each template and model, and hands its root
 * to the text and model rules, which report into one `Findings`. A file that does not load becomes
 * a finding and the walk goes on, so one run covers the rest too. A loaded root with a
 * `LocationChunk` is counted once: as a big level, a figure or a plain location. The two sets that
 * decide this are built on first use and kept until the process ends.
 */
#include "author/check.h"

#include <cctype>
#include <set>

#include "author/pieces.h"
#include "author/verbs.h"
#include "collection/minifigures/minifigure_controller.h"
#include "collection/minifigures/minifigures_list.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/template.h"
#include "engine/core/fault.h"
#include "engine/render/mesh.h"
#include "level/generation/generator.h"
#include "level/location/location_chunk.h"
#include "meta/biglevels/records/big_levels_list.h"

namespace toyshelf::author {
namespace {

/// Settings and records are YAML too; a template names an object, builds on one, or carries
/// components, whose keys begin with a capital.
bool IsTemplate(const Data& document) {
  if (!document.IsMap()) return false;
  for (const Data& entry : document.Entries()) {
    if (entry.key == "name" || entry.key == "use" || entry.key == "children") return true;
    // The cast matters for keys that begin with a non-ASCII byte: `std::isupper` is undefined for
    // the negative value that a plain `char` may give.
    if (!entry.key.empty() && std::isupper(static_cast<unsigned char>(entry.key[0]))) return true;
  }
  return false;
}

constexpr std::string_view kEditorFolder = "Assets/Resources/";

// A big level is a location that the list of big levels names.
bool IsBigLevel(const std::string& path) {
  static const std::set<std::string> paths = [] {
    std::set<std::string> named;
    if (const auto list = BigLevelsList::Instance()) {
      for (const BigLevelSettings& settings : list->BigLevelsSettings()) {
        std::string path = settings.bigLevelPath;
        // The list names its templates as the editor does, under "Assets/Resources/".
        if (path.starts_with(kEditorFolder)) path.erase(0, kEditorFolder.size());
        named.insert(Generator::RemovePrePathFromPath(path));
      }
    }
    return named;
  }();
  return paths.contains(path);
}

// A figure is a location that a series of the figures' room names.
bool IsFigure(const std::string& path) {
  static const std::set<std::string> paths = [] {
    std::set<std::string> named;
    const auto room = Template<MinifigureController>::Load("minifigures/minifigure_room");
    // The empty set is kept as well, so without the room no location counts as a figure for the
    // whole run.
    if (!room) return named;
    for (const std::shared_ptr<MinifiguresList>& list : room->MinifiguresLists()) {
      if (!list) continue;
      for (const MinifigureSettings& settings : list->Settings()) {
        named.insert(settings.ResourcePath());
      }
    }
    return named;
  }();
  return paths.contains(path);
}

void CheckTemplate(const std::string& path, const std::string& file, const Data* document,
                   Findings& findings, Census& census) {
  try {
    const auto loaded = Assets::Load<TemplateFile>(path);
    if (!loaded) return findings.Add(file, 0, "is not a template");
    SceneObject& root = loaded->Root();
    CheckTexts(root, file, document, findings);
    CheckModels(root, file, document, findings);
    if (root.Get<LocationChunk>()) {
      // The choice yields the counter itself, not a copy, so `++` works on the census. A path in
      // both sets counts as a big level only.
      ++(IsBigLevel(path) ? census.bigLevels : IsFigure(path) ? census.figures : census.locations);
    }
  } catch (const AssetError& error) {
    findings.Add(error.what());
  }
  // Reached after a caught `AssetError` too, so what was gathered before the failure is still
  // reported under this file.
  for (const std::string& fault : Faults::Take()) findings.Add(file, 0, fault);
}

}  // namespace

Census CheckAssets(Findings& findings) {
  Census census;
  for (const std::string& path : AssetFiles::List("", ".yaml")) {
    const std::string file = path + ".yaml";
    const Data* document = nullptr;
    try {
      document = AssetFiles::Document(path);
    } catch (const AssetError& error) {
      findings.Add(error.what());
      continue;
    }
    // Settings and records are passed over here, but one that does not parse has already become a
    // finding above.
    if (document && IsTemplate(*document)) CheckTemplate(path, file, document, findings, census);
  }
  for (const std::string& path : AssetFiles::List("", ".model")) {
    // With no YAML tree, `LineOf` answers 0 for a model file.
    CheckTemplate(path, path + ".model", nullptr, findings, census);
  }
  CheckSounds(findings);
  census.shapes = int(CatalogueShapes().size());
  return census;
}

// Searches depth first, a node before its items, so the topmost match in the file wins. 0 doubles
// as "not here", which lets the loop go on to the next item.
int LineOf(const Data* document, const std::string& key, const std::string& text) {
  if (!document) return 0;
  if (document->key == key && document->IsScalar() && document->text == text) return document->line;
  for (const Data& item : document->items) {
    if (const int line = LineOf(&item, key, text)) return line;
  }
  return 0;
}

}  // namespace toyshelf::author

namespace toyshelf::author {

Line Check() {
  Findings findings;
  const Census census = CheckAssets(findings);
  return {{"errors", findings.Count()},
          {"locations", census.locations},
          {"big_levels", census.bigLevels},
          {"figures", census.figures},
          {"shapes", census.shapes}};
}

}  // namespace toyshelf::author
