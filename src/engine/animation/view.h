#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace toyshelf {

struct Geometry;

/// Where the main camera stands and looks, for what is drawn to face it. Without a camera, the
/// view from the front along z.
struct View {
  Vec3 position{0, 0, -10};
  Vec3 right = kRight;
  Vec3 up = kUp;
  Vec3 forward = kForward;
};

View MainView();

/// Adds a square of half-sides `right` and `up` about `middle`, its front facing along `normal`.
void AddQuad(Geometry& geometry, Vec3 middle, Vec3 right, Vec3 up, Vec3 normal, Color color);

/// One point of a strip that turns its face to the view.
struct StripPoint {
  Vec3 position;
  float width = 1;
  Color color;
  float along = 0;  ///< Runs from 0 at the first point to 1 at the last, for the picture.
};

/// Adds a strip through the points that faces `view`, with a quad between each two.
void AddStrip(Geometry& geometry, const std::vector<StripPoint>& points, const View& view);
/// Makes `mesh` that strip, facing the main camera.
void ReplaceWithStrip(Mesh& mesh, const std::vector<StripPoint>& points);

/// How the cameras see an effect's mesh, which is built in world space: it casts and takes no
/// shadow.
DrawItem EffectItem(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                    int layer);

}  // namespace toyshelf
