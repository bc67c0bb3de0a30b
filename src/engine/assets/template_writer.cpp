/*
 * Turns live objects back into template data, depth first: an object's properties, then its
 * components, then its children by the same function. Values equal to their defaults are left out,
 * and references become paths relative to the object that holds them. What came from a used
 * template is written out like everything else, with no `use` entry.
 */
#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace toyshelf {
namespace {

// The first of a type is plain "Fade" and the third is "Fade#3", the numbering that
// `ComponentName` reads.
std::string NameOf(const Component& component) {
  int number = 1;
  for (const auto& other : component.object->Components()) {
    if (other.get() == &component) break;
    if (typeid(*other) == typeid(component)) ++number;
  }
  const std::string type = TypeName(typeid(component));
  return number == 1 ? type : fmt::format("{}#{}", type, number);
}

// Climbs from `from` until `to` lies beneath, then goes down by name. From A to C, where A and B
// share a parent and C is under B, the parent gives "./B/C", and swapping its leading dot for
// "./.." gives "./../B/C". Both objects must be in one tree, or the climb runs out of parents.
std::string PathBetween(const SceneObject& from, const SceneObject& to) {
  if (&from == &to) return ".";
  if (to.IsUnder(from)) return PathBetween(from, *to.Parent()) + "/" + to.name;
  return "./.." + PathBetween(*from.Parent(), to).substr(1);
}

Data WriteComponent(Component& component) {
  const FieldContext context{.pathTo = [&](AnyRef target) {
    // A target is either a component, written as path and name, or an object; the reference cast
    // throws for anything else.
    if (const auto* other = dynamic_cast<Component*>(target.Get())) {
      return PathBetween(*component.object, *other->object) + ":" + NameOf(*other);
    }
    return PathBetween(*component.object, dynamic_cast<SceneObject&>(*target.Get()));
  }};
  Data data = Fields::Of(component).Write(context);
  // A newly made component of the same type shows the defaults, and fields whose JSON matches are
  // dropped. If none can be made, all the fields stay.
  if (const auto fresh = Registry<Component>::Make(typeid(component))) {
    const Data defaults = Fields::Of(*fresh).Write();
    std::erase_if(data.items, [&](const Data& field) {
      return field.ToJson() == defaults.Find(field.key)->ToJson();
    });
  }
  // Added after the comparison, so that it is not looked up in `defaults`.
  if (!component.IsEnabled()) data.Add("enabled", WriteValue(false));
  return data;
}

}  // namespace

Data SaveTemplate(SceneObject& root) {
  Data data;
  const auto addUnlessDefault = [&](const char* key, auto value, auto usual) {
    if (value != usual) data.Add(key, WriteValue(value));
  };
  data.Add("name", WriteValue(root.name));
  addUnlessDefault("active", root.IsActiveSelf(), true);
  addUnlessDefault("layer", root.layer, 0);
  addUnlessDefault("position", root.LocalPosition(), Vec3());
  addUnlessDefault("angles", root.LocalEulerAngles(), Vec3());
  addUnlessDefault("scale", root.LocalScale(), Vec3(1));
  for (const auto& component : root.Components()) {
    data.Add(NameOf(*component), WriteComponent(*component));
  }

  Data children{Data::Kind::List};
  for (const auto& child : root.Children()) children.items.push_back(SaveTemplate(*child));
  if (!children.items.empty()) data.Add("children", std::move(children));
  return data;
}

}  // namespace toyshelf
