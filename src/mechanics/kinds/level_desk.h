#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/model/location.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BaseLevel;
class Chunk;

/// Developer scenes only: puts a chunk on the desk and starts a level of an older kind on it, as
/// the level loop would, then flies the camera to where that kind is played. For a kind that
/// plays from a pile, the loose pieces first drop at random over the area given.
class LevelDesk final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Chunk> GetChunk() const { return chunk; }
  Ref<BaseLevel> Level() const { return level; }

 private:
  void OnStart() override;

  Template<Chunk> chunkPrefab;
  Template<BaseLevel> levelPrefab;
  /// Of the chunk, in the desk's space.
  Location chunkLocation;
  /// The camera's world pose while the level is played, and the flight there.
  Location cameraLocation;
  AnimationInfo cameraAnimationInfo;
  bool isDropPieces = false;
  /// The middle of the area the pieces drop over, and its half sizes, in world units.
  Vec3 dropCentre;
  Vec3 dropSize;

  Ref<Chunk> chunk;
  Ref<BaseLevel> level;
};

}  // namespace toyshelf
