/*
 * Turns authored templates and catalogue shapes into labelled pictures. A subject is put on the
 * stage of a Studio, shot from given angles, and the shots are composed into one sheet and saved.
 * Preview leaves one subject standing and moves the camera round it, while Sheet puts up one
 * subject at a time and clears the stage after each shot, because a shot frames whatever stands
 * there. Both throw on a path that does not load and return counts for the closing line.
 */
#include <cmath>

#include "author/pieces.h"
#include "author/studio.h"
#include "author/verbs.h"
#include "bricks/palette.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/template.h"
#include "engine/render/mesh_renderer.h"

// Pictures of what is authored, drawn by the game's own renderer.

namespace toyshelf::author {
namespace {

constexpr float kPitch = 28;

/// The colours the catalogue is shown in, one after another.
constexpr const char* kShowColours[] = {"red",   "orange", "yellow", "lime",    "green",
                                        "azure", "blue",   "purple", "magenta", "white"};

std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void Stand(Studio& studio, const std::string& path) {
  const Template<> original = Template<>::Load(path);
  if (!original) throw std::runtime_error("there is no model or location '" + path + "'");
  Instantiate(original, studio.Stage());
}

// The index only picks the colour and wraps round the list of ten, so index 12 is yellow like
// index 2. Panes get glass instead.
void StandShape(Studio& studio, const std::string& shape, size_t index) {
  const bool isGlass = shape == "pane";
  const char* colour = isGlass ? "glass_blue" : kShowColours[index % std::size(kShowColours)];
  const Ref<SceneObject> piece = SceneObject::Create(shape, studio.Stage());
  piece->Add<MeshRenderer>([&](MeshRenderer& renderer) {
    renderer.mesh = Mesh::FromData(Data::FromYaml("{shape: " + shape + "}", "catalogue"));
    renderer.materials = {PieceMaterial(colour)};
  });
  // A piece that hangs below its origin, as a window's pane may, still stands on the desk.
  const Bounds bounds = DrawnBounds(*studio.Stage());
  // The bounds cover the whole stage, so it must hold nothing but this piece, still at its origin.
  // A lowest point of -0.5 lifts the piece by 0.5.
  piece->SetLocalPosition({0, -bounds.min.y, 0});
}

std::vector<std::string> Models() {
  std::vector<std::string> models;
  for (const std::string& path : AssetFiles::List("models", ".model")) models.push_back(path);
  return models;
}

/// The locations and big levels: the files of their folders whose root carries a location, and
/// not their animation clips.
std::vector<std::string> Locations() {
  std::vector<std::string> locations;
  for (const char* folder : {"locations", "biglevels"}) {
    for (const std::string& path : AssetFiles::List(folder, ".yaml")) {
      const Data* document = AssetFiles::Document(path);
      // A file that gives no document, or whose root is not a map, has no keys to look through and
      // is passed over.
      if (!document || !document->IsMap()) continue;
      for (const Data& entry : document->Entries()) {
        if (entry.key == "LocationChunk") locations.push_back(path);
      }
    }
  }
  return locations;
}

}  // namespace

Line Preview(const std::string& path, const std::filesystem::path& out) {
  Studio studio;
  Stand(studio, path);
  std::vector<Picture> views;
  // The views are quarter turns apart, so two columns give a square of two by two.
  for (const int yaw : {30, 120, 210, 300}) {
    views.push_back(
        studio.Shoot(float(yaw), kPitch, LastName(path) + "  " + std::to_string(yaw) + "°"));
  }
  Save(Compose(views, 2), out);
  return {{"picture", out.string()}, {"views", views.size()}};
}

Line Sheet(const std::filesystem::path& out) {
  Studio studio;
  std::vector<Picture> tiles;
  const std::vector<std::string> shapes = CatalogueShapes();
  for (size_t i = 0; i < shapes.size(); ++i) {
    StandShape(studio, shapes[i], i);
    tiles.push_back(studio.Shoot(35, kPitch + 4, shapes[i]));
    studio.Clear();
  }
  const std::vector<std::string> models = Models();
  for (const std::string& path : models) {
    Stand(studio, path);
    tiles.push_back(studio.Shoot(30, kPitch, path.substr(std::string("models/").size())));
    studio.Clear();
  }
  const std::vector<std::string> locations = Locations();
  for (const std::string& path : locations) {
    Stand(studio, path);
    tiles.push_back(studio.Shoot(20, 40, LastName(path)));
    studio.Clear();
  }
  // The factor makes the sheet wider than tall: 50 tiles give sqrt(65), about 8.06, so 9 columns
  // and 6 rows. With no tiles this is 0, but Compose throws before it divides by it.
  const int columns = int(std::ceil(std::sqrt(double(tiles.size()) * 1.3)));
  Save(Compose(tiles, columns), out);
  return {{"picture", out.string()},
          {"shapes", shapes.size()},
          {"models", models.size()},
          {"locations", locations.size()}};
}

}  // namespace toyshelf::author
