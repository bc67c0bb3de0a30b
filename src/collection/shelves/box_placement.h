#pragma once

#include <vector>

#include "collection/shelves/swipe_direction.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace toyshelf {

class BoxPlacement;

/// One neighbour of a shelf place: the place that a swipe in `Direction` leads to.
struct BoxPlacementNeighborData {
  SwipeDirection Direction = SwipeDirection::None;
  Ref<toyshelf::BoxPlacement> BoxPlacement;

  void Describe(Fields& fields) { fields("Direction", Direction)("BoxPlacement", BoxPlacement); }
};

/// A place on a shelf that the player can tap in the collection. It knows its neighbours, as the
/// shelf template links them, and gives itself a trigger box the size of the place to be hit by.
class BoxPlacement final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override { fields("neighborsData", neighborsData); }

  void AddNeighbors(const BoxPlacementNeighborData& data) { neighborsData.push_back(data); }
  /// The first neighbour whose direction is exactly `direction`; a combined direction matches
  /// only an entry of that same combination.
  bool HasNeighborInDirection(SwipeDirection direction, Ref<BoxPlacement>& placement) const;
  const std::vector<BoxPlacementNeighborData>& NeighborsData() const { return neighborsData; }

  /// The place that the pointer is over, as the game's camera sees it, or none. Where a catcher
  /// over the scene takes the pointer, its taps find the place so.
  static Ref<BoxPlacement> UnderPointer();

  /// The pointer went down on a place.
  static inline Event<Ref<BoxPlacement>> Click;

 private:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent&) override { Click(this); }

  std::vector<BoxPlacementNeighborData> neighborsData;
};

}  // namespace toyshelf
