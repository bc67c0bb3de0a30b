/*
 * Keeps Bullet's world in step with the app's frames and decides which of its objects may meet.
 * Adding a component only makes a state for it; Bullet hears of it at the next sync, through the
 * `Enter` and `Leave` pairs at the end. `Update` turns frame time into fixed steps: it syncs,
 * steps, writes the new poses to the objects and then raises contact events. Bullet objects carry
 * a user index and a pointer to their state, which is how the callbacks get back from Bullet to
 * the components. States are held by pointer, so these addresses last until the component is
 * removed.
 */
#include "engine/physics/space.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/app_local.h"
#include "engine/core/time.h"

namespace toyshelf {
namespace {

constexpr float kStep = 1.0f / 60;
/// After a long frame the world falls behind rather than stepping for ever.
constexpr int kMostSteps = 4;
constexpr float kGravity = 9.81f;
// A pile of pieces a few tenths of a unit across jitters for long below Bullet's own thresholds.
constexpr float kSleepingSpeed = 0.5f;
constexpr float kSleepingSpin = 0.8f;
constexpr float kQuietBeforeSleep = 0.5f;

// Tells what type a Bullet object's user pointer has. `SyncCollider` writes the value of
// `kStandalone` as a plain 1, so the two must change together.
enum UserKind { kStandalone = 1, kBody = 2 };

/// What the pair filter needs to know of one Bullet object.
struct Side {
  // Set only for an object of its own. A body's object leaves it null, whatever its parts.
  const ColliderState* collider = nullptr;
  // The body itself, or the body that carries this trigger; null for a static collider.
  const BodyState* body = nullptr;
  bool isTrigger = false;
  bool isDynamic = false;
};

Side SideOf(const btCollisionObject& object) {
  Side side;
  if (object.getUserIndex() == kStandalone) {
    side.collider = static_cast<const ColliderState*>(object.getUserPointer());
    side.body = side.collider->owner;
    // Read from Bullet's flags, not from the component, so a changed field counts only once the
    // collider has been synced.
    side.isTrigger = (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
  } else if (object.getUserIndex() == kBody) {
    side.body = static_cast<const BodyState*>(object.getUserPointer());
    // `wasKinematic` is what the body entered the world with, so a fresh change to `isKinematic`
    // does not count before the sync.
    side.isDynamic = !side.body->wasKinematic;
  }
  return side;
}

// Needs a side with a collider or a body. A compound yields all its parts.
std::vector<const Collider*> CollidersOf(const Side& side) {
  if (side.collider) return {side.collider->collider};
  std::vector<const Collider*> all;
  for (const ColliderState* part : side.body->parts) all.push_back(part->collider);
  return all;
}

/// Decides which Bullet objects may meet at all.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const Space& space) : space(space) {}

  // Bullet asks this when the bounds of two objects begin to overlap, so a change in the answer
  // does not touch pairs it already holds.
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const Side a = SideOf(*static_cast<btCollisionObject*>(first->m_clientObject));
    const Side b = SideOf(*static_cast<btCollisionObject*>(second->m_clientObject));
    // A trigger carried by a body never meets that body.
    if (a.body && a.body == b.body) return false;
    // Without parts a body wears the placeholder sphere, which must not touch anything.
    if ((!a.collider && a.body->parts.empty()) || (!b.collider && b.body->parts.empty())) {
      return false;
    }
    // A trigger needs a body on at least one side, so a static trigger ignores static colliders.
    // Solid pairs need a dynamic side, since nothing else in them could be pushed.
    if (a.isTrigger || b.isTrigger) {
      if (!a.body && !b.body) return false;
    } else if (!a.isDynamic && !b.isDynamic) {
      return false;
    }
    return !AllIgnored(a, b);
  }

 private:
  // Two compounds are one pair to Bullet, so it can be dropped only when each combination of their
  // colliders is ignored. With two parts against three, five ignored combinations out of six still
  // let the pair through.
  bool AllIgnored(const Side& a, const Side& b) const {
    for (const Collider* first : CollidersOf(a)) {
      for (const Collider* second : CollidersOf(b)) {
        if (!space.IsIgnored(*first, *second)) return false;
      }
    }
    return true;
  }

  const Space& space;
};

class WakeCallback final : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // Forcing the activation also restarts Bullet's count of quiet time, so the body gets the full
    // wait before it sleeps again.
    if (!object->isStaticOrKinematicObject()) object->activate(true);
    return true;
  }
};

/// Whether neither side of a pair can have moved since Bullet last looked at it: a trigger of its
/// own that stood still, and a body at rest. What they touched then, they touch now.
bool IsStillPair(const btBroadphasePair& pair) {
  const Side a = SideOf(*static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  const Side b = SideOf(*static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  const Side& trigger = a.isTrigger ? a : b;
  const Side& other = a.isTrigger ? b : a;
  // Only a trigger without a body qualifies, and only against a body's own object; all other pairs
  // go the usual way.
  if (!trigger.isTrigger || trigger.body || other.collider || !other.body) return false;
  // A trigger that moved in frame 10 is tested in frames 10 and 11 and may be skipped from 12 on,
  // so its new place has been looked at first.
  if (Time::Frame() - trigger.collider->movedFrame < 2) return false;
  return other.body->IsResting() || !other.body->body->isActive();
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
  // Skipping a pair leaves its earlier contact points in place, so the touch is not lost.
  if (!IsStillPair(pair)) btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

/// Bullet's damping keeps (1 - d)^t of the speed after t seconds; drag keeps 1 / (1 + drag t).
float Damping(float drag) {
  // Solves (1 - d)^step = 1 / (1 + drag * step) for d, so both lose the same over one step. A drag
  // of 0 gives 0, 0.05 gives about 0.049 and 1 gives about 0.63. Negative drag counts as none.
  return std::clamp(1 - std::pow(1 + std::max(drag, 0.0f) * kStep, -1 / kStep), 0.0f, 1.0f);
}

}  // namespace

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// `Quat` takes w first, Bullet takes it last.
Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Defined here because the header only names the Bullet classes, and a `unique_ptr` needs the
// whole type to destroy what it holds.
ColliderState::ColliderState() = default;
ColliderState::~ColliderState() = default;
BodyState::BodyState() = default;
BodyState::~BodyState() = default;
JointState::JointState() = default;
JointState::~JointState() = default;

Space& Space::Current() {
  static AppLocal<Space> space;
  return *space;
}

Space::Space()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), configuration.get())),
      filter(std::make_unique<PairFilter>(*this)),
      placeholder(std::make_unique<btSphereShape>(0.01f)) {
  // A pile lies still for this long before it sleeps. Bullet keeps it for the whole process.
  gDeactivationTime = kQuietBeforeSleep;
  // Bullet gives this to bodies as they are added, unless they opt out as `Enter` makes those
  // without gravity do.
  world->setGravity({0, -kGravity, 0});
  dispatcher->setNearCallback(NearCallback);
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  // What sleeps or stands still keeps its bounds; whatever moves them updates them.
  world->setForceUpdateAllAabbs(false);
}

// Constraints point at bodies, so they go first. All is taken out while the world and its
// broadphase still exist.
Space::~Space() {
  for (const auto& joint : joints) {
    if (joint->constraint) world->removeConstraint(joint->constraint.get());
  }
  for (const auto& body : bodies) Leave(*body);
  for (const auto& collider : colliders) Leave(*collider);
}

// The state lives behind a pointer because the collider, its body's `parts` and Bullet all keep
// its address while the vector grows.
void Space::Add(Collider& collider) {
  auto& state = *colliders.emplace_back(std::make_unique<ColliderState>());
  state.collider = &collider;
  collider.state = &state;
}

void Space::Remove(Collider& collider) {
  ColliderState* state = std::exchange(collider.state, nullptr);
  if (!state) return;
  // The state owns the Bullet object, so the world must let go of it before the state is erased.
  Leave(*state);
  // Only listed parts change the body's shape; a carried trigger has an owner too but is no part.
  // The compound stays usable until it is rebuilt, because the body's `shapes` keeps the old shape
  // alive.
  if (state->owner && state->isPart) {
    std::erase(state->owner->parts, state);
    state->owner->isShapeStale = true;
  }
  std::erase_if(colliders, [&](const auto& each) { return each.get() == state; });
}

void Space::Add(Rigidbody& rigidbody) {
  auto& state = *bodies.emplace_back(std::make_unique<BodyState>());
  state.rigidbody = &rigidbody;
  // Bullet wants a shape from the start. The zero mass is also temporary: `Enter` sets the real
  // one.
  state.body = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(0, nullptr, placeholder.get()));
  state.body->setUserIndex(kBody);
  state.body->setUserPointer(&state);
  state.body->setSleepingThresholds(kSleepingSpeed, kSleepingSpin);
  rigidbody.state = &state;
  // Makes colliders look for their body again at the next sync, even those that have not moved.
  ++bodySerial;
}

void Space::Remove(Rigidbody& rigidbody) {
  BodyState* state = std::exchange(rigidbody.state, nullptr);
  if (!state) return;
  // Must come before the body is destroyed, as the constraints refer to it.
  DropJointsOf(*state);
  Leave(*state);
  for (ColliderState* part : state->parts) {
    part->owner = nullptr;
    part->isPart = false;
  }
  // What still names this owner is not a part, such as a carried trigger. It leaves the world now
  // and the next sync brings it back as a static one.
  for (const auto& collider : colliders) {
    if (collider->owner == state) {
      Leave(*collider);
      collider->owner = nullptr;
    }
  }
  std::erase_if(bodies, [&](const auto& each) { return each.get() == state; });
  ++bodySerial;
}

void Space::Add(Joint& joint) {
  auto& state = *joints.emplace_back(std::make_unique<JointState>());
  state.joint = &joint;
  joint.state = &state;
}

void Space::Remove(Joint& joint) {
  JointState* state = std::exchange(joint.state, nullptr);
  if (!state) return;
  // Bullet keeps a bare pointer to the constraint, so it is removed before the state that owns it
  // goes.
  if (state->constraint) world->removeConstraint(state->constraint.get());
  std::erase_if(joints, [&](const auto& each) { return each.get() == state; });
}

// The joint itself stays enlisted, and `SyncJoint` makes a new constraint once its bodies are
// there again.
void Space::DropJointsOf(const BodyState& body) {
  for (const auto& joint : joints) {
    if (joint->constraint && (joint->first == &body || joint->second == &body)) {
      world->removeConstraint(joint->constraint.get());
      joint->constraint.reset();
      joint->first = joint->second = nullptr;
    }
  }
}

void Space::Ignore(Ref<Collider> first, Ref<Collider> second) {
  std::erase_if(ignored, [](const auto& pair) { return !pair.first || !pair.second; });
  // Ordering the two makes the pair the same whichever way round it is given; `IsIgnored` orders
  // them likewise.
  ignored.insert(std::minmax<AnyRef>(first, second));
  // A pair that Bullet already holds stays until it is dropped.
  const auto objectOf = [](const Collider& collider) -> btCollisionObject* {
    const ColliderState* state = collider.state;
    if (!state) return nullptr;
    if (state->standalone && state->isInWorld) return state->standalone.get();
    if (state->owner && state->owner->isInWorld) return state->owner->body.get();
    return nullptr;
  };
  btCollisionObject* a = objectOf(*first);
  btCollisionObject* b = objectOf(*second);
  // Two parts of one body share an object, and there is no pair to drop.
  if (!a || !b || a == b) return;
  // Asks the filter again instead of dropping at once, since other parts of the two bodies may
  // still have to meet.
  if (!filter->needBroadphaseCollision(a->getBroadphaseHandle(), b->getBroadphaseHandle())) {
    world->getPairCache()->removeOverlappingPair(a->getBroadphaseHandle(), b->getBroadphaseHandle(),
                                                 dispatcher.get());
  }
}

bool Space::IsIgnored(const Collider& first, const Collider& second) const {
  // The filter asks this for each combination of parts, so the usual case of nothing ignored is
  // answered without building a key.
  return !ignored.empty() && ignored.contains(std::minmax<AnyRef>(first, second));
}

void Space::Update() {
  // Further calls in the same frame do nothing, so time is not counted twice.
  if (Time::Frame() == lastFrame) return;
  lastFrame = Time::Frame();
  unsimulated += Time::Delta();
  // A frame of exactly one step must not fall short of it by a rounding.
  int steps = static_cast<int>(std::floor(unsimulated / kStep + 1e-3));
  // What is left over waits for later frames: 0.025 s gives one step and keeps about 0.008 s. The
  // rounding allowance above can take slightly more than there is, hence the floor at zero.
  unsimulated = std::max(unsimulated - steps * double(kStep), 0.0);
  // A frame of 0.5 s asks for 30 steps; it gets 4, and the rest of the time is dropped rather than
  // carried over.
  if (steps > kMostSteps) {
    steps = kMostSteps;
    unsimulated = 0;
  }
  // Fast frames may end here, with neither a sync nor contact events.
  if (steps == 0) return;
  Sync();
  // Follows the sync, which resets the count of those that moved.
  LetStillOnesRest();
  for (int step = 0; step < steps; ++step) {
    // With three steps the progress is 1/3, 2/3 and 1, so a kinematic body reaches its target on
    // the last one.
    Substep(kStep, float(step + 1) / float(steps), step == 0);
  }
  WriteBack();
  RaiseContactEvents();
}

void Space::Substep(float seconds, float progress, bool isFirst) {
  for (const auto& state : bodies) {
    btRigidBody& body = *state->body;
    if (!state->isInWorld || state->IsResting()) continue;
    if (state->wasKinematic) {
      // Bullet works out a kinematic body's speed from how far it went since the previous step,
      // and pushes others with it. Moving it the whole way at once would make that speed too high.
      body.setWorldTransform(
          ToBullet(glm::mix(state->fromPosition, state->toPosition, progress),
                   glm::slerp(state->fromRotation, state->toRotation, progress)));
      world->updateSingleAabb(&body);
    } else if (isFirst && (state->force != Vec3() || state->torque != Vec3())) {
      // Bullet clears forces after a step, so what was gathered acts in the first step only,
      // however many follow.
      body.applyCentralForce(ToBullet(state->force));
      body.applyTorque(ToBullet(state->torque));
      state->force = state->torque = Vec3();
    }
  }
  // With zero substeps allowed, Bullet takes one step of exactly this length and keeps no time
  // account of its own.
  world->stepSimulation(seconds, 0, seconds);
  GatherContacts();
}

void Space::WriteBack() {
  std::vector<BodyState*> moved;
  for (const auto& state : bodies) {
    if (state->isInWorld && !state->wasKinematic && state->body->isActive()) {
      moved.push_back(state.get());
    }
  }
  // A body beneath another moving one is put in place after it.
  const auto depth = [](const BodyState* state) {
    int levels = 0;
    for (auto at = state->rigidbody->object->Parent(); at; at = at->Parent()) ++levels;
    return levels;
  };
  // Being stable, the sort keeps bodies of equal depth in the order they came.
  std::ranges::stable_sort(moved, {}, depth);
  for (BodyState* state : moved) {
    SceneObject& object = *state->rigidbody->object;
    const btTransform& frame = state->body->getWorldTransform();
    const Quat rotation = FromBullet(frame.getRotation());
    object.SetRotation(rotation);
    // The body's frame is at its centre of mass, so the offset is turned and taken off. Unturned,
    // with an offset of (0, 1, 0) and the frame at height 5, the object goes to height 4.
    object.SetPosition(FromBullet(frame.getOrigin()) - rotation * state->centerOffset);
  }
  // Noted after all have been placed, so `SyncBody` does not take these moves for the game's.
  // Otherwise it would wake the bodies each time and they would never sleep.
  for (BodyState* state : moved) state->poseVersion = state->rigidbody->object->PoseVersion();
}

Collider* Space::ColliderOf(const btCollisionObject* object, int part) {
  if (object->getUserIndex() == kStandalone) {
    return static_cast<const ColliderState*>(object->getUserPointer())->collider;
  }
  if (object->getUserIndex() != kBody) return nullptr;
  const auto& parts = static_cast<const BodyState*>(object->getUserPointer())->parts;
  // `RebuildShape` adds children in the order of `parts`, so Bullet's child index serves here.
  // Without a usable index, only a body with a single part has a clear answer.
  if (part >= 0 && part < std::ssize(parts)) return parts[part]->collider;
  return parts.size() == 1 ? parts.front()->collider : nullptr;
}

void Space::WakeAround(const btVector3& min, const btVector3& max) {
  const btVector3 margin(0.05f, 0.05f, 0.05f);
  WakeCallback wake;
  // Compares bounds, not shapes, so it may wake bodies that are near without touching.
  broadphase->aabbTest(min - margin, max + margin, wake);
}

void Space::WakeAround(const btCollisionObject& object) {
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  WakeAround(min, max);
}

void Space::Enter(ColliderState& state) {
  if (state.isInWorld || !state.standalone) return;
  const bool isTrigger = state.collider->isTrigger;
  // The pair filter reads the trigger flag from here, so the flags must be set before the object
  // is added.
  state.standalone->setCollisionFlags(
      (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0) |
      (state.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
  // A trigger keeps looking for what comes in; a solid one waits for something to move.
  state.standalone->forceActivationState(isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world->addCollisionObject(state.standalone.get(), btBroadphaseProxy::DefaultFilter,
                            btBroadphaseProxy::AllFilter);
  state.isInWorld = true;
  WakeAround(*state.standalone);
}

void Space::Leave(ColliderState& state) {
  if (!state.isInWorld) return;
  // Must come before the removal: what rested on it would otherwise sleep on in the air.
  WakeAround(*state.standalone);
  world->removeCollisionObject(state.standalone.get());
  state.isInWorld = false;
}

void Space::Enter(BodyState& state) {
  if (state.isInWorld) return;
  btRigidBody& body = *state.body;
  const Rigidbody& rigidbody = *state.rigidbody;
  // These copies are what `SyncBody` compares the fields with, and the filter reads `wasKinematic`
  // while the body is being added.
  state.wasKinematic = rigidbody.isKinematic;
  state.usedGravity = rigidbody.useGravity;
  state.appliedMass = rigidbody.mass;
  state.appliedDrag = rigidbody.drag;
  state.appliedAngularDrag = rigidbody.angularDrag;
  state.stillFrames = 0;
  if (state.wasKinematic) {
    body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bullet takes a mass of zero for a static body, so zero and negative masses become a tiny
    // one.
    const float mass = std::max(rigidbody.mass, 1e-4f);
    btVector3 inertia(mass, mass, mass);
    // A body without parts has no shape to work from and uses its mass as inertia about each axis.
    if (!state.parts.empty()) state.compound->calculateLocalInertia(mass, inertia);
    body.setCollisionFlags(0);
    body.setMassProps(mass, inertia);
    body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  body.setFlags(rigidbody.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  // Bullet turns this into a force using the mass, so it must follow `setMassProps`.
  body.setGravity(btVector3(0, rigidbody.useGravity ? -kGravity : 0, 0));
  body.setDamping(Damping(rigidbody.drag), Damping(rigidbody.angularDrag));
  // Depends on the body's rotation, so the caller must have placed the body already.
  body.updateInertiaTensor();
  world->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  state.isInWorld = true;
}

void Space::Leave(BodyState& state) {
  if (!state.isInWorld) return;
  WakeAround(*state.body);
  world->removeRigidBody(state.body.get());
  state.isInWorld = false;
}

}  // namespace toyshelf
