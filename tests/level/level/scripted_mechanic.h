#pragma once

#include "level/mechanics/base_controller.h"

namespace toyshelf {

/// A mechanic that a test finishes by hand: it only keeps what it was given.
class ScriptedMechanic final : public BaseController {
 public:
  void Initialize(Ref<Chunk> newChunk, Ref<PartsPack> newPartsPack) override {
    BaseController::Initialize(newChunk, newPartsPack);
    partsPack = newPartsPack;
  }
  Ref<Chunk> GetChunk() const { return chunk; }

  Ref<PartsPack> partsPack;
};

}  // namespace toyshelf
