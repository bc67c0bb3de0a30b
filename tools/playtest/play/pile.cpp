#include "playtest/play/pile.h"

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
  const float reach = 0.02f * Screen::Size().x;
  const Vec2 middle = OnScreen(*piece->object);
  for (const Vec2& offset : {Vec2(0, 0), Vec2(reach, 0), Vec2(-reach, 0), Vec2(0, reach),
                             Vec2(0, -reach), Vec2(reach, reach), Vec2(-reach, -reach)}) {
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
  const Vec2 covered = OnScreen(*needed->object);
  const Vec2 aside =
      covered + Vec2(covered.x < Middle().x ? 0.25f : -0.25f, 0.1f) * Screen::Size().x;
  Hold(session, covered, 0.05f);
  DragTo(session, covered, aside, 0.3f);
  Lift(session, aside);
  session.Run(0.4f);
}

bool TapLoosePiece(Session& session, const Ref<ObjectPart>& needed,
                   const std::vector<Ref<ObjectPart>>& loose) {
  if (!needed) return false;
  if (const Ref<ObjectPart> part = VisibleStandIn(needed, loose)) {
    TapAt(session, *VisiblePoint(part));
    session.Run(0.25f);
    return true;
  }
  PushAside(session, needed);
  return true;
}

}  // namespace toyshelf::playtest
