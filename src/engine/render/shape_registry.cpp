/*
 * Registers a maker for each of the engine's shapes, which reads its fields from YAML data, checks
 * them and builds a mesh from the geometry functions. Box, cylinder and sphere also hand over a
 * plainer second geometry for the mesh to be drawn with when detail does not matter.
 */
#include "engine/assets/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/shapes.h"

// The engine's shapes, as YAML names them: `{shape: box, size: [2, 1, 1], bevel: 0.05}`.

namespace toyshelf {
namespace {

// One set of fields serves box, cylinder and sphere, so a field that a shape has no use for, such
// as `radius` on a box, is read and then ignored.
struct ShapeFields {
  Vec3 size{1};
  float radius = 0.5f;
  float height = 1;
  float bevel = 0;
  int sides = 24;

  void Describe(Fields& fields) {
    fields("size", size)("radius", radius)("height", height)("bevel", bevel)("sides", sides);
  }
};

/// For the flat shapes, whose size is two numbers.
struct FlatFields {
  Vec2 size{1};

  void Describe(Fields& fields) { fields("size", size); }
};

template <class T = ShapeFields>
T Read(const Data& data) {
  T shape;
  Fields::Of(shape).Read(data, {}, {"shape"});
  // The range holds for every shape read this way: a box with `sides: 2` fails too. `FlatFields`
  // has no `sides`, so the check is compiled only for `ShapeFields`.
  if constexpr (std::is_same_v<T, ShapeFields>) {
    if (shape.sides < 3 || shape.sides > 256) data.Fail("`sides` must be from 3 to 256");
  }
  return shape;
}

// The stand-ins keep the outline and drop what only shows up close.
constexpr int kPlainSides = 8;

// Initialising this constant is what registers the shapes; its value is not read. Each `&&` goes
// on to the next shape only if the one before was added.
[[maybe_unused]] const bool areShapesAdded =
    Mesh::AddShape("box",
                   [](const Data& data) {
                     const ShapeFields s = Read(data);
                     return std::make_shared<Mesh>(std::vector{BoxGeometry(s.size, s.bevel)},
                                                   std::vector{BoxGeometry(s.size)});
                   }) &&
    Mesh::AddShape(
        "cylinder",
        [](const Data& data) {
          const ShapeFields s = Read(data);
          // The plain one has no bevel and at most 8 sides: 24 become 8, while 6 stay 6.
          return std::make_shared<Mesh>(
              std::vector{CylinderGeometry(s.radius, s.height, s.sides, s.bevel)},
              std::vector{CylinderGeometry(s.radius, s.height, std::min(s.sides, kPlainSides))});
        }) &&
    Mesh::AddShape("sphere",
                   [](const Data& data) {
                     const ShapeFields s = Read(data);
                     return std::make_shared<Mesh>(
                         std::vector{SphereGeometry(s.radius, s.sides)},
                         std::vector{SphereGeometry(s.radius, std::min(s.sides, kPlainSides))});
                   }) &&
    Mesh::AddShape(
        "plane",
        [](const Data& data) {
          return std::make_shared<Mesh>(std::vector{PlaneGeometry(Read<FlatFields>(data).size)});
        }) &&
    Mesh::AddShape("quad", [](const Data& data) {
      return std::make_shared<Mesh>(std::vector{QuadGeometry(Read<FlatFields>(data).size)});
    });

}  // namespace
}  // namespace toyshelf
