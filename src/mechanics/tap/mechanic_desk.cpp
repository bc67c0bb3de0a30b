/*
 * Sets up a chunk and a mechanic in the order they depend on each other: the chunk is placed and
 * generated, its pieces may be dropped, and only then is the mechanic made and initialized with
 * it.
 */
#include "mechanics/tap/mechanic_desk.h"

#include "engine/core/random.h"
#include "level/level/level.h"
#include "level/mechanics/base_controller.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/parts_pack.h"
#include "shell/effects/effect_handler.h"

namespace toyshelf {

REGISTER_COMPONENT(MechanicDesk);

void MechanicDesk::Describe(Fields& fields) {
  fields("chunkPrefab", chunkPrefab)("mechanicPrefab", mechanicPrefab)("partsPack", partsPack);
  fields("chunkLocation", chunkLocation)("isDropPieces", isDropPieces);
  fields("dropCentre", dropCentre)("dropSize", dropSize);
}

void MechanicDesk::OnStart() {
  chunk = Instantiate(chunkPrefab, object);
  chunk->object->SetLocalPosition(chunkLocation.localPosition);
  chunk->object->SetLocalEulerAngles(chunkLocation.localEulerAngles);
  chunk->Generate();
  if (isDropPieces) DropPieces(*chunk, dropCentre, dropSize);
  mechanic = Instantiate(mechanicPrefab, object);
  // Set before Initialize, so that whatever asks the level for the current mechanic during it gets
  // this one's type.
  Level::SetCurrentMechanic(mechanic->GetMechanicType());
  mechanic->Initialize(chunk, partsPack);
}

void MechanicDesk::DropPieces(Chunk& chunk, Vec3 centre, Vec3 size) {
  Random& random = Random::Shared();
  // Grows by 0.35 a piece, so three pieces start 0.35, 0.7 and 1.05 above the centre. Only x and z
  // of the size are used.
  float height = 0;
  for (const Ref<ObjectPart>& part : chunk.GetObjectModel()->AllObjectParts()) {
    // One above another, so that they do not start inside each other.
    height += 0.35f;
    part->object->SetPosition(
        centre + Vec3(random.Float(-size.x, size.x), height, random.Float(-size.z, size.z)));
    part->object->SetEulerAngles(PartsPack::GetRandomEulerAngle());
    part->EnableRigidbody(true);
  }
}

}  // namespace toyshelf
