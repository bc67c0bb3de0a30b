/*
 * Draws the items gathered from the overlay's sources with blending and no depth test, so the
 * order in which they arrive is the order in which they stack. Items are never reordered to save
 * draws: one joins the latest run or starts another. All geometry is collected on the CPU first,
 * then uploaded once and drawn run by run from the shared index buffer.
 */
#include <algorithm>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/render/gpu/renderer.h"
#include "engine/render/overlay.h"

// The overlay goes to the GPU as one buffer a frame, drawn in runs that share a picture, a kind of
// picture and a clip.

namespace toyshelf::gpu {
namespace {

struct Run {
  uint32_t texture;
  bool isCoverage;
  std::optional<Rect> clip;
  // Counted in indices; the draw call turns it into bytes.
  size_t firstIndex;
  size_t count;
};

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  // Two missing clips are equal, and a missing one differs from any rectangle.
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->min == b->min && a->max == b->max);
}

}  // namespace

void Renderer::DrawOverlay(const std::vector<OverlaySource*>& sources, const Target& target) {
  std::vector<OverlayItem> items;
  for (const OverlaySource* source : sources) source->Gather(items);
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
  for (const OverlayItem& item : items) {
    // Blending adds nothing of a shape that is clear at every corner, such as a faded dimmer, and
    // one that covers the screen costs the software renderer milliseconds.
    if (item.geometry.indices.empty() ||
        std::ranges::all_of(item.geometry.vertices,
                            [](const Vertex& v) { return v.color.a <= 0; })) {
      continue;
    }
    const uint32_t texture = textures.Get(item.texture);
    // Without a picture the flag is dropped, so plain shapes can share a run whatever their flag
    // says.
    const bool isCoverage = item.isCoverage && item.texture;
    if (runs.empty() || runs.back().texture != texture || runs.back().isCoverage != isCoverage ||
        !SameClip(runs.back().clip, item.clip)) {
      // Starts where the index list now ends. Three quads, the last with another picture, give
      // runs {0, 12} and {12, 6}.
      runs.push_back({texture, isCoverage, item.clip, indices.size(), 0});
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), item.geometry.vertices.begin(), item.geometry.vertices.end());
    for (const uint32_t index : item.geometry.indices) indices.push_back(base + index);
    runs.back().count += item.geometry.indices.size();
  }
  if (runs.empty()) return;

  std::vector<uint8_t> packed;
  MeshBuffers::PackVertices(vertices, packed);
  // The constructor left the overlay's index buffer attached to this vertex array, so binding the
  // array also picks the target of the index upload below.
  glBindVertexArray(overlayArray);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size()), packed.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STREAM_DRAW);

  target.Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The overlay's shader has already multiplied colour by alpha, hence a source factor of one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(programs.overlay.id);
  const Uniforms& u = programs.overlay.uniforms;
  const Vec2 size = target.Size();
  glUniform2f(u.screen, size.x, size.y);
  glActiveTexture(GL_TEXTURE0);
  for (const Run& run : runs) {
    if (run.clip) {
      // Rounds outwards to keep pixels that are partly inside: 10.2 to 20.1 becomes 10 to 21, a
      // width of 11. An inverted clip ends up with size zero, as GL rejects a negative one.
      const Vec2 min = glm::floor(run.clip->min);
      const Vec2 max = glm::ceil(run.clip->max);
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(min.x), static_cast<GLint>(min.y),
                std::max(static_cast<GLsizei>(max.x - min.x), 0),
                std::max(static_cast<GLsizei>(max.y - min.y), 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glUniform1f(u.coverage, run.isCoverage ? 1.0f : 0.0f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(run.firstIndex * sizeof(uint32_t)));
    stats.triangles += static_cast<int>(run.count / 3);
    ++stats.drawCalls;
  }
  // Face culling stays off here; Renderer::Draw sets it for each item.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace toyshelf::gpu
