#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/model/location.h"
#include "level/unboxing/packet_info.h"
#include "shell/effects/effect_generate_info.h"
#include "shell/effects/effect_handler.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Chunk;
class LocationChunk;
class Material;
class ObjectModel;
class Packet;

/// The step after every finished part: the part's model flies from the table to a point
/// `moveModelUpOffset` above its place in the location, and the player presses it in with a
/// downward swipe. Shared by the level, the big levels and the minifigures, one on each set-up.
class BaseVarnockLevelMechanics final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// A packet for the chunk of that template, under `parent`: the smallest size whose limit the
  /// chunk's piece count reaches, in `overridenMaterial` when one is given.
  Ref<Packet> CreatePacketByChunk(const Template<Chunk>& chunkPrefab, Ref<SceneObject> parent,
                                  const std::shared_ptr<Material>& overridenMaterial = nullptr);

  /// Hands the finished `chunk` (made from `chunkPrefab`) over: after `delayAfterCollectObject`
  /// its model flies to the location, `moveToConnectPlaceCallback` runs when it rests above its
  /// place, and `connectedCallback` when the player has pressed it in. The chunk's object goes
  /// `delayForDestroyChunk` after the flight starts; the model stays in the location.
  void StartConnectMechanic(Action connectedCallback, Ref<LocationChunk> locationChunk,
                            const Template<Chunk>& chunkPrefab, Ref<Chunk> chunk,
                            Action moveToConnectPlaceCallback);
  /// The same for the big levels and minifigures: the camera goes to `overrideLocation`.
  void StartConnectMechanic(Action connectedCallback, Ref<LocationChunk> locationChunk,
                            const Template<Chunk>& chunkPrefab, Ref<Chunk> chunk,
                            const Location& overrideLocation, Action moveToConnectPlaceCallback);

  /// A part of the location being built remains, so the cheer after a pressed part is due.
  static bool IsPartOfLocationLeft();

  /// The model rests above its place: the swipe is live.
  void StartConnectChunk();
  void ModelCollected(Vec3 endPosition);
  void ModelCollected(const Location& location, Vec3 position);
  /// The model is pressed in: the swipe ends.
  void ChunkConnected();

  bool IsConnectMechanicActive() const { return isConnectMechanicActive; }
  /// 0 while the model rests above its place, 1 once it is pressed in.
  float PlacedObjectModelYOffsetFactor() const { return placedObjectModelYOffsetFactor; }

  /// The model rests above its place and the swipe is live.
  static inline Event<> OnChunkStartConnected;
  /// The model is pressed in.
  static inline Event<> OnChunkConnected;
  /// The flight starts.
  static inline Event<> OnModelCollected;
  /// Right after `OnModelCollected`, with the world point the model flies to.
  static inline Event<Vec3> OnModelCollectedDefaultLocation;
  /// Right after `OnModelCollected` for an overriding hand-over: the camera's viewpoint and the
  /// world point the model flies to.
  static inline Event<Location, Vec3> OnModelCollectedOverridingLocation;

  /// Of press per unit of vertical drag.
  float dragModelFactorCoefficient = 1;
  /// Height of the connect effect above the model's top.
  float connectChunkEffectAddedYOffset = 0;
  EffectGenerateInfo connectChunkEffectGenerationInfo;
  float delayAfterCollectObject = 0;  ///< Seconds.
  float delayForDestroyChunk = 0;     ///< Seconds.
  /// How far above its place the model stops, along the location's up; the press covers it.
  float moveModelUpOffset = 1;
  AnimationInfo moveModelFinalMove;
  AnimationInfo moveObjectModelToNormalPlaceAnimationInfo;
  /// Packet templates by size, in ascending `maxObjectPartsCount`.
  std::vector<PacketInfo> packetPrefabsInfos;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void DragController_OnProcessDrag(Vec2 position, Vec2 delta);
  void HandOver(Action connectedCallback, Ref<LocationChunk> locationChunk,
                const Template<Chunk>& chunkPrefab, Ref<Chunk> chunk,
                Action moveToConnectPlaceCallback, const Location* overrideLocation);
  /// Moves the model along its location's up by `distance`, in the location's space.
  void MoveModelUp(float distance);

  Action chunkPlacedCallback;
  Ref<ObjectModel> placedObjectModel;
  float placedObjectModelYOffsetFactor = 0;
  bool isConnectMechanicActive = false;
};

}  // namespace toyshelf
