/*
 * Keeps the figures of a shelf at their places. CreateFigure fills a place by its index and stores
 * the figure's key there; PlacePacket and SendToHolder then find the place by that key, and do
 * nothing when no place holds it. SetNeighborsEditor works apart from the figures, linking the
 * places into a grid for swipes.
 */
#include "collection/minifigures/minifigure_holder.h"

#include "collection/shelves/box_placement.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/packet.h"

namespace toyshelf {

REGISTER_COMPONENT(MinifigureHolder);

void MinifigureHolder::Describe(Fields& fields) {
  fields("minifigurePlaces", minifigurePlaces);
  fields("sendMinifigureToHolderAnimationInfo", sendMinifigureToHolderAnimationInfo);
  fields("packetOffset", packetOffset);
}

// The flight started in SendToHolder is tied to this holder, so it has to end with it.
void MinifigureHolder::OnDestroy() { tween::Kill(this); }

Ref<LocationChunk> MinifigureHolder::CreateFigure(const Template<LocationChunk>& prefab,
                                                  const std::string& key, int index) {
  // Indices count from 0; one out of range gives an empty reference and leaves the places
  // untouched.
  if (index < 0 || index >= static_cast<int>(minifigurePlaces.size())) return {};
  MinifigurePlace& place = minifigurePlaces[static_cast<size_t>(index)];
  const Ref<LocationChunk> figure = Instantiate(prefab, place.transform);
  // The coefficient multiplies the prefab's own scale: 0.5 with a coefficient of 2 gives 1.
  figure->object->SetLocalScale(figure->object->LocalScale() * figure->ShelfScaleCoefficient());
  figure->object->SetPosition(place.transform->Position() + figure->AddedOffsetInShelf() +
                              figure->OffsetOnLevel());
  figure->object->SetEulerAngles(figure->object->EulerAngles() +
                                 Vec3(0, figure->AddedYEulerAngleInShelf(), 0));
  place.minifigure = figure;
  place.key = key;
  return figure;
}

// The first match wins if a key repeats. The pointer leads into the vector, so it must not be kept
// across a resize.
MinifigurePlace* MinifigureHolder::PlaceOf(const std::string& key) {
  for (MinifigurePlace& place : minifigurePlaces) {
    if (place.key == key) return &place;
  }
  return nullptr;
}

void MinifigureHolder::PlacePacket(Ref<Packet> packet, const std::string& key) {
  const MinifigurePlace* place = PlaceOf(key);
  if (!packet || !place) return;
  packet->object->SetPosition(place->transform->Position() + packetOffset);
  // Only the body inside is turned; the packet's root keeps its rotation.
  if (const Ref<Rigidbody> body = packet->object->GetInChildren<Rigidbody>()) {
    body->object->SetLocalEulerAngles({0, 0, 90});
  }
}

void MinifigureHolder::SendToHolder(Ref<LocationChunk> chunk, const std::string& key) {
  const MinifigurePlace* place = PlaceOf(key);
  if (!chunk || !place) return;
  const Vec3 target = place->transform->Position() + chunk->AddedOffsetInShelf();
  sendMinifigureToHolderAnimationInfo.Setup(
      tween::Move(chunk->object, target, sendMinifigureToHolderAnimationInfo.duration), this);
}

void MinifigureHolder::SetNeighborsEditor() {
  const int count = static_cast<int>(minifigurePlaces.size());
  const auto placement = [this](int index) {
    return minifigurePlaces[static_cast<size_t>(index)].transform
               ? minifigurePlaces[static_cast<size_t>(index)].transform->Get<BoxPlacement>()
               : Ref<BoxPlacement>();
  };
  for (int i = 0; i < count; ++i) {
    const Ref<BoxPlacement> place = placement(i);
    // A place with even one neighbour is skipped whole, so existing links stay and a partial set
    // is not completed.
    if (!place || !place->NeighborsData().empty()) continue;
    const auto link = [&](SwipeDirection direction, int other) {
      if (other < 0 || other >= count) return;
      if (const Ref<BoxPlacement> neighbor = placement(other)) {
        place->AddNeighbors({direction, neighbor});
      }
    };
    // Along a row and on into the next one, as the shelf reads.
    link(SwipeDirection::Left, i - 1);
    link(SwipeDirection::Right, i + 1);
    // Up and down step a whole row. With 4 columns and 10 places, place 7 would get 3 above, while
    // 11 below is out of range and dropped.
    link(SwipeDirection::Up, i - kColumns);
    link(SwipeDirection::Down, i + kColumns);
  }
}

}  // namespace toyshelf
