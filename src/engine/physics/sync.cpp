/*
 * Compares the running components with the copies kept in their states and passes the differences
 * to Bullet. A collider finds its body and becomes either one of its parts or an object of its
 * own; a body then builds a compound from its parts and takes its pose from its object; a joint
 * links bodies that are in place. Changes that Bullet cannot take in place, such as a new shape or
 * mass, are made by leaving the world and entering it again. Pose versions and serial numbers keep
 * the work small when nothing has changed.
 */
#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/space.h"

// Bullet catches up with the components here, looking only at what changed since it last looked.

namespace toyshelf {
namespace {

constexpr float kLongestStride = 1.0f;  ///< A kinematic body that leaps further was put there.

bool IsNear(Vec3 a, Vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-5f))); }
// The sign is dropped because q and -q are the same rotation. For unit quaternions the limit
// allows about 0.16 degrees.
bool IsNear(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

// Must give the same flags as `Enter` sets, or the collider would leave and enter again at each
// sync.
int FlagsFor(const ColliderState& state) {
  return (state.collider->isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0) |
         (state.owner ? btCollisionObject::CF_KINEMATIC_OBJECT
                      : btCollisionObject::CF_STATIC_OBJECT);
}

}  // namespace

// The order matters: colliders mark the shapes of their bodies stale, bodies rebuild them and
// enter the world, and joints need both bodies there with their final frames.
void Space::Sync() {
  for (const auto& state : colliders) SyncCollider(*state);
  for (const auto& state : bodies) SyncBody(*state);
  for (const auto& state : joints) SyncJoint(*state);
}

void Space::SyncCollider(ColliderState& state) {
  Collider& collider = *state.collider;
  const SceneObject& object = *collider.object;
  const uint32_t version = object.PoseVersion();
  // The version is stored at once, so a move is seen by one sync only. A collider without a shape
  // yet counts as moved.
  const bool isMoved = std::exchange(state.poseVersion, version) != version || !state.isShaped;

  // Moving to another parent shows as a move too.
  if (isMoved || state.ownerSerial != bodySerial) {
    state.ownerSerial = bodySerial;
    const Ref<Rigidbody> attached = collider.AttachedRigidbody();
    // A rigidbody that is not enlisted has no state, so its colliders are treated as having no
    // body.
    BodyState* owner = attached ? attached->state : nullptr;
    if (owner != state.owner) {
      // Done while the old owner is still set, since the object's flags were chosen for it.
      Leave(state);
      if (state.owner && state.isPart) {
        std::erase(state.owner->parts, &state);
        state.owner->isShapeStale = true;
      }
      state.isPart = false;
      state.owner = owner;
    }
  }

  // The scale follows the pose, so an object that has not moved keeps the one it had.
  const ShapeKey key =
      KeyOf(collider, state.owner != nullptr, isMoved ? std::optional<Vec3>() : state.key.scale);
  // Gaining or losing a body can change the key too: a mesh that is not convex is made of
  // triangles on its own but becomes a hull under a body.
  const bool isReshaped = !state.isShaped || !(key == state.key);
  // Bullet may still look at the old shape until the collider leaves it.
  std::shared_ptr<btCollisionShape> previous;
  if (isReshaped) {
    previous = std::move(state.shape);
    state.key = key;
    state.shape = MakeShape(key);
    // Set even when no shape could be made, so the attempt is not repeated until the key changes.
    state.isShaped = true;
  }
  // Where the shape stands in the world, looked at only when that may have changed.
  const auto position = [&] { return object.ToWorld(key.center); };
  const auto rotation = [&] { return object.Rotation(); };

  // Most colliders are parts of a body that has not moved: those look at nothing more.
  const bool isListed = state.owner && state.isPart;
  // A part is represented by its body's object, so it must not be in the world a second time by
  // itself.
  if (state.owner && !collider.isTrigger && state.shape) {
    Leave(state);
    // A collider on the body's own object keeps its place in the body however that moves; a new
    // centre or scale shows in the key instead. One on an object beneath may have shifted, so its
    // place is worked out again.
    if (!isListed || isReshaped || (isMoved && &object != state.owner->rigidbody->object)) {
      const SceneObject& bodyObject = *state.owner->rigidbody->object;
      const Quat toBody = glm::conjugate(bodyObject.Rotation());
      // With the body at (10, 0, 0), unturned, a collider at (10, 2, 0) gets the part position (0,
      // 2, 0).
      const Vec3 partPosition = toBody * (position() - bodyObject.Position());
      const Quat partRotation = toBody * rotation();
      // When the whole body moves, a child's place comes out the same but for rounding, and that
      // must not rebuild the compound each time.
      if (!isListed || isReshaped || !IsNear(partPosition, state.partPosition) ||
          !IsNear(partRotation, state.partRotation)) {
        state.partPosition = partPosition;
        state.partRotation = partRotation;
        state.owner->isShapeStale = true;
        if (!isListed) state.owner->parts.push_back(&state);
        state.isPart = true;
      }
    }
    return;
  }
  // It was a part but has become a trigger or lost its shape.
  if (isListed) {
    std::erase(state.owner->parts, &state);
    state.owner->isShapeStale = true;
    state.isPart = false;
  }
  if (!state.shape) return Leave(state);

  if (!state.standalone) {
    state.standalone = std::make_unique<btCollisionObject>();
    // The value of `kStandalone` in space.cpp, by which the callbacks know the pointer's type.
    state.standalone->setUserIndex(1);
    state.standalone->setUserPointer(&state);
  }
  btCollisionObject& standalone = *state.standalone;
  // Leaving first makes Bullet drop the pairs it set up for the old shape or flags. `Enter` below
  // sets the new flags.
  if (standalone.getCollisionShape() != state.shape.get() ||
      standalone.getCollisionFlags() != FlagsFor(state)) {
    Leave(state);
    standalone.setCollisionShape(state.shape.get());
  }
  standalone.setFriction(collider.friction);
  standalone.setRestitution(collider.bounciness);
  if (isMoved || !state.isInWorld) {
    // Keeps `IsStillPair` from skipping this object until its new place has been tested.
    state.movedFrame = Time::Frame();
    // What a solid collider leaves or comes onto must fall or be pushed. A trigger pushes nothing,
    // and the sleeping bodies it passes over are still seen by it; waking them each frame that a
    // trigger carried by a body moves kept that body and all it touched from ever sleeping.
    const bool wakes = state.isInWorld && !collider.isTrigger;
    // Once around the old place for what rested there, and again below around the new one.
    if (wakes) WakeAround(standalone);
    standalone.setWorldTransform(ToBullet(position(), rotation()));
    // The world does not refresh the bounds of sleeping objects by itself, so a moved one must
    // have it done here.
    if (state.isInWorld) world->updateSingleAabb(&standalone);
    if (wakes) WakeAround(standalone);
  }
  Enter(state);
}

void Space::LetStillOnesRest() {
  // Counted once a frame, however often casts have synced it.
  for (const auto& state : bodies) {
    if (!state->isInWorld || !state->wasKinematic || state->IsResting()) continue;
    // Counts frames that have steps. For a body last moved in frame 10, with a step in each frame,
    // the count is 1 in that frame, 2 in 11 and 3 in 12, when it is put to sleep.
    if (++state->stillFrames == BodyState::kStillFramesBeforeRest) {
      // Forced, because an ordinary change of state does not override `DISABLE_DEACTIVATION`.
      state->body->forceActivationState(ISLAND_SLEEPING);
    }
  }
}

void Space::SyncBody(BodyState& state) {
  const Rigidbody& rigidbody = *state.rigidbody;
  btRigidBody& body = *state.body;
  // Both branches take the body out, and `Enter` further down applies all the fields at once. A
  // new body starts stale, so its compound exists before it first enters.
  if (state.isShapeStale || rigidbody.centerOfMass != state.appliedCenter) {
    Leave(state);
    RebuildShape(state);
  } else if (rigidbody.isKinematic != state.wasKinematic ||
             rigidbody.useGravity != state.usedGravity || rigidbody.mass != state.appliedMass ||
             rigidbody.drag != state.appliedDrag ||
             rigidbody.angularDrag != state.appliedAngularDrag) {
    Leave(state);
  }
  if (!state.parts.empty()) {
    // Bullet has one friction and one bounciness for a whole body, so the first part decides for
    // all.
    body.setFriction(state.parts.front()->collider->friction);
    body.setRestitution(state.parts.front()->collider->bounciness);
  }

  const SceneObject& object = *rigidbody.object;
  const uint32_t version = object.PoseVersion();
  // `WriteBack` noted the version it left behind, so only moves made elsewhere show here.
  const bool isMoved = std::exchange(state.poseVersion, version) != version;
  if (state.IsResting() && state.isInWorld && !isMoved) return;
  const Quat rotation = object.Rotation();
  const btTransform pose = ToBullet(object.Position() + rotation * state.centerOffset, rotation);
  if (!state.isInWorld) {
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    // A dynamic body keeps its speed when it leaves and enters again for a changed field; a
    // kinematic one starts from rest.
    body.setLinearVelocity(rigidbody.isKinematic ? btVector3(0, 0, 0) : body.getLinearVelocity());
    Enter(state);
  } else if (isMoved && !state.wasKinematic) {
    WakeAround(body);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    world->updateSingleAabb(&body);
    body.activate(true);
  }
  if (state.wasKinematic) {
    if (isMoved) {
      // Asked before the count is reset, since that ends the rest. A sleeping kinematic body gets
      // no speed from Bullet and would not push.
      if (state.IsResting()) body.forceActivationState(DISABLE_DEACTIVATION);
      state.stillFrames = 0;
    }
    // Where the last step left the body, not where its object was, so the coming steps start
    // without a jump.
    const btTransform& last = body.getInterpolationWorldTransform();
    state.fromPosition = FromBullet(last.getOrigin());
    state.fromRotation = FromBullet(last.getRotation());
    state.toPosition = FromBullet(pose.getOrigin());
    state.toRotation = rotation;
    // A move of 0.5 over two steps goes 0.25 in each. A longer leap than the limit starts at its
    // end, so it yields no speed to fling others with.
    if (glm::distance(state.fromPosition, state.toPosition) > kLongestStride) {
      state.fromPosition = state.toPosition;
      state.fromRotation = state.toRotation;
      body.setInterpolationWorldTransform(pose);
    }
    // Casts before the next step see it where its object is.
    body.setWorldTransform(pose);
    world->updateSingleAabb(&body);
  }
}

// The body must be out of the world, since its shape and frame change here.
void Space::RebuildShape(BodyState& state) {
  const Rigidbody& rigidbody = *state.rigidbody;
  Vec3 center;
  if (rigidbody.centerOfMass) {
    // The offset is kept without scale, so the object's scale is worked in here.
    center = *rigidbody.centerOfMass * rigidbody.object->WorldScale();
  } else {
    Bounds bounds;
    for (const ColliderState* part : state.parts) {
      btVector3 min, max;
      part->shape->getAabb(ToBullet(part->partPosition, part->partRotation), min, max);
      bounds.Add(FromBullet(min));
      bounds.Add(FromBullet(max));
    }
    // The middle of the box around the parts, not weighted by their size: parts reaching from x =
    // 0 to x = 4 give 2.
    if (!bounds.IsEmpty()) center = bounds.Center();
  }
  constexpr int kPartsForTree = 4;
  // Five parts or more get a search tree; fewer are simply gone through.
  auto compound = std::make_unique<btCompoundShape>(state.parts.size() > kPartsForTree,
                                                    static_cast<int>(state.parts.size()));
  state.shapes.clear();
  for (const ColliderState* part : state.parts) {
    // Bullet takes a body's origin for its centre of mass, so the parts are shifted to put the
    // centre there.
    compound->addChildShape(ToBullet(part->partPosition - center, part->partRotation),
                            part->shape.get());
    // The compound holds bare pointers, so this keeps the shapes alive even when a collider swaps
    // its own.
    state.shapes.push_back(part->shape);
  }
  // Given to the body before the old compound is freed on the next line.
  state.body->setCollisionShape(state.parts.empty() ? placeholder.get() : compound.get());
  state.compound = std::move(compound);
  // Joint frames are relative to the body's frame, so they are made anew only when that has moved.
  if (!IsNear(center, state.centerOffset)) ++state.serial;
  state.centerOffset = center;
  state.appliedCenter = rigidbody.centerOfMass;
  state.isShapeStale = false;
}

void Space::SyncJoint(JointState& state) {
  const Joint& joint = *state.joint;
  const Ref<Rigidbody> own = joint.object->Get<Rigidbody>();
  BodyState* first = own && own->IsRunning() ? own->state : nullptr;
  BodyState* second = nullptr;
  if (joint.connectedBody && joint.connectedBody->IsRunning()) second = joint.connectedBody->state;
  // A constraint exists only with a first body, so `first` is not null once it equals
  // `state.first`.
  const bool isCurrent =
      state.constraint && first == state.first && second == state.second &&
      first->serial == state.firstSerial && (!second || second->serial == state.secondSerial) &&
      joint.anchor == state.anchor && joint.axis == state.axis &&
      joint.swingLimit == state.swingLimit && joint.twistLimit == state.twistLimit;
  if (isCurrent) return;
  if (state.constraint) world->removeConstraint(state.constraint.get());
  state.constraint.reset();
  state.first = state.second = nullptr;
  // Tried again at each sync until the bodies are in the world. A connected body that is not
  // running gives no joint, rather than one fixed to the world.
  if (!first || !first->isInWorld || (joint.connectedBody && (!second || !second->isInWorld))) {
    return;
  }

  // Bullet twists about the frame's x axis.
  const SceneObject& object = *joint.object;
  // An axis without length falls back to the object's own x axis.
  const Vec3 axis = Normalized(joint.axis) == Vec3() ? kRight : Normalized(joint.axis);
  const btTransform pose =
      ToBullet(object.ToWorld(joint.anchor), object.Rotation() * Quat(kRight, axis));
  // Both frames come from the same world pose, so the joint starts out satisfied, and the bodies'
  // present pose is the middle of its limits.
  const btTransform inFirst = first->body->getWorldTransform().inverse() * pose;
  std::unique_ptr<btConeTwistConstraint> constraint =
      second ? std::make_unique<btConeTwistConstraint>(
                   *first->body, *second->body, inFirst,
                   second->body->getWorldTransform().inverse() * pose)
             : std::make_unique<btConeTwistConstraint>(*first->body, inFirst);
  const float swing = glm::radians(std::max(joint.swingLimit, 0.0f));
  // Equal swing limits make a round cone. The fields are in degrees, and negative ones lock the
  // joint like zero.
  constraint->setLimit(swing, swing, glm::radians(std::max(joint.twistLimit, 0.0f)));
  // The flag stops the two joined bodies from colliding with each other.
  world->addConstraint(constraint.get(), true);
  state.constraint = std::move(constraint);
  state.first = first;
  state.second = second;
  state.firstSerial = first->serial;
  state.secondSerial = second ? second->serial : -1;
  state.anchor = joint.anchor;
  state.axis = joint.axis;
  state.swingLimit = joint.swingLimit;
  state.twistLimit = joint.twistLimit;
}

}  // namespace toyshelf
