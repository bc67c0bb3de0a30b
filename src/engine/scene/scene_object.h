#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace toyshelf {

class Component;

/// Whether a search goes into objects that are switched off. It always looks at where it starts.
enum class Inactive { Skip, Include };
/// Which of an object's poses stays as it is when its parent changes.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, components and children. Its parent owns it, or its scene.
/// Positions, rotations and angles are in world space unless they are called local.
class SceneObject final : public Object {
 public:
  /// A new, empty object under `parent`, or at the top of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
  ~SceneObject() override;

  std::string name;
  int layer = 0;

  // The tree.
  Ref<SceneObject> Parent() const { return parent; }
  void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
  /// A snapshot, in order.
  std::vector<Ref<SceneObject>> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);
  /// The object at a path of names such as "Panel/Close", where ".." is the parent.
  Ref<SceneObject> Find(std::string_view path);
  /// True for `ancestor` itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  /// The names from the top of the tree down to this one, joined by "/".
  std::string Path() const;
  /// Visits this object and those beneath it, parents first. `visit` must leave the tree as it is.
  void Walk(const std::function<void(SceneObject&)>& visit, Inactive inactive = Inactive::Skip);

  /// Switched on, like all above it, and in a scene rather than a template.
  bool IsActive() const { return isActive; }
  bool IsActiveSelf() const { return isActiveSelf; }
  void SetActive(bool value);

  // The pose.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalEulerAngles(Vec3 value) { SetLocalRotation(FromEuler(value)); }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// Exact unless a turned object stands under an unevenly scaled one.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEulerAngles(Vec3 value) { SetRotation(FromEuler(value)); }
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(Matrix(), localPoint); }
  /// Along an axis that is scaled to nothing, the answer is 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// From local to world space.
  const Mat4& Matrix() const;
  /// Differs from its last value whenever `Matrix` may.
  uint32_t PoseVersion() const;

  // Components. A search gives an absent reference when it finds none.
  /// `prepare` sets the new component's fields before its `OnCreate`.
  template <class T>
  Ref<T> Add(const std::function<void(T&)>& prepare = {}) {
    auto component = std::make_unique<T>();
    const Ref<T> ref = component.get();
    if (prepare) prepare(*component);
    Attach(std::move(component));
    return ref;
  }
  void Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    AppendAll(all);
    return all;
  }
  /// On this object or the nearest above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// On this object and those beneath it, parents first.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    Walk([&](SceneObject& object) { object.AppendAll(all); }, inactive);
    return all;
  }
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) {
    const auto all = GetAllInChildren<T>(inactive);
    return all.empty() ? Ref<T>() : all.front();
  }

 private:
  friend class TemplateFile;
  friend class World;

  explicit SceneObject(std::string name);

  template <class T>
  void AppendAll(std::vector<Ref<T>>& all) const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  void RefreshActive();
  void MarkActive();
  void RefreshComponents();
  void InvalidatePose();

  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  int scene = 0;  ///< Of an object at the top of a scene; 0 for all others.
  bool isActiveSelf = true;
  bool isActive = false;
  bool isDying = false;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 matrix;
  mutable uint32_t poseVersion = 0;
  mutable bool isMatrixStale = true;
};

/// Destroys an object with all beneath it, or one component, at the end of the frame. Until then it
/// is there as before. An absent one is passed over.
void Destroy(AnyRef objectOrComponent);
/// The same after `seconds` of scaled time.
void Destroy(AnyRef objectOrComponent, float seconds);
/// Makes it absent now. Its memory lasts out the frame, so its own code may still return.
void DestroyImmediately(AnyRef objectOrComponent);

}  // namespace toyshelf
