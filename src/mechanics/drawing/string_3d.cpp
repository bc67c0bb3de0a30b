/*
 * Builds a row of glyphs from left to right starting at the parent, then moves the whole row back
 * by half its length to centre it. `existedMeshs` holds the glyphs now on show, so the next call
 * can destroy them before it lays out new ones.
 */
#include "mechanics/drawing/string_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace toyshelf {

REGISTER_COMPONENT(String3D);

void String3D::Describe(Fields& fields) {
  fields("allChars", allChars)("meshParentTransform", meshParentTransform);
  fields("charScaleCoefficient", charScaleCoefficient);
  fields("distanceBetweenChars", distanceBetweenChars)("defaultMaterial", defaultMaterial);
  fields("IsInverse", IsInverse);
}

// Only entries whose text is exactly one character can match, and the first match wins. The
// pointer leads into `allChars`, so it holds only while that list is unchanged.
const CharInfo* String3D::Find(char character) const {
  const auto found = std::ranges::find_if(allChars, [character](const CharInfo& info) {
    return info.number.size() == 1 && info.number.front() == character;
  });
  return found == allChars.end() ? nullptr : &*found;
}

void String3D::SetString(const std::string& str) { SetString(str, defaultMaterial); }

void String3D::SetString(const std::string& str, const std::shared_ptr<Material>& material) {
  for (const Ref<MeshRenderer>& mesh : existedMeshs) {
    if (mesh) Destroy(mesh->object);
  }
  existedMeshs.clear();
  std::string characters = str;
  if (IsInverse) std::ranges::reverse(characters);
  const Ref<SceneObject> parent = meshParentTransform ? meshParentTransform : object;

  // The running length of the row. Two glyphs of width 1 with a gap of 0.2 are placed at 1 and
  // 3.2, and the row ends at 4.2; centring takes off 2.1, which leaves them at -1.1 and 1.1.
  float offset = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    const CharInfo* info = Find(characters[i]);
    if (!info || !info->meshFilterPrefab) continue;
    const MeshRenderer& glyph = *info->meshFilterPrefab;
    const Ref<MeshRenderer> mesh = Instantiate(info->meshFilterPrefab, parent);
    if (characters.size() > 1 && i > 0) offset += distanceBetweenChars;
    const Vec3 scale = glyph.object->LocalScale();
    const float turn = glyph.object->LocalEulerAngles().z;
    float width = 0;
    // An unturned glyph is measured by its mesh bounds along x. For a turned one the width comes
    // from its y scale and the cosine of the turn instead, without looking at the mesh.
    if (std::abs(DeltaAngle(turn, 0)) < 0.01f) {
      const Bounds bounds = glyph.mesh ? glyph.mesh->LocalBounds() : Bounds{Vec3(0), Vec3(0)};
      width = charScaleCoefficient * scale.x * (bounds.max.x - bounds.min.x);
    } else {
      width = std::cos(glm::radians(turn)) * charScaleCoefficient * scale.y;
    }
    // A glyph's width to its middle and again past it, so that the row keeps a glyph's width
    // clear on each side of every glyph.
    offset += width;
    mesh->object->SetPosition(parent->Position() + offset * kRight);
    mesh->object->SetLocalScale(scale * charScaleCoefficient);
    // Without a material the glyphs keep those of their template.
    if (material) {
      // A glyph may be drawn in several strokes, each a renderer of its own.
      for (const Ref<MeshRenderer>& stroke : mesh->object->GetAllInChildren<MeshRenderer>()) {
        // Every slot gets the material, and a stroke with no slots is given one, so that it has
        // something to be drawn with.
        stroke->materials.assign(std::max<size_t>(1, stroke->materials.size()), material);
      }
    }
    existedMeshs.push_back(mesh);
    offset += width;
  }
  // This has to wait for the end of the loop above, since the full length is known only then.
  for (const Ref<MeshRenderer>& mesh : existedMeshs) {
    mesh->object->SetPosition(mesh->object->Position() - offset / 2 * kRight);
  }
}

}  // namespace toyshelf
