#pragma once

#include "engine/assets/template.h"
#include "engine/core/app_local.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseController;
class Chunk;

/// The heart of the developer scene that tries one chunk with one mechanic, away from the level's
/// flow: it makes both as the scene starts, with no parts container, and loads the scene again two
/// seconds after the model is complete.
class TestChunkController final : public Component {
 public:
  static constexpr const char* SCENE_NAME = "TestChunksScene";

  void Describe(Fields& fields) override;

  /// Which mechanic the test camera looks from: the instruction one's view, or the tap one's.
  static void SetInstructionLevel();
  static void SetPlaceLevel();

  Ref<Chunk> CurrentChunk() const { return chunk; }
  Ref<BaseController> CurrentController() const { return controller; }
  static Template<Chunk> CurrentPrefab() { return *currentPrefab; }

  /// As the scene starts, before the chunk and its mechanic are made.
  static inline Event<> OnTestLevelInitialize;

 private:
  void OnStart() override;
  void Controller_OnChunkCollected();

  Template<BaseController> controllerPrefab;
  Template<Chunk> chunkPrefab;

  Ref<BaseController> controller;
  Ref<Chunk> chunk;

  static inline AppLocal<Template<Chunk>> currentPrefab;
};

}  // namespace toyshelf
