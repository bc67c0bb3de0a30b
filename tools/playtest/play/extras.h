#pragma once

namespace toyshelf::playtest {

class Session;

/// What a player does on the way besides building, each done by pointer on what is on screen and
/// true when it did something.

/// Taps the chest-room key where it lies among the pieces, once the pieces may be tapped.
bool TapKey(Session& session);
/// On a sticker card that has come up: peels its first sticker off, carries it over the top of the
/// built model and lets go there; once a card, so that Done follows. A sticker left hovering is
/// sent back to the card by its back button.
bool DecorateModel(Session& session);
/// In the chest room: opens a closed chest while keys are left.
bool OpenChest(Session& session);

}  // namespace toyshelf::playtest
