#pragma once

namespace toyshelf {

/// Where a location's road stands, from the box on the shelf to a part being built. The numbers
/// are fixed: listeners and the developer window name states by them.
enum class LevelState {
  None = 0,
  Prepare = 1,
  Shelf = 2,
  FlyingFromShelfToShelfModel = 3,
  BoxOnTable = 4,
  OpenBox = 5,
  ChoosePacket = 6,
  Playing = 7,
  SetChunk = 8,
  RankAnimation = 9,
  MoveShelfInRoom = 10,
};

/// How a part is assembled; each mechanic template names its own.
enum class MechanicType { None = 0, Tap = 1, Instruction = 2, Sorting = 3 };

}  // namespace toyshelf
