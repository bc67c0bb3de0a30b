#pragma once

#include "engine/core/ref.h"

namespace toyshelf {

class Chunk;
class ObjectModel;
class ObjectPart;

/// Names the slots of a chunk's model by the piece that its template puts there: slot k is where
/// piece k of the template's piece list stands. A build may swap interchangeable pieces, so the
/// piece in a slot need not be that slot's own; these turn one into the other.
namespace PieceSlots {

/// The slot that `piece` of `model` fills, or -1 when it is no piece of it. `prefab` is the chunk
/// template that `model` was made from.
int SlotOf(ObjectModel& model, const Chunk& prefab, const ObjectPart& piece);
/// The piece of `model` that stands in slot `slot`, or none.
Ref<ObjectPart> PieceIn(ObjectModel& model, const Chunk& prefab, int slot);

}  // namespace PieceSlots

}  // namespace toyshelf
