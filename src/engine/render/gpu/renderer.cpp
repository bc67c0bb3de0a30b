/*
 * Draws the world for one view, and owns the GL objects that the overlay uses. DrawWorld drops
 * what the camera cannot see, has DrawShadows fill the sun's depth map, picks a program for each
 * item, sorts and then draws. DrawShadows sets `shadow` and `shadowMatrix`, which the choice of
 * program and SetFrameUniforms read, so it has to run before both. Mesh buffers and textures are
 * fetched from their caches at the moment of drawing.
 */
#include "engine/render/gpu/renderer.h"

#include <algorithm>
#include <limits>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gpu/frustum.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace toyshelf::gpu {
namespace {

constexpr int kShadowMapSize = 1024;
// Sorts as the farthest distance: last among opaque items and first among see-through ones.
constexpr float kBackdrop = std::numeric_limits<float>::max();

// The same squaring that the shaders use, so 0.5 becomes 0.25. Alpha is left to the caller.
Vec3 Linear(Color c) { return Vec3(c.r * c.r, c.g * c.g, c.b * c.b); }

struct Sun {
  Quat rotation;
  Vec3 colour;
  Vec3 sky;
  Vec3 ground;
  float shadowStrength;
};

Sun CurrentSun() {
  if (const Ref<Light> light = Light::Current()) {
    return {light->object->Rotation(), Linear(light->color) * light->intensity,
            Linear(light->skyColor), Linear(light->groundColor), Clamp01(light->shadowStrength)};
  }
  // With no light in the scene, a default Light gives the colours and strength, and the angle is
  // fixed here.
  const Light fallback;
  return {FromEuler({55, -35, 0}), Linear(fallback.color), Linear(fallback.skyColor),
          Linear(fallback.groundColor), fallback.shadowStrength};
}

const Program& ProgramFor(const Programs& programs, const Material& material, bool isShadowed) {
  const bool isTextured = material.texture != nullptr;
  switch (material.shading) {
    case Shading::Glass:
      return (isTextured ? programs.glassTextured : programs.glass).For(isShadowed);
    case Shading::Unlit:
    // Both use one program; Draw tells them apart through uAdditive.
    case Shading::Additive: return programs.unlit;
    case Shading::Lit: break;
  }
  return (isTextured ? programs.litTextured : programs.lit).For(isShadowed);
}

}  // namespace

struct Renderer::Prepared {
  // Points into the list given to DrawWorld, so a Prepared must not outlive that call.
  const DrawItem* item;
  Bounds bounds;  ///< In the world.
  int queue;
  float order;  ///< Distance from the camera, or `kBackdrop`.
  bool isPlain;
  // Null until DrawShadows has run, since the choice depends on whether a shadow may reach the
  // item.
  const Program* program = nullptr;
};

// While the overlay's vertex array is bound, it takes in the index buffer and the layout of the
// vertex buffer. DrawOverlay relies on both and binds neither the index buffer nor the layout
// again.
Renderer::Renderer() : programs(Programs::Compile()), shadowMap(kShadowMapSize) {
  glGenVertexArrays(1, &overlayArray);
  glGenBuffers(1, &overlayVertices);
  glGenBuffers(1, &overlayIndices);
  glBindVertexArray(overlayArray);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndices);
  MeshBuffers::DescribeLayout();
  glBindVertexArray(0);
}

Renderer::~Renderer() {
  glDeleteVertexArrays(1, &overlayArray);
  glDeleteBuffers(1, &overlayVertices);
  glDeleteBuffers(1, &overlayIndices);
  programs.Release();
}

void Renderer::Sweep() {
  meshes.Sweep();
  textures.Sweep();
}

void Renderer::DrawWorld(const View& view, const std::vector<DrawItem>& items,
                         const Target& target) {
  const Mat4 viewProjection = view.projection * view.view;
  const Frustum frustum(viewProjection);
  std::vector<Prepared> seen;
  for (const DrawItem& item : items) {
    if (!view.mask.Has(item.layer)) continue;
    const Bounds bounds = item.mesh->LocalBounds().Transformed(item.matrix);
    if (!frustum.Sees(bounds)) continue;
    const float distance = glm::length(bounds.Center() - view.position);
    // Half the diagonal of the box: a size of (2, 2, 1) has length 3 and gives 1.5.
    const float radius = glm::length(bounds.Size()) / 2;
    const bool isPlain = IsDrawnPlain(radius, distance, view.slope);
    // What stands around the camera, such as the room, is the backdrop: drawn after everything
    // in front of it, so that nearer surfaces hide most of it before it is shaded.
    const float order = bounds.Contains(view.position) ? kBackdrop : distance;
    seen.push_back({&item, bounds, item.material->Queue(), order, isPlain});
  }
  // Gets the full list as well as the seen items, because something out of view can still cast a
  // shadow into it.
  DrawShadows(view, seen, items);
  // The filter's taps and the step off the surface reach a few texels across the sun's rays.
  const float reach = shadow ? shadow->texelSize * 8 : 0;
  for (Prepared& prepared : seen) {
    const bool isShadowed =
        shadow && prepared.item->receivesShadows && shadow->MayShadow(prepared.bounds, reach);
    prepared.program = &ProgramFor(programs, *prepared.item->material, isShadowed);
  }

  // DrawShadows may have left the shadow map bound, so the target is bound only now.
  target.Bind();
  // Clearing depth obeys the depth mask, so writing must be on.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // A background with zero alpha keeps the colours already in the target, while depth is cleared
  // either way.
  if (view.background.a > 0) {
    glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Opaque surfaces near to far, so the nearest hide the rest before they are shaded (grouping
  // them by program saves the software renderer less than the shading it then wastes); see-through
  // ones far to near, each over what is behind.
  std::ranges::sort(seen, [](const Prepared& a, const Prepared& b) {
    // The queue comes first, so the see-through items form one block at the end. Distances 7, 3
    // and backdrop draw as 3, 7, backdrop when opaque and as backdrop, 7, 3 when see-through.
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue >= Material::kTransparentQueue) return a.order > b.order;
    return a.order < b.order;
  });
  SetFrameUniforms(view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());
  // Draw binds pictures to whichever unit is active, so unit 0 has to be active again or they
  // would replace the shadow map.
  glActiveTexture(GL_TEXTURE0);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  bool isBlending = false;
  glDisable(GL_BLEND);
  for (const Prepared& prepared : seen) {
    const bool isTransparent = prepared.queue >= Material::kTransparentQueue;
    if (isTransparent != isBlending) {
      isBlending = isTransparent;
      if (isBlending) {
        glEnable(GL_BLEND);
        // See-through items are still tested against depth but do not write it, so they cannot
        // hide one another.
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
    }
    Draw(prepared);
  }
  glDisable(GL_BLEND);
  // Put back because a later clear of depth would otherwise do nothing.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void Renderer::DrawShadows(const View& view, const std::vector<Prepared>& seen,
                           const std::vector<DrawItem>& items) {
  // Cleared first, so that each early return leaves no shadow and DrawWorld then picks the
  // programs without the lookup.
  shadow.reset();
  const Sun sun = CurrentSun();
  if (sun.shadowStrength <= 0) return;
  Bounds receivers;
  for (const Prepared& prepared : seen) {
    const DrawItem& item = *prepared.item;
    // The shadow is fitted to the opaque receivers in view; see-through ones do not enlarge the
    // area.
    if (item.receivesShadows && prepared.queue < Material::kTransparentQueue) {
      receivers.Add(prepared.bounds);
    }
  }
  std::vector<Bounds> casterBounds;
  std::vector<const DrawItem*> casters;
  for (const DrawItem& item : items) {
    if (!item.castsShadows || !view.mask.Has(item.layer) ||
        item.material->shading == Shading::Additive) {
      continue;
    }
    casters.push_back(&item);
    // Kept in step with `casters`: the same position in both lists means the same item.
    casterBounds.push_back(item.mesh->LocalBounds().Transformed(item.matrix));
  }
  shadow = FitShadow(view.projection * view.view, receivers, casterBounds, sun.rotation,
                     shadowMap.Size());
  if (!shadow) return;
  // From clip space to texture coordinates and depth in [0, 1].
  const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  // Halving and then adding a half takes -1 to 0 and 1 to 1 on each axis.
  shadowMatrix = toTexture * shadow->viewProjection;

  shadowMap.Bind();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Both sides of a surface cast, so thin or open shapes throw a shadow whichever way they face.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more so on steep slopes, which helps keep surfaces
  // from shadowing themselves.
  glPolygonOffset(1.5f, 2.0f);
  for (const Program* program : {&programs.depth, &programs.depthSeeThrough}) {
    glUseProgram(program->id);
    glUniformMatrix4fv(program->uniforms.viewProjection, 1, GL_FALSE,
                       glm::value_ptr(shadow->viewProjection));
  }
  const Frustum sunFrustum(shadow->viewProjection);
  const auto programOf = [&](const DrawItem& item) {
    return item.material->shading == Shading::Glass ? &programs.depthSeeThrough : &programs.depth;
  };
  const Program* current = nullptr;
  for (size_t i = 0; i < casters.size(); ++i) {
    if (!sunFrustum.Sees(casterBounds[i])) continue;
    const DrawItem& item = *casters[i];
    const Program* program = programOf(item);
    const MeshBuffer& buffer = meshes.Get(item.mesh);
    if (item.subMesh >= static_cast<int>(buffer.plain.size())) continue;
    // A copy, because the count grows below and the cached range must not change.
    IndexRange range = buffer.plain[item.subMesh];
    // Depth knows no materials: the sub-meshes of one mesh that follow on in its buffer and
    // stand in the same place go in one draw.
    while (i + 1 < casters.size()) {
      const DrawItem& next = *casters[i + 1];
      if (next.mesh != item.mesh || next.matrix != item.matrix || programOf(next) != program ||
          next.subMesh >= static_cast<int>(buffer.plain.size())) {
        break;
      }
      const IndexRange& following = buffer.plain[next.subMesh];
      // Only ranges that touch can merge: one at byte 0 with 36 indices ends at byte 144, so the
      // next must start there.
      if (following.offset != range.offset + range.count * sizeof(uint32_t)) break;
      range.count += following.count;
      // Steps past the item just merged, which is drawn without a frustum test of its own.
      ++i;
    }
    if (program != current) glUseProgram(program->id);
    current = program;
    glBindVertexArray(buffer.vertexArray);
    glUniformMatrix4fv(program->uniforms.model, 1, GL_FALSE, glm::value_ptr(item.matrix));
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(range.offset)));
    stats.triangles += range.count / 3;
    ++stats.drawCalls;
  }
  // Left on, the offset would shift the world's own depth too.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::SetFrameUniforms(const View& view) {
  const Sun sun = CurrentSun();
  const Mat4 viewProjection = view.projection * view.view;
  // Rotated forward is the way the light travels; the shader needs the direction towards the sun
  // for its dot products.
  const Vec3 towardsSun = -(sun.rotation * kForward);
  const Vec2 texel(1.0f / static_cast<float>(shadowMap.Size()));
  // One and a half texels, measured in the world, or none when there is no shadow.
  const float bias = shadow ? shadow->texelSize * 1.5f : 0;
  for (const Program* program :
       {&programs.lit.shadowed, &programs.lit.open, &programs.litTextured.shadowed,
        &programs.litTextured.open, &programs.glass.shadowed, &programs.glass.open,
        &programs.glassTextured.shadowed, &programs.glassTextured.open, &programs.unlit}) {
    const Uniforms& u = program->uniforms;
    // Uniform values belong to a program, so every program that DrawWorld may pick gets its own
    // copy. Those a program lacks are at -1 and are ignored.
    glUseProgram(program->id);
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.position));
    glUniform3fv(u.sunDirection, 1, glm::value_ptr(towardsSun));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(sun.colour));
    glUniform3fv(u.sky, 1, glm::value_ptr(sun.sky));
    glUniform3fv(u.ground, 1, glm::value_ptr(sun.ground));
    glUniform1f(u.shadowStrength, sun.shadowStrength);
    glUniform2fv(u.shadowTexel, 1, glm::value_ptr(texel));
    glUniform1f(u.shadowBias, bias);
  }
}

void Renderer::Draw(const Prepared& prepared) {
  const DrawItem& item = *prepared.item;
  const Material& material = *item.material;
  // May build the mesh's buffers and unbind the vertex array on the way, so this mesh's array is
  // bound later, just before drawing.
  const MeshBuffer& buffer = meshes.Get(item.mesh);
  const auto& ranges = prepared.isPlain ? buffer.plain : buffer.subMeshes;
  if (item.subMesh >= static_cast<int>(ranges.size())) return;
  const IndexRange& range = ranges[item.subMesh];

  glUseProgram(prepared.program->id);
  const Uniforms& u = prepared.program->uniforms;
  const glm::mat3 m(item.matrix);
  // The cross products of the columns equal the inverse transpose times the determinant, with no
  // division. A scale of (2, 1, 1) gives (1, 2, 2), which has the right direction; the vertex
  // shader restores the length.
  const glm::mat3 normals(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  const float determinant = glm::determinant(m);
  const Vec3 colour = Linear(material.color);
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.matrix));
  // A mirroring matrix has a negative determinant, which would turn the normals inwards, so the
  // sign is undone.
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE,
                     glm::value_ptr(determinant < 0 ? -normals : normals));
  glUniform4f(u.color, colour.r, colour.g, colour.b, material.color.a);
  glUniform2fv(u.tiling, 1, glm::value_ptr(material.tiling));
  glUniform1f(u.gloss, Clamp01(material.gloss));
  glUniform1f(u.metal, Clamp01(material.metal));
  glUniform1f(u.additive, material.shading == Shading::Additive ? 1.0f : 0.0f);
  glBindTexture(GL_TEXTURE_2D, textures.Get(material.texture));
  if (material.isDoubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Triangles turn clockwise seen from the front, unless a mirroring matrix turns them over.
    glFrontFace(determinant < 0 ? GL_CCW : GL_CW);
  }
  glBindVertexArray(buffer.vertexArray);
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(range.offset)));
  stats.triangles += range.count / 3;
  ++stats.drawCalls;
}

}  // namespace toyshelf::gpu
