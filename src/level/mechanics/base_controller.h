#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/level/level_state.h"

namespace toyshelf {

class Chunk;
class Key;
class PartsPack;

/// The base of the assembly mechanics: made from a template for one part, it takes the part's
/// chunk and its parts container, lets the player assemble the chunk's model and reports the
/// finished model once. Its owner destroys it as soon as `OnChunkCollected` is raised, so work
/// that must outlive it (the last piece's landing, hologram and sound) is tagged with the piece,
/// not the mechanic. It never destroys the chunk: the connect step takes the model over.
class BaseController : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The model of this mechanic's chunk is complete.
  Event<> OnChunkCollected;

  /// Stores the chunk and raises `OnControllerInitialized`. A mechanic calls this first, then
  /// takes the container, which may be absent.
  virtual void Initialize(Ref<Chunk> chunk, Ref<PartsPack> partsPack);
  /// The chest-room key to hide among the pieces; absent when none is due.
  virtual void SetKey(Template<Key> keyPrefab);
  /// Raises `OnChunkCollected`, unless the mechanic was stopped.
  virtual void ChunkCollected();
  /// Ends the mechanic at once: it takes no more input and reports nothing, even for a piece
  /// already on its way. For a location that is being taken away.
  void Stop();

  MechanicType GetMechanicType() const { return mechanicType; }
  bool IsControllerInitialized() const { return isControllerInitialized; }
  bool IsStopped() const { return isStopped; }

  /// The mechanic's own world position, and its type.
  static inline Event<Vec3, MechanicType> OnControllerInitialized;
  /// The container has arrived in front of the camera.
  static inline Event<> OnPartsPackOnPlace;
  /// The container is open and the pieces are out.
  static inline Event<> OnPacketOpened;
  /// A piece was grabbed.
  static inline Event<> OnTap;
  /// A piece was let go.
  static inline Event<> OnPartRelease;

 protected:
  void PacketOnPlace() { OnPartsPackOnPlace(); }
  void PackOpened() { OnPacketOpened(); }
  void PartTap() { OnTap(); }
  void PartRelease() { OnPartRelease(); }
  /// The chest-room key to lay among this part's pieces, made under `parent`; none unless the
  /// level gave this mechanic the key's template and the part offers the key.
  Ref<Key> CreateKey(Ref<SceneObject> parent) const;

  MechanicType mechanicType = MechanicType::None;
  /// Mechanics clear and set it again while their container opens, and ignore input without it.
  bool isControllerInitialized = false;
  Ref<Chunk> chunk;
  Template<Key> keyPrefab;

 private:
  bool isStopped = false;
};

}  // namespace toyshelf
