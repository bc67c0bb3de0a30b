#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace toyshelf {
class ObjectPart;
}

namespace toyshelf::playtest {

class Session;

/// Where on screen `piece` shows itself to a ray from the eye, if it does anywhere near its middle.
std::optional<Vec2> VisiblePoint(const Ref<ObjectPart>& piece);
/// The needed piece, or one of `loose` that may stand for it, that can be seen; none when each
/// lies under others.
Ref<ObjectPart> VisibleStandIn(const Ref<ObjectPart>& needed,
                               const std::vector<Ref<ObjectPart>>& loose);
/// In a pile: taps a piece that may stand for the needed one where it can be seen, or, when every
/// such piece lies under others, pushes aside what covers the needed one. False without a needed
/// piece.
bool TapLoosePiece(Session& session, const Ref<ObjectPart>& needed,
                   const std::vector<Ref<ObjectPart>>& loose);
/// A finger slides from over the needed piece to one side, to push aside what covers it.
void PushAside(Session& session, const Ref<ObjectPart>& needed);

}  // namespace toyshelf::playtest
