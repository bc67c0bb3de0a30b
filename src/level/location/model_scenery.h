#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Chunk;

/// Shows a model file as scenery of a location: the looks of its pieces beneath this object,
/// standing on its origin as on the chunk's, without bodies, colliders or parts to pick, merged
/// into one mesh since scenery stands still.
class ModelScenery final : public Component {
 public:
  void Describe(Fields& fields) override { fields("model", model)("castsShadows", castsShadows); }

  Template<Chunk> model;
  bool castsShadows = true;

 private:
  void OnCreate() override;
};

}  // namespace toyshelf
