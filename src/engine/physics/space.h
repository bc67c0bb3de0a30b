#pragma once

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

// Bullet stays behind this header: its classes are only named here, and used in the .cpp files.
class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConstraintSolver;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btQuaternion;
class btRigidBody;
class btTransform;
class btTypedConstraint;
class btVector3;

namespace toyshelf {

/// What a collider's shape was made from; a new one means a new shape.
struct ShapeKey {
  enum class Kind { Box, Hull, Triangles } kind = Kind::Box;
  Vec3 center;
  Vec3 size;
  Vec3 scale;
  std::shared_ptr<const Mesh> mesh;
  int meshVersion = 0;

  friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

struct BodyState;

/// A running collider as physics holds it.
struct ColliderState {
  ColliderState();
  ~ColliderState();

  Collider* collider = nullptr;
  /// Its rigidbody, when it is part of that body's shape or a trigger carried by it.
  BodyState* owner = nullptr;
  ShapeKey key;
  std::shared_ptr<btCollisionShape> shape;
  /// A static collider or a trigger is an object of its own; the others are parts of a body.
  std::unique_ptr<btCollisionObject> standalone;
  bool isInWorld = false;
  bool isShaped = false;
  /// Whether it is listed among its owner's parts.
  bool isPart = false;
  /// Of its object, when the collider last looked at it.
  uint32_t poseVersion = 0;
  int ownerSerial = -1;
  /// As a part: where the shape sits in its body's object, without scale.
  Vec3 partPosition;
  Quat partRotation;
  /// The frame in which it last moved or came into the world.
  int movedFrame = 0;
};

/// A running rigidbody as physics holds it.
struct BodyState {
  BodyState();
  ~BodyState();

  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderState*> parts;
  /// What its compound is made of, kept while the parts change until it is rebuilt.
  std::vector<std::shared_ptr<btCollisionShape>> shapes;
  bool isInWorld = false;
  bool isShapeStale = true;
  /// Of its object after physics last moved it or looked at it.
  uint32_t poseVersion = 0;
  /// Grows whenever the body's frame moves relative to its object, which joints must follow.
  int serial = 0;
  /// Where the body's frame (its centre of mass) sits in its object, without scale.
  Vec3 centerOffset;
  // What the body was last given, to see what changed.
  bool wasKinematic = false;
  bool usedGravity = true;
  float appliedMass = -1;
  float appliedDrag = -1;
  float appliedAngularDrag = -1;
  std::optional<Vec3> appliedCenter;
  // Forces for the next step, about the centre of mass.
  Vec3 force;
  Vec3 torque;
  // A kinematic body goes from one pose to the other over the frame's steps.
  Vec3 fromPosition, toPosition;
  Quat fromRotation, toRotation;
  /// Frames that a kinematic body has stood still, the one it last moved in counting as the first,
  /// up to `kStillFramesBeforeRest`. Once Bullet has seen it still for a whole frame it rests:
  /// asleep to Bullet, and left alone by the steps until it moves.
  static constexpr int kStillFramesBeforeRest = 3;
  int stillFrames = 0;
  bool IsResting() const { return stillFrames >= kStillFramesBeforeRest; }
};

struct JointState {
  JointState();
  ~JointState();

  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyState* first = nullptr;
  BodyState* second = nullptr;
  int firstSerial = -1;
  int secondSerial = -1;
  // The fields it was made with.
  Vec3 anchor, axis;
  float swingLimit = 0, twistLimit = 0;
};

/// Two colliders that touch, the older first.
struct ContactPair {
  Ref<Collider> first;
  Ref<Collider> second;
  Vec3 point;
  bool isTrigger = false;

  friend bool operator<(const ContactPair& a, const ContactPair& b) {
    return std::pair<AnyRef, AnyRef>(a.first, a.second) <
           std::pair<AnyRef, AnyRef>(b.first, b.second);
  }
  friend bool operator==(const ContactPair& a, const ContactPair& b) {
    return !(a < b) && !(b < a);
  }
};

/// The physical world of the running app: Bullet's world and the state of every running
/// collider, rigidbody and joint. Components enlist in `OnEnable` and leave in `OnDisable`; the
/// world catches up with their fields and objects lazily, before each step and each question.
class Space {
 public:
  static Space& Current();
  Space();
  ~Space();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& rigidbody);
  void Remove(Rigidbody& rigidbody);
  void Add(Joint& joint);
  void Remove(Joint& joint);
  void Ignore(Ref<Collider> first, Ref<Collider> second);
  bool IsIgnored(const Collider& first, const Collider& second) const;

  void Update();
  /// Brings Bullet up to date with the components and their objects.
  void Sync();
  /// Once a frame: puts kinematic bodies that have stood still to sleep.
  void LetStillOnesRest();

  std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
  std::optional<Hit> Sweep(const btConvexShape& shape, const Ray& ray, Quat rotation,
                           float maxDistance, LayerMask layers);
  std::vector<Ref<Collider>> Overlap(const btCollisionShape& shape, Vec3 position, Quat rotation,
                                     LayerMask layers);

  /// The collider that a Bullet object stands for, with the part of a body's shape it was given.
  static Collider* ColliderOf(const btCollisionObject* object, int part);
  /// Wakes every body whose bounds meet these, grown a little.
  void WakeAround(const btVector3& min, const btVector3& max);
  void WakeAround(const btCollisionObject& object);

 private:
  void SyncCollider(ColliderState& state);
  void SyncBody(BodyState& body);
  void SyncJoint(JointState& joint);
  void RebuildShape(BodyState& body);
  void Enter(ColliderState& state);
  void Leave(ColliderState& state);
  void Enter(BodyState& body);
  void Leave(BodyState& body);
  void DropJointsOf(const BodyState& body);
  void Substep(float seconds, float progress, bool isFirst);
  void WriteBack();
  void GatherContacts();
  void RaiseContactEvents();

  std::unique_ptr<btCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;
  /// Stands in for the shape of a body without colliders, which meets nothing.
  std::unique_ptr<btCollisionShape> placeholder;

  // In the order they came, which keeps runs alike.
  std::vector<std::unique_ptr<ColliderState>> colliders;
  std::vector<std::unique_ptr<BodyState>> bodies;
  std::vector<std::unique_ptr<JointState>> joints;
  std::set<std::pair<AnyRef, AnyRef>> ignored;
  /// As of the last step, in order.
  std::vector<ContactPair> touching;
  /// Touches begun (true) and ended (false) since the events were last raised.
  std::vector<std::pair<ContactPair, bool>> changes;
  /// Grows whenever a rigidbody comes or goes, so colliders look for theirs again.
  int bodySerial = 0;
  double unsimulated = 0;
  int lastFrame = -1;
};

// Between our maths and Bullet's.
btVector3 ToBullet(Vec3 v);
btQuaternion ToBullet(Quat q);
btTransform ToBullet(Vec3 position, Quat rotation);
Vec3 FromBullet(const btVector3& v);
Quat FromBullet(const btQuaternion& q);

/// The shape of a collider as it is now, and what it is made from.
/// `scale`, when given, stands for the object's world scale.
ShapeKey KeyOf(const Collider& collider, bool isMoving, std::optional<Vec3> scale = {});
std::shared_ptr<btCollisionShape> MakeShape(const ShapeKey& key);
/// A box with a margin that suits its size.
std::unique_ptr<btCollisionShape> MakeBox(Vec3 halfExtents);

}  // namespace toyshelf
