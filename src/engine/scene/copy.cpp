/*
 * Copies a tree of scene objects and points the references within it at the copies. World::Copy
 * makes a bare top object and has CopyInto fill it in two passes: the first builds objects and
 * components and notes each original with its twin, the second relinks the copied fields.
 * InstantiateAny puts the result in the scene, lets the caller prepare it and then wakes it.
 */
#include <algorithm>

#include "engine/assets/template.h"
#include "engine/scene/world.h"

namespace toyshelf {

std::unique_ptr<SceneObject> World::Copy(SceneObject& original, AnyRef* counterpart) {
  std::unique_ptr<SceneObject> copy(new SceneObject(original.name));
  CopyInto(original, *copy, counterpart);
  return copy;
}

void World::CopyInto(SceneObject& original, SceneObject& target, AnyRef* counterpart) {
  std::vector<std::pair<AnyRef, AnyRef>> twins;
  std::vector<Fields> copiedFields;

  const auto copyTree = [&](const auto& copyTree, SceneObject& from, SceneObject& to) -> void {
    twins.emplace_back(from, to);
    to.layer = from.layer;
    to.isActiveSelf = from.isActiveSelf;
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    for (const auto& component : from.components) {
      const std::type_info& type = typeid(*component);
      std::unique_ptr<Component> twin = Registry<Component>::Make(type);
      if (!twin) throw Fault(TypeName(type) + " cannot be copied without REGISTER_COMPONENT");
      twins.emplace_back(*component, *twin);
      twin->object = &to;
      twin->isEnabled = component->isEnabled;
      copiedFields.emplace_back(Fields::Of(*twin)).CopyFrom(Fields::Of(*component));
      to.components.push_back(std::move(twin));
    }
    for (const auto& child : from.children) {
      SceneObject& twin = *to.children.emplace_back(new SceneObject(child->name));
      twin.parent = &to;
      copyTree(copyTree, *child, twin);
    }
  };
  copyTree(copyTree, original, target);
  // The pose was written to the fields directly, past the setters, so a matrix that the target had
  // already computed must be marked stale here.
  target.InvalidatePose();

  std::sort(twins.begin(), twins.end());
  const RefVisitor relink = [&](AnyRef& ref) {
    // A reference to something outside the copied tree has no twin. The search then lands on a
    // neighbour or the end, and the reference stays as it was, shared with the original.
    const auto found = std::lower_bound(twins.begin(), twins.end(), std::pair(ref, AnyRef()));
    if (found != twins.end() && found->first == ref) ref = found->second;
  };
  for (const Fields& fields : copiedFields) fields.VisitRefs(relink);
  if (counterpart) relink(*counterpart);
}

AnyRef InstantiateAny(Object& original, Ref<SceneObject> parent,
                      const std::function<void(SceneObject&)>& prepare) {
  if (parent.IsGone()) ThrowAbsent(typeid(SceneObject));
  const auto* component = dynamic_cast<Component*>(&original);
  SceneObject& source = component ? *component->object : dynamic_cast<SceneObject&>(original);
  // Starts as the original and is relinked to its twin, so a caller who passes a component gets
  // that component's copy back, though its whole object was copied.
  AnyRef counterpart = original;
  SceneObject& copy = World::Current().Insert(World::Copy(source, &counterpart), parent.Get());
  if (prepare) prepare(copy);
  World::Wake(copy);
  return counterpart;
}

}  // namespace toyshelf
