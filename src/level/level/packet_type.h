#pragma once

namespace toyshelf {

/// What a packet won in the chest room opens: a big level's part or a minifigure.
enum class PacketType { None = 0, BigLevel = 1, Minifigure = 2 };

}  // namespace toyshelf
