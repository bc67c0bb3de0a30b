/*
 * Finds and taps the piece a pile mechanic needs, judging visibility with the same ray length and
 * part lookup as the game's piece picker. TapLoosePiece first asks for a visible piece that can
 * stand for the needed one and taps it at the point where the ray met it. When there is none, it
 * drags a finger across the pile and leaves the next look to a later call. The direction of that
 * drag depends on a counter kept for the whole process.
 */
#include "playtest/play/pile.h"

#include <cmath>
#include <vector>

#include "engine/host/device.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/instruction/piece_picker.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace toyshelf::playtest {

std::optional<Vec2> VisiblePoint(const Ref<ObjectPart>& piece) {
  // Nearest the middle first, then in rings further out: a long piece may show only an end.
  const Vec2 middle = OnScreen(*piece->object);
  std::vector<Vec2> offsets = {Vec2(0)};
  // The radii are shares of the screen width, at most 25 points in all: at a width of 1000 the
  // rings lie 20, 45 and 70 pixels out.
  for (const float ring : {0.02f, 0.045f, 0.07f}) {
    for (int step = 0; step < 8; ++step) {
      const float angle = glm::radians(45.0f * static_cast<float>(step));
      offsets.push_back(Vec2(std::cos(angle), std::sin(angle)) * ring * Screen::Size().x);
    }
  }
  for (const Vec2& offset : offsets) {
    const Vec2 at = middle + offset;
    if (at.x < 0 || at.y < 0 || at.x > Screen::Size().x || at.y > Screen::Size().y) continue;
    const std::optional<Hit> hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(at), PiecePicker::kRayLength);
    if (PiecePicker::PartOf(hit) == piece) return at;
  }
  return std::nullopt;
}

Ref<ObjectPart> VisibleStandIn(const Ref<ObjectPart>& needed,
                               const std::vector<Ref<ObjectPart>>& loose) {
  const Ref<Chunk> chunk = Scenes::Find<Chunk>();
  if (!needed || !chunk) return {};
  // The needed piece comes first, so it is preferred over its look-alikes whenever it can be seen
  // itself.
  std::vector<Ref<ObjectPart>> candidates = {needed};
  for (const Ref<ObjectPart>& part : loose) {
    bool isNeedChange = false;
    if (part != needed && part->object->IsActive() &&
        chunk->IsSimilarObjects(part, needed, isNeedChange)) {
      candidates.push_back(part);
    }
  }
  for (const Ref<ObjectPart>& part : candidates) {
    if (VisiblePoint(part)) return part;
  }
  return {};
}

void PushAside(Session& session, const Ref<ObjectPart>& needed) {
  // Towards the middle at first; when that has not freed it, each further try another way.
  static int tries = 0;
  const Vec2 covered = OnScreen(*needed->object);
  const Vec2 inwards(covered.x < Middle().x ? 0.25f : -0.25f, 0.1f);
  // The counter runs on across calls and pieces, giving turns of 0, 70, 140, 210 and 280 degrees
  // before it starts over. At a width of 1000, a piece left of the middle with no turn is dragged
  // 250 pixels right and 100 up.
  const float turn = glm::radians(70.0f * static_cast<float>(tries++ % 5));
  const Vec2 way(inwards.x * std::cos(turn) - inwards.y * std::sin(turn),
                 inwards.x * std::sin(turn) + inwards.y * std::cos(turn));
  const Vec2 aside = covered + way * Screen::Size().x;
  Hold(session, covered, 0.05f);
  DragTo(session, covered, aside, 0.3f);
  Lift(session, aside);
  session.Run(0.4f);
}

bool TapLoosePiece(Session& session, const Ref<ObjectPart>& needed,
                   const std::vector<Ref<ObjectPart>>& loose) {
  if (!needed) return false;
  if (const Ref<ObjectPart> part = VisibleStandIn(needed, loose)) {
    // The point can be read without a check: no frame has passed since VisibleStandIn found one
    // for this very part.
    TapAt(session, *VisiblePoint(part));
    session.Run(0.25f);
    return true;
  }
  PushAside(session, needed);
  // A push counts as acting too, so the caller does not add a waiting step; the pile is looked at
  // anew on its next turn.
  return true;
}

}  // namespace toyshelf::playtest
