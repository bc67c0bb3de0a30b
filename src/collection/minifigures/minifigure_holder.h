#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class LocationChunk;
class Packet;

/// A place on a series shelf: where a figure stands, and which figure it holds.
struct MinifigurePlace {
  Ref<SceneObject> transform;
  Ref<LocationChunk> minifigure;
  std::string key;

  void Describe(Fields& fields) { fields("transform", transform); }
};

/// The shelf of one series of figures: its places in rows of six, left to right and top to
/// bottom. It stands figures and their packets on the places and brings a built figure home.
class MinifigureHolder final : public Component {
 public:
  static constexpr int kColumns = 6;

  void Describe(Fields& fields) override;

  /// Makes the figure from `locationChunkPrefab` on the place of that index, as it stands on a
  /// shelf: scaled, offset and turned by its own shelf settings.
  Ref<LocationChunk> CreateFigure(const Template<LocationChunk>& locationChunkPrefab,
                                  const std::string& key, int index);
  /// Lays the packet on the place of the figure of that key, on its side.
  void PlacePacket(Ref<Packet> packet, const std::string& key);
  /// Flies a built figure back to its place.
  void SendToHolder(Ref<LocationChunk> chunk, const std::string& key);
  /// Links each place's shelf placement to its neighbours on the grid, for swiping between them;
  /// left and right run on from one row into the next.
  void SetNeighborsEditor();

  std::vector<MinifigurePlace>& MinifigurePlaces() { return minifigurePlaces; }
  /// The place of the figure of that key, or null.
  MinifigurePlace* PlaceOf(const std::string& key);

 private:
  void OnCreate() override { SetNeighborsEditor(); }
  void OnDestroy() override;

  std::vector<MinifigurePlace> minifigurePlaces;
  AnimationInfo sendMinifigureToHolderAnimationInfo;
  /// From a place to where its packet lies, in world units.
  Vec3 packetOffset;
};

}  // namespace toyshelf
