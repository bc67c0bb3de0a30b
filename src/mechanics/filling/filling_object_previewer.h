#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace toyshelf {

class FillingObject;

/// The stage on which a filled skin is presented: the skin is made under `parentTransform` and
/// stands at `startTransform` moved by the skin's own offset.
class FillingObjectPreviewer final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Initialize(const Template<FillingObject>& skin);
  Ref<FillingObject> Skin() const { return skinObject; }

 private:
  Ref<SceneObject> parentTransform;
  Ref<SceneObject> startTransform;

  Ref<FillingObject> skinObject;
};

}  // namespace toyshelf
