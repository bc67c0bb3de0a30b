/*
 * Lays a key through the base class and lists it among the parts of the chunk's model, if both
 * exist.
 */
#include "level/level/scripted_mechanic.h"

#include "level/model/chunk.h"
#include "meta/chests/key.h"

namespace toyshelf {

REGISTER_COMPONENT(ScriptedMechanic);

Ref<Key> ScriptedMechanic::LayKey(Ref<SceneObject> parent) {
  const Ref<Key> key = CreateKey(parent);
  if (key && chunk) chunk->GetObjectModel()->AllObjectParts().push_back(key);
  return key;
}

}  // namespace toyshelf
