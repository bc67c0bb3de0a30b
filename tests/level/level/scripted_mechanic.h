#pragma once

#include "level/mechanics/base_controller.h"

namespace toyshelf {

class Key;

/// A mechanic that a test finishes by hand: it only keeps what it was given.
class ScriptedMechanic final : public BaseController {
 public:
  void Initialize(Ref<Chunk> newChunk, Ref<PartsPack> newPartsPack) override {
    BaseController::Initialize(newChunk, newPartsPack);
    partsPack = newPartsPack;
  }
  Ref<Chunk> GetChunk() const { return chunk; }
  /// Lays the key under `parent` and among the model's pieces, as the instruction mechanic does,
  /// when one is due.
  Ref<Key> LayKey(Ref<SceneObject> parent);

  Ref<PartsPack> partsPack;
};

}  // namespace toyshelf
