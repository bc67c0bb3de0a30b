#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace toyshelf {

/// One skin of the filling reward, on its template: the empty picture, the picture that fills
/// over it, and where the skin stands in the previewer, in world units from its start point.
class FillingObject final : public Component {
 public:
  void Describe(Fields& fields) override;

  const Sprite& BackgroundIcon() const { return backgroundIcon; }
  const Sprite& TopFillableIcon() const { return topFillableIcon; }
  Vec3 SkinInPreviewerOffset() const { return skinInPreviewerOffset; }

 private:
  Sprite backgroundIcon;
  Sprite topFillableIcon;
  Vec3 skinInPreviewerOffset;
};

}  // namespace toyshelf
