/*
 * Keeps the tree of objects, their poses and their active flags in step. A pose is stored in local
 * terms; the world matrix is computed when asked for and kept until a change to the object or one
 * above it marks it stale. A change of activity first marks the flags of the whole subtree and
 * then lets the components react, so their callbacks see the final state.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace toyshelf {
namespace {

// Gives 0 on an axis with a zero divisor, in place of infinity or NaN: (6, 4, 0) by (2, 0, 5) is
// (3, 0, 0).
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
  return value;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  if (parent.IsGone()) ThrowAbsent(typeid(SceneObject));
  SceneObject& object = World::Current().Insert(
      std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent.Get());
  object.MarkActive();
  return &object;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
  if (newParent.IsGone()) ThrowAbsent(typeid(SceneObject));
  if (newParent.Get() == parent) return;
  if (newParent && newParent->IsUnder(*this)) throw Fault(name + " cannot be put under itself");
  // No parent counts as the scene, so a template's object cannot be moved to the top either.
  if (World::IsDormant(*this) != (newParent && World::IsDormant(*newParent))) {
    throw Fault(name + " cannot move between a template and the scene");
  }
  // Read while the old parent is still linked, as all three are worked out through it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  const SceneObject* top = this;
  while (top->parent) top = top->parent;
  const int oldScene = top->scene;
  World::Current().Insert(Detach(), newParent.Get());
  // Insert gives an object without a parent to the active scene; this returns it to the scene it
  // came from.
  if (!parent && oldScene != 0) scene = oldScene;

  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
  }
  RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> refs;
  for (const auto& child : children) refs.push_back(child.get());
  return refs;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::unique_ptr<SceneObject> self = Detach();
  // The object is out of the list by now. With four siblings, itself included, the last place is
  // 3, so an index of 9 gives 3 and a negative one 0.
  siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)),
                  std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // For "Panel/Close" the step is Panel and the rest Close; next the step is Close and the rest is
  // empty. The min keeps substr from throwing when no slash follows.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return parent ? parent->Find(rest) : nullptr;
  for (const auto& child : children) {
    // The first child of that name decides. A later one with the same name is not tried if the
    // rest is missing beneath this one.
    if (child->name == step) return child->Find(rest);
  }
  return {};
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit, Inactive inactive) {
  visit(*this);
  for (const auto& child : children) {
    if (child->isActiveSelf || inactive == Inactive::Include) child->Walk(visit, inactive);
  }
}

void SceneObject::SetActive(bool value) {
  isActiveSelf = value;
  RefreshActive();
}

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat value) {
  value = glm::normalize(value);
  if (std::exchange(localRotation, value) != value) InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) InvalidatePose();
}

Quat SceneObject::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
  return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
  SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

// Undoes the poses from the top of the tree down, so no matrix is inverted and a zero scale does
// no harm. At position (1, 0, 0) with scale 2, no turn and no parent, world (5, 0, 0) becomes (2,
// 0, 0).
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

const Mat4& SceneObject::Matrix() const {
  if (isMatrixStale) {
    matrix = Compose(localPosition, localRotation, localScale);
    // Asking the parent brings all above it up to date first. A fresh matrix therefore stands only
    // beneath fresh ones, which InvalidatePose needs in order to stop early.
    if (parent) matrix = parent->Matrix() * matrix;
    isMatrixStale = false;
    ++poseVersion;
  }
  return matrix;
}

uint32_t SceneObject::PoseVersion() const {
  // Brings a pending change into the count; several changes between two reads count once.
  Matrix();
  return poseVersion;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  components.emplace_back(std::move(component))->Refresh();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent ? parent->children : World::Current().roots;
}

// Takes the object out of its list but leaves `parent` as it was. A template's root is in no such
// list: SiblingIndex then gives the list's size, which is the end tested for here.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = Siblings();
  const auto held = siblings.begin() + SiblingIndex();
  if (held == siblings.end()) throw Fault("the template " + name + " cannot be moved or destroyed");
  std::unique_ptr<SceneObject> self = std::move(*held);
  siblings.erase(held);
  return self;
}

void SceneObject::RefreshActive() {
  const bool wasActive = isActive;
  MarkActive();
  if (isActive != wasActive) RefreshComponents();
}

void SceneObject::MarkActive() {
  const bool value = isActiveSelf && (parent ? parent->isActive : scene != 0);
  // The top of a template has scene 0 and so stays inactive. Children depend on this flag and
  // their own switch, so where it stays the same nothing beneath needs marking.
  if (std::exchange(isActive, value) == value) return;
  for (const auto& child : children) child->MarkActive();
}

void SceneObject::RefreshComponents() {
  // References are gathered before any callback runs, since a callback may add or destroy objects
  // and components. Those gone by their turn are skipped.
  std::vector<Ref<Component>> all;
  Walk([&](SceneObject& object) {
    for (const auto& component : object.components) all.push_back(component.get());
  });
  for (const Ref<Component>& component : all) {
    if (component) component->Refresh();
  }
}

void SceneObject::InvalidatePose() {
  // Beneath a stale matrix all are stale already.
  if (std::exchange(isMatrixStale, true)) return;
  for (const auto& child : children) child->InvalidatePose();
}

}  // namespace toyshelf
