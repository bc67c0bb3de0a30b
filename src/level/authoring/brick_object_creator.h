#pragma once

namespace toyshelf {

class SceneObject;

/// Turns an imported model into a detail: `root` gets a `Detail` and each direct child becomes a
/// piece with a box collider, a rigidbody and an `ObjectPart` where it lacks them, its name cut at
/// the first "." and its side read from the name; then the build order and the slots are found.
/// Everything goes on the pieces' layer.
void TurnIntoDetail(SceneObject& root);

}  // namespace toyshelf
