#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace toyshelf {

/// One template's tree of objects, built when it is first looked at. Its objects are dormant: they
/// are in no scene, never active, and none of their callbacks run.
class TemplateFile final : public Asset {
 public:
  /// Fills the dormant `root` from the file at `path` (without its extension). Throws `AssetError`.
  using Importer = std::function<void(const std::string& path, SceneObject& root)>;

  /// Makes files with this extension (".model") templates. YAML files are already.
  static bool AddImporter(std::string extension, Importer importer);
  static std::shared_ptr<TemplateFile> FromFile(std::string_view path);
  /// A template that is filled by code rather than from a file of its own.
  TemplateFile(std::string path, Importer importer);

  const std::string& Path() const { return path; }
  SceneObject& Root();
  bool IsBuilt() const { return root != nullptr; }
  /// The templates that its fields name, known once it is built.
  const std::vector<std::shared_ptr<TemplateFile>>& Uses() const { return uses; }
  /// Those that its file's objects are copied from, which must be built before it is.
  std::vector<std::shared_ptr<TemplateFile>> BuiltFrom() const;
  /// For the field that reads `used`: a template being built uses it.
  static void NoteUse(const std::shared_ptr<TemplateFile>& used);
  /// True while its tree is being read, when a template that leads back to it cannot be built.
  bool IsBuilding() const { return isBuilding; }
  /// The root, or its first component, that is of that kind.
  AnyRef Find(const RefKind& kind);
  /// Has the field `link` fail, as soon as the tree is built, unless the root is of that kind.
  void Expect(const RefKind& kind, const Data& link);

 private:
  void CheckExpectations();

  std::string path;
  Importer importer;
  std::unique_ptr<SceneObject> root;
  bool isBuilding = false;
  std::vector<std::shared_ptr<TemplateFile>> uses;
  std::vector<std::pair<const RefKind*, Data>> expectations;
};

/// A template whose root carries a `T`. It can be read like any `T`, is copied into the scene by
/// `Instantiate`, compares by identity, and stays loaded while it is held. In YAML it is a path.
template <class T = SceneObject>
class Template {
 public:
  Template() = default;
  explicit Template(std::shared_ptr<TemplateFile> file) : file(std::move(file)) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Template(const Template<Derived>& other)
      : file(other.File()) {}

  /// Absent when there is no such template or its root carries no `T`.
  static Template Load(std::string_view path) {
    return Template<>(Assets::Load<TemplateFile>(path)).template As<T>();
  }

  explicit operator bool() const { return file != nullptr; }
  Ref<T> Get() const { return file ? static_cast<T*>(file->Find(kRefKind<T>).Get()) : nullptr; }
  T* operator->() const { return &*Get(); }
  T& operator*() const { return *Get(); }

  /// The same template by another component of its root; absent when it has none.
  template <class Other>
  Template<Other> As() const {
    return Template<Other>(file && file->Find(kRefKind<Other>) ? file : nullptr);
  }

  std::string Path() const { return file ? file->Path() : ""; }
  const std::shared_ptr<TemplateFile>& File() const { return file; }
  template <class Other>
  bool operator==(const Template<Other>& other) const {
    return file == other.File();
  }

 private:
  std::shared_ptr<TemplateFile> file;
};

template <class T>
struct Codec<Template<T>> {
  static void Read(const Data& data, Template<T>& value, const FieldContext&) {
    if (!data.IsNull() && !data.IsScalar()) data.Fail("expected the path of a template");
    value = Template<T>(data.IsNull() ? nullptr : Assets::Load<TemplateFile>(data.text));
    if (value) value.File()->Expect(kRefKind<T>, data);
    if (value) TemplateFile::NoteUse(value.File());
    if (!value && !data.IsNull()) data.Fail("there is no template '" + data.text + "'");
  }
  static Data Write(const Template<T>& value, const FieldContext&) {
    return value ? WriteValue(value.Path()) : Data();
  }
};

/// Builds templates before they are first needed, a few each frame, so that making a level or a
/// shelf does not build all of its templates in one frame. What a template is built from comes
/// before it, and what it uses after. A count rather than a time keeps a run that repeats the same.
class TemplatePreparation {
 public:
  /// Queues the template and all that it uses, however deep.
  static void Prepare(const std::shared_ptr<TemplateFile>& file);
  /// Nothing waits.
  static bool IsDone();
  /// Built, with all that it uses.
  static bool IsReady(const TemplateFile& file);
  /// Builds up to `count` of the templates that wait. For the app.
  static void Work(int count);
};

/// Copies the object of `original` with all beneath it, pointing references inside the copy at the
/// copy, and wakes it under `parent` with the same local pose. `prepare` sees it before it wakes.
AnyRef InstantiateAny(Object& original, Ref<SceneObject> parent,
                      const std::function<void(SceneObject&)>& prepare = {});

/// Copies a live object or a piece of a template, and gives the copy's counterpart of `original`.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {},
                   const std::function<void(SceneObject&)>& prepare = {}) {
  return static_cast<T*>(InstantiateAny(*original, parent, prepare).Get());
}

template <class T>
Ref<T> Instantiate(const Template<T>& original, Ref<SceneObject> parent = {},
                   const std::function<void(SceneObject&)>& prepare = {}) {
  return Instantiate(original.Get(), parent, prepare);
}

/// The document that would load as a copy of `root`. Fields at their defaults are left out.
Data SaveTemplate(SceneObject& root);

}  // namespace toyshelf
