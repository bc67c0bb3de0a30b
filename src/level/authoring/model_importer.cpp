/*
 * Builds the objects of a model in two passes. The first parses the text, lays the pieces out on
 * the grid and resolves settings, meshes and materials, so that what can throw does so before
 * anything stands under the root. The second makes one object per piece from those results, which
 * share the index of the piece in the file. The object names carry the side, which the parts read
 * back before the object model is fixed up, and the finished chunk is attached last.
 */
#include "level/authoring/model_importer.h"

#include <cmath>

#include <fmt/format.h>

#include "bricks/model_file.h"
#include "bricks/palette.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "level/authoring/model_layout.h"
#include "level/authoring/piece_settings.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"

namespace toyshelf {
namespace {

/// Chunk fields that come from the pieces, never from the settings lines.
constexpr std::string_view kDerivedFields[] = {"details", "objectModel", "parentObject",
                                               "groundMeshFilter"};

// Wraps text in a node that carries the piece's file and line, so an error raised while the node
// is read points at that line of the model file.
Data Scalar(std::string text, const ModelPiece& piece, const std::shared_ptr<std::string>& file,
            std::string key) {
  Data data{Data::Kind::Plain, std::move(text)};
  data.key = std::move(key);
  data.file = file;
  data.line = piece.line;
  return data;
}

// Copies the node given as where for the list and each item, so that every number keeps the key,
// file and line for error messages.
Data Numbers(std::initializer_list<float> numbers, const Data& where) {
  Data list = where;
  list.kind = Data::Kind::List;
  list.text.clear();
  for (const float number : numbers) {
    Data item = where;
    item.text = fmt::format("{}", number);
    list.items.push_back(std::move(item));
  }
  return list;
}

/// The catalogue's shape under the name the line gives, at its full size; with `cover`, without
/// the studs and the underside that its neighbours in the finished model hide.
std::shared_ptr<Mesh> PieceMesh(const ModelPiece& piece, int height,
                                const std::shared_ptr<std::string>& file,
                                const std::vector<glm::ivec2>& studs = {},
                                bool isUndersideHidden = false) {
  if (!Mesh::HasShape(piece.shape)) {
    Scalar("", piece, file, "shape").Fail("there is no piece shape '" + piece.shape + "'");
  }
  // Builds by hand the map that Mesh::FromData reads. The optional keys are added only when the
  // neighbours hide something, so the full mesh keeps the reader's defaults.
  Data data = Scalar("", piece, file, "shape");
  data.kind = Data::Kind::Map;
  data.Add("shape", Scalar(piece.shape, piece, file, "shape"));
  data.Add("size", Numbers({float(piece.width), float(piece.depth), float(height)},
                           Scalar("", piece, file, "size")));
  if (!studs.empty()) {
    const Data where = Scalar("", piece, file, "coveredStuds");
    Data list = where;
    list.kind = Data::Kind::List;
    for (const glm::ivec2& stud : studs) {
      list.items.push_back(Numbers({float(stud.x), float(stud.y)}, where));
    }
    data.Add("coveredStuds", std::move(list));
  }
  if (isUndersideHidden) data.Add("hollow", Scalar("false", piece, file, "hollow"));
  return Mesh::FromData(data);
}

/// The studs of a piece's own top, as [column, row] from its corner at -x, -z before its turn,
/// that stand on the grid cells `cells`.
std::vector<glm::ivec2> OwnStuds(const ModelPiece& piece, const GridBox& box,
                                 const std::vector<glm::ivec2>& cells) {
  std::vector<glm::ivec2> studs;
  const Quat turn = FromEuler({0, float(piece.turn), 0});
  const Vec3 middle = Vec3(float(box.min.x + box.max.x), 0, float(box.min.z + box.max.z)) / 2.0f;
  for (int column = 0; column < piece.width; ++column) {
    for (int row = 0; row < piece.depth; ++row) {
      const Vec3 own(float(column) - float(piece.width) / 2 + 0.5f, 0,
                     float(row) - float(piece.depth) / 2 + 0.5f);
      // Studs sit at cell centres, so the floor is not upset by rounding in the rotation. An
      // unturned 2x4 piece over x 3 to 5 and z 5 to 9 has its middle at (4, 7); its first stud is
      // (-0.5, -1.5) from there, at (3.5, 5.5), which is cell (3, 5).
      const Vec3 at = middle + turn * own;
      const glm::ivec2 cell(int(std::floor(at.x)), int(std::floor(at.z)));
      if (std::ranges::find(cells, cell) != cells.end()) studs.push_back({column, row});
    }
  }
  return studs;
}

std::shared_ptr<Material> PlasticOf(const ModelPiece& piece, const PieceSettings& settings,
                                    const std::shared_ptr<std::string>& file) {
  // The pieces' own palette first, whose glassy colours are glass; then the game's colours.
  if (const std::shared_ptr<Material> plastic = PieceMaterial(piece.colour)) return plastic;
  const Color color = ReadValue<Color>(Scalar(piece.colour, piece, file, "colour"));
  return Assets::Cached<Material>("model piece " + piece.colour, [&] {
    // The colour goes on a copy, so the material shared through the settings keeps its own.
    auto material = settings.material ? settings.material->Copy() : std::make_shared<Material>();
    material->color = color;
    return material;
  });
}

// Counts from 1 and uses the height as written, not the resolved one: a first piece of shape
// brick, size 2x4 and colour red starts "1_brick-2x4-red_" without a height and
// "1_brick-2x4x3-red_" with a height of 3.
std::string PieceName(size_t index, const ModelPiece& piece, SideType side) {
  const std::string size = piece.height == 0
                               ? fmt::format("{}x{}", piece.width, piece.depth)
                               : fmt::format("{}x{}x{}", piece.width, piece.depth, piece.height);
  return fmt::format("{}_{}-{}-{}_{}", index + 1, piece.shape, size, piece.colour, SideWord(side));
}

struct PieceLook {
  std::shared_ptr<Mesh> mesh;
  /// Without what the finished model hides; the same as `mesh` when it hides nothing.
  std::shared_ptr<Mesh> finishedMesh;
  std::shared_ptr<Material> material;
};

}  // namespace

void ImportModel(const std::string& path, SceneObject& root) {
  const std::string fileName = path + ".model";
  const std::optional<std::string> text = AssetFiles::Read(fileName);
  if (!text) throw AssetError(fileName + ": cannot be read");
  const ModelFile model = ModelFile::Parse(*text, fileName);
  const std::shared_ptr<PieceSettings> settings = PieceSettings::Shared();
  const ModelLayout layout(model, *settings, fileName);
  const auto file = std::make_shared<std::string>(fileName);

  // Everything that can fail is read before the first object is made.
  auto chunk = std::make_unique<Chunk>();
  for (const Data& entry : model.header.Entries()) {
    // The import fills in details, objectModel and parentObject itself at the end and would
    // overwrite a written value without a word.
    if (std::ranges::find(kDerivedFields, entry.key) != std::end(kDerivedFields)) {
      entry.Fail("comes from the pieces and cannot be set");
    }
  }
  Fields::Of(*chunk).Read(model.header);
  std::vector<PieceLook> looks;
  const std::vector<PieceCover> covers = layout.Covers(model, *settings);
  for (size_t i = 0; i < model.pieces.size(); ++i) {
    const ModelPiece& piece = model.pieces[i];
    const int height = layout.Heights()[i];
    const std::vector<glm::ivec2> studs =
        OwnStuds(piece, layout.Boxes()[i], covers[i].coveredCells);
    const std::shared_ptr<Mesh> mesh = PieceMesh(piece, height, file);
    looks.push_back({mesh,
                     studs.empty() && !covers[i].isUndersideHidden
                         ? mesh
                         : PieceMesh(piece, height, file, studs, covers[i].isUndersideHidden),
                     PlasticOf(piece, *settings, file)});
  }

  // The model root stands at the middle of the model, so that it turns about it, and the chunk's
  // origin is under the middle of the model's foot.
  const GridBox extent = layout.Extent();
  const Vec3 middle = layout.Center(extent);
  const Vec3 half = layout.Size(extent) / 2.0f;
  const Ref<SceneObject> modelRoot = SceneObject::Create("Model", &root);
  modelRoot->layer = kPiecesLayer;
  // Half the height lifts the foot to the root's level: with a plate of 0.16, a model three plates
  // tall is 0.48 high and stands at 0.24.
  modelRoot->SetLocalPosition({0, half.y, 0});
  const Ref<ObjectModel> objectModel = modelRoot->Add<ObjectModel>();
  const Ref<Detail> detail = modelRoot->Add<Detail>();

  for (size_t i = 0; i < model.pieces.size(); ++i) {
    const ModelPiece& piece = model.pieces[i];
    const GridBox& box = layout.Boxes()[i];
    const Ref<SceneObject> object =
        SceneObject::Create(PieceName(i, piece, layout.Sides()[i]), modelRoot);
    object->layer = kPiecesLayer;
    // A piece of the catalogue stands on the middle of its foot.
    const Vec3 center = layout.Center(box) - middle;
    const float height = float(layout.Heights()[i]) * settings->plateHeight;
    // The layout gives the centre of the box, while the object's origin is its foot, hence half
    // the height down; the collider below goes the same half up again.
    object->SetLocalPosition(center - Vec3(0, height / 2, 0));
    object->SetLocalEulerAngles({0, float(piece.turn), 0});

    const Ref<MeshRenderer> renderer = object->Add<MeshRenderer>([&](MeshRenderer& renderer) {
      renderer.mesh = looks[i].mesh;
      renderer.materials = {looks[i].material};
    });
    // Width and depth are taken before the turn, since the object's rotation turns the collider
    // too. The gap comes off every axis, half at each face: with studs of 0.4, plates of 0.16 and
    // a gap of 0.02, a 2x4 piece of three plates gets 0.78 by 0.46 by 1.58.
    const Vec3 body =
        Vec3(piece.width * settings->studSize, layout.Heights()[i] * settings->plateHeight,
             piece.depth * settings->studSize) -
        settings->gap;
    const Ref<BoxCollider> collider = object->Add<BoxCollider>([&](BoxCollider& collider) {
      collider.center = {0, height / 2, 0};
      collider.size = body;
    });
    const Ref<Rigidbody> rigidbody = object->Add<Rigidbody>([&](Rigidbody& rigidbody) {
      rigidbody.isKinematic = true;
      // Three plates count as one brick of height: at 0.05 per stud, a 2x4 piece weighs 0.4 with
      // three plates and about 0.13 with one.
      rigidbody.mass = settings->massPerStud * float(piece.width * piece.depth) *
                       float(layout.Heights()[i]) / 3.0f;
    });
    object->Add<ObjectPart>([&](ObjectPart& part) {
      part.meshRenderer = renderer;
      part.collider = collider;
      part.rigidbody = rigidbody;
      part.fullMesh = looks[i].mesh;
      part.finishedMesh = looks[i].finishedMesh;
    });
  }
  for (const Ref<ObjectPart>& part : modelRoot->GetAllInChildren<ObjectPart>()) {
    part->TakeSideFromName();
  }
  objectModel->FixOldObjectModel();

  chunk->details = {DetailInfo{.detail = detail}};
  chunk->objectModel = objectModel;
  chunk->parentObject = modelRoot;
  const auto place = [&](const char* field, Vec3& value, Vec3 derived) {
    // Asks the header, not the value, because a written value may equal the default.
    if (!model.header.Find(field)) value = derived;
  };
  place("otherDragPosition", chunk->otherDragPosition, {0, half.y, 0});
  // Takes the larger half extent, so a model 1.6 wide and 0.48 high is held at 0.8, not 0.24.
  place("leftRightDragPosition", chunk->leftRightDragPosition, {0, std::max(half.y, half.x), 0});
  place("forwardBackwardPosition", chunk->forwardBackwardPosition,
        {0, std::max(half.y, half.z), 0});
  root.Attach(std::move(chunk));
}

// Initialising this constant registers the importer at program start; nothing reads its value.
[[maybe_unused]] static const bool isModelImporterAdded =
    TemplateFile::AddImporter(".model", ImportModel);

}  // namespace toyshelf
