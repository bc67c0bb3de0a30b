#include <charconv>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "author/gltf_reader.h"
#include "author/pieces.h"
#include "author/verbs.h"
#include "bricks/model_file.h"
#include "bricks/palette.h"
#include "engine/render/mesh.h"
#include "level/authoring/model_layout.h"
#include "level/authoring/piece_settings.h"

// A glTF model becomes a model file: each child a piece, its bounds snapped to the grid, its shape
// the catalogue's that its name gives (else a brick or a plate by its height) and its colour the
// palette's nearest. Names follow the authoring rules: what follows a "." is dropped, a leading
// number gives the build order, and a last word that is a side says where the piece goes on from.

namespace toyshelf::author {
namespace {

/// Shapes that look the same turned a quarter, so that a long one is always written the same way.
constexpr std::string_view kSquareShapes[] = {"brick", "plate", "tile"};

std::vector<std::string> Words(const std::string& name) {
  std::vector<std::string> words;
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('_', start), name.size());
    words.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::optional<int> Number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string NearestColour(Color colour) {
  std::string nearest;
  float best = 1e30f;
  for (const auto& [name, candidate] : PiecePalette::Get()->colors) {
    const Vec4 difference = Vec4(candidate.r, candidate.g, candidate.b, candidate.a * 2) -
                            Vec4(colour.r, colour.g, colour.b, colour.a * 2);
    const float distance = glm::dot(difference, difference);
    if (distance < best) best = distance, nearest = name;
  }
  return nearest;
}

/// The longest name of the catalogue that the piece's name holds as whole words.
std::string ShapeFromName(const std::string& name, int plates) {
  std::string found;
  for (const std::string& shape : CatalogueShapes()) {
    if (("_" + name + "_").find("_" + shape + "_") != std::string::npos &&
        shape.size() > found.size()) {
      found = shape;
    }
  }
  return !found.empty() ? found : plates == 1 ? "plate" : "brick";
}

struct Snapped {
  std::string name;
  ModelPiece piece;
};

Snapped Snap(const GltfPart& part, const PieceSettings& settings) {
  Snapped snapped{part.name.substr(0, part.name.find('.'))};
  ModelPiece& piece = snapped.piece;
  const auto studs = [&](float units) { return int(std::lround(units / settings.studSize)); };
  const Vec3 size = part.bounds.Size();
  const int spanX = std::max(1, studs(size.x));
  const int spanZ = std::max(1, studs(size.z));
  // Studs on top add half a plate, which must not make a brick a plate taller.
  piece.height = std::max(1, int(std::floor(size.y / settings.plateHeight + 0.3f)));
  piece.x = studs(part.bounds.min.x);
  piece.y = int(std::lround(part.bounds.min.y / settings.plateHeight));
  piece.z = studs(part.bounds.min.z);
  piece.shape = ShapeFromName(snapped.name, piece.height);
  piece.width = spanX;
  piece.depth = spanZ;
  if (spanX > spanZ && std::ranges::find(kSquareShapes, piece.shape) != std::end(kSquareShapes)) {
    piece.width = spanZ;
    piece.depth = spanX;
    piece.turn = 90;
  }
  piece.colour = NearestColour(part.colour);
  const std::string last = Words(snapped.name).back();
  if (std::ranges::find(kModelSides, last) != std::end(kModelSides)) piece.side = last;
  return snapped;
}

/// By the number that leads each name; in the file's order when any name has none.
void Order(std::vector<Snapped>& pieces) {
  const auto lead = [](const Snapped& snapped) { return Number(Words(snapped.name).front()); };
  if (std::ranges::all_of(pieces,
                          [&](const Snapped& snapped) { return lead(snapped).has_value(); })) {
    std::ranges::stable_sort(pieces, {}, [&](const Snapped& snapped) { return *lead(snapped); });
  }
}

std::string Write(const std::vector<Snapped>& pieces, const std::string& source,
                  const PieceSettings& settings) {
  std::string text = fmt::format("# Imported from {}.\nisInstruction: true\n\n", source);
  text += "# shape  size  colour  x  y  z  turn  side\n";
  for (const Snapped& snapped : pieces) {
    const ModelPiece& piece = snapped.piece;
    const auto shape = settings.shapes.find(piece.shape);
    const bool isUsualHeight =
        shape != settings.shapes.end() && shape->second.plates == piece.height;
    const std::string size = isUsualHeight
                                 ? fmt::format("{}x{}", piece.width, piece.depth)
                                 : fmt::format("{}x{}x{}", piece.width, piece.depth, piece.height);
    text += fmt::format("{}  {}  {}  {} {} {}", piece.shape, size, piece.colour, piece.x, piece.y,
                        piece.z);
    if (piece.turn || !piece.side.empty()) text += fmt::format("  {}", piece.turn);
    if (!piece.side.empty()) text += "  " + piece.side;
    text += "\n";
  }
  return text;
}

/// Reads the new file back as the game would, so that nothing is written that cannot be played.
void Verify(const std::string& text, const std::string& fileName, const PieceSettings& settings) {
  const ModelFile model = ModelFile::Parse(text, fileName);
  const ModelLayout layout(model, settings, fileName);
  for (size_t i = 0; i < model.pieces.size(); ++i) {
    const ModelPiece& piece = model.pieces[i];
    Mesh::FromData(Data::FromYaml(fmt::format("{{shape: {}, size: [{}, {}, {}]}}", piece.shape,
                                              piece.width, piece.depth, layout.Heights()[i]),
                                  fmt::format("{}:{}", fileName, piece.line)));
  }
}

}  // namespace

Line Import(const std::filesystem::path& gltf, const std::filesystem::path& out) {
  const std::shared_ptr<PieceSettings> settings = PieceSettings::Shared();
  std::vector<Snapped> pieces;
  for (const GltfPart& part : ReadGltf(gltf)) pieces.push_back(Snap(part, *settings));
  glm::ivec3 least(INT32_MAX);
  for (const Snapped& snapped : pieces) {
    least = glm::min(least, glm::ivec3(snapped.piece.x, snapped.piece.y, snapped.piece.z));
  }
  for (Snapped& snapped : pieces) {
    snapped.piece.x -= least.x;
    snapped.piece.y -= least.y;
    snapped.piece.z -= least.z;
  }
  Order(pieces);
  const std::string text = Write(pieces, gltf.filename().string(), *settings);
  try {
    Verify(text, out.string(), *settings);
  } catch (const AssetError& error) {
    throw std::runtime_error(std::string(error.what()) + " (nothing was written)");
  }
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
  std::ofstream file(out, std::ios::binary);
  if (!(file << text) || !file.flush()) throw std::runtime_error("cannot write " + out.string());
  return {{"model", out.string()}, {"pieces", pieces.size()}};
}

}  // namespace toyshelf::author
