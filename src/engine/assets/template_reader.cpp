/*
 * Builds objects and components from a parsed document in two passes. The first walks the entries
 * depth first, copies in any used template before the entries that refine it, and queues the data
 * of each component. The second fills the components' fields from that queue and resolves
 * reference texts against the objects that the first pass left behind. `ReadTemplate` makes a new
 * reader for each call, so the declared names and the queue belong to one document.
 */
#include "engine/assets/template_reader.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/world.h"

namespace toyshelf {
namespace {

/// "Fade" or "Fade#2": a component's type, and which of that type on its object it is.
struct ComponentName {
  explicit ComponentName(std::string_view text) : type(text.substr(0, text.find('#'))) {
    // Without a '#' the type is the whole text and the number stays 1. "Fade#2" gives the type
    // "Fade", 4 characters, and the number from offset 5.
    if (type.size() < text.size())
      number = std::atoi(std::string(text.substr(type.size() + 1)).c_str());
  }

  // Counts from 1 over the components whose own type name matches, in the object's order. Null
  // when there are fewer than `number` of them, or when `number` is 0.
  Component* FindOn(const SceneObject& object) const {
    int seen = 0;
    for (const auto& component : object.Components()) {
      if (TypeName(typeid(*component)) == type && ++seen == number) return component.get();
    }
    return nullptr;
  }

  // A view into the text given to the constructor, which has to outlive this.
  std::string_view type;
  int number = 1;
};

/// Makes all objects and components first and reads the fields afterwards, so that a reference may
/// point anywhere in the file.
class TemplateReader {
 public:
  void Read(const Data& document, SceneObject& root) {
    // The template goes in first, so that the document's own entries land on top of it.
    if (const Data* use = document.Find("use")) World::CopyInto(*UsedTemplate(*use), root);
    ReadOwn(document, root);
    for (const auto& [component, data] : unread) ReadFields(*component, *data);
  }

 private:
  static Template<> UsedTemplate(const Data& use) {
    const auto used = ReadValue<Template<>>(use);
    if (used.File()->IsBuilding()) use.Fail("leads back to itself");
    return used;
  }

  /// An object that this file declares, which its references may call by name.
  void ReadOwn(const Data& data, SceneObject& object) {
    ReadObject(data, object);
    // Has to follow `ReadObject`: the children have been added by then, and `FindObject` takes the
    // last entry for the root.
    declared.push_back(&object);
  }

  void ReadObject(const Data& data, SceneObject& object) {
    for (const Data& entry : data.Entries()) {
      // A capital first letter marks a component. The cast keeps `isupper` defined for characters
      // with a negative value.
      if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
        AddComponent(entry, object);
      } else if (entry.key == "children") {
        for (const Data& child : entry.Items()) ReadChild(child, object);
      } else if (entry.key == "overrides") {
        // Entries are taken in document order, so an override reaches only what a template or an
        // earlier entry has already made.
        for (const Data& change : entry.Entries()) ReadOverride(change, object);
      } else if (entry.key != "use") {
        // `use` is passed over because `Read` or `ReadChild` has dealt with it before coming here.
        ReadProperty(entry, object);
      }
    }
  }

  void ReadChild(const Data& data, SceneObject& parent) {
    const Data* use = data.Find("use");
    ReadOwn(data,
            use ? *Instantiate(UsedTemplate(*use), &parent) : *SceneObject::Create("", &parent));
  }

  // Calls `ReadObject` and not `ReadOwn`, so the target is not added to `declared` here. Children
  // listed inside the override are, since they go through `ReadChild`.
  void ReadOverride(const Data& change, SceneObject& object) {
    const Ref<SceneObject> target = object.Find(change.key);
    if (!target) change.Fail("there is no such object to override");
    if (const Data* use = change.Find("use")) use->Fail("an override cannot use a template");
    ReadObject(change, *target);
  }

  static void ReadProperty(const Data& entry, SceneObject& object) {
    if (entry.key == "name") {
      object.name = entry.Text();
    } else if (entry.key == "active") {
      object.SetActive(ReadValue<bool>(entry));
    } else if (entry.key == "layer") {
      object.layer = ReadLayer(entry);
    } else if (entry.key == "position") {
      object.SetLocalPosition(ReadValue<Vec3>(entry));
    } else if (entry.key == "angles") {
      object.SetLocalEulerAngles(ReadValue<Vec3>(entry));
    } else if (entry.key == "scale") {
      object.SetLocalScale(ReadValue<Vec3>(entry));
    } else {
      // A component written with a small first letter ends up here too.
      entry.Fail(
          "an object has name, active, layer, position, angles, scale, use, overrides, "
          "children and components");
    }
  }

  void AddComponent(const Data& entry, SceneObject& object) {
    const ComponentName name(entry.key);
    // A component that is already there is used again, which lets an override or the user of a
    // template change a copied component instead of adding a second.
    Component* component = name.FindOn(object);
    if (!component) {
      std::unique_ptr<Component> made = Registry<Component>::Make(name.type);
      if (!made) entry.Fail("there is no such component");
      // Taken before the move, which leaves `made` empty.
      component = made.get();
      object.Attach(std::move(made));
    }
    unread.emplace_back(component, &entry);
  }

  void ReadFields(Component& component, const Data& data) const {
    if (const Data* enabled = data.Find("enabled")) component.SetEnabled(ReadValue<bool>(*enabled));
    const auto resolve = [&](const Data& path, const RefKind& kind) {
      return Resolve(path, kind, *component.object);
    };
    Fields::Of(component).Read(data, {.resolve = resolve}, {"enabled"});
  }

  // "Door/Hinge:Fade#2" means the second Fade on the object at "Door/Hinge". Without a colon the
  // path is the whole text, and the object itself or its first component of the right kind is
  // taken.
  AnyRef Resolve(const Data& data, const RefKind& kind, SceneObject& from) const {
    const std::string_view text = data.Text();
    const std::string_view path = text.substr(0, text.find(':'));
    const Ref<SceneObject> object = FindObject(data, path, from);
    if (!object) data.Fail(fmt::format("there is no object '{}'", path));

    const AnyRef found = path == text ? FindOfKind(*object, kind)
                                      : ComponentName(text.substr(path.size() + 1)).FindOn(*object);
    // A component named outright may exist and still be of the wrong kind.
    if (!found || !kind.accepts(*found.Get())) {
      data.Fail(fmt::format("'{}' has no {}", text, TypeName(kind.type)));
    }
    return found;
  }

  // A path that starts with '.' is relative to `from`. Otherwise its first part names a declared
  // object and the rest leads on from there. This runs in the second pass, when the `name` entries
  // have been read.
  Ref<SceneObject> FindObject(const Data& data, std::string_view path, SceneObject& from) const {
    if (path.starts_with('.')) return from.Find(path);
    const std::string_view name = path.substr(0, path.find('/'));
    SceneObject* named = nullptr;
    for (SceneObject* object : declared) {
      if (object->name != name) continue;
      if (named) data.Fail(fmt::format("several objects are named '{}'", name));
      named = object;
    }
    // The name may belong to an object that came with a template and so was not declared: the
    // whole path is tried from the root.
    if (!named) return declared.back()->Find(path);
    // "Door/Hinge" leaves "Hinge". For "Door" alone the offset would be 5 in a text of 4, where
    // `substr` throws, so it is held to 4 and leaves an empty path.
    return named->Find(path.substr(std::min(name.size() + 1, path.size())));
  }

  /// Children before their parents, so the root is the last.
  std::vector<SceneObject*> declared;
  // Owns neither side: the objects hold the components, and the data points into the document,
  // which must stay unchanged until `Read` returns.
  std::vector<std::pair<Component*, const Data*>> unread;
};

}  // namespace

void ReadTemplate(const Data& document, SceneObject& root) {
  TemplateReader().Read(document, root);
}

AnyRef FindOfKind(SceneObject& object, const RefKind& kind) {
  if (kind.accepts(object)) return object;
  for (const auto& component : object.Components()) {
    if (kind.accepts(*component)) return *component;
  }
  return {};
}

}  // namespace toyshelf
