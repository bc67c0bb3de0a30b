#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu/frustum.h"
#include "engine/render/gpu/mesh_buffers.h"
#include "engine/render/gpu/programs.h"
#include "engine/render/gpu/targets.h"
#include "engine/render/gpu/textures.h"
#include "engine/render/graphics.h"
#include "engine/scene/layer_mask.h"

namespace toyshelf {
class OverlaySource;
}

namespace toyshelf::gpu {

/// One camera's look at the world.
struct View {
  Mat4 view{1};
  Mat4 projection{1};
  Vec3 position;
  /// The tangent of half the vertical field of view.
  float slope = 1;
  LayerMask mask = LayerMask::All();
  Color background = kClear;
};

/// Draws the world and the overlay with GL ES, keeping what it sent to the GPU between frames.
/// It needs a current context for all of its life.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Forgets what is gone since the last frame.
  void Sweep();
  /// Draws what `view` sees of `items` into `target`, over what it holds.
  void DrawWorld(const View& view, const std::vector<DrawItem>& items, const Target& target);
  /// Draws the overlays over all of `target`, first first.
  void DrawOverlay(const std::vector<OverlaySource*>& sources, const Target& target);

  /// The GPU's copy of a picture, for drawing into it.
  uint32_t TextureOf(const Texture& texture) { return textures.Get(texture); }

  FrameStats stats;

 private:
  struct Prepared;
  void DrawShadows(const View& view, const std::vector<Prepared>& seen,
                   const std::vector<DrawItem>& items);
  void SetFrameUniforms(const View& view);
  void Draw(const Prepared& item);

  Programs programs;
  MeshBuffers meshes;
  Textures textures;
  ShadowMap shadowMap;
  /// How the sun saw this frame's casters; nothing when it casts no shadow.
  std::optional<ShadowView> shadow;
  Mat4 shadowMatrix{1};
  uint32_t overlayArray = 0;
  uint32_t overlayVertices = 0;
  uint32_t overlayIndices = 0;
};

}  // namespace toyshelf::gpu
