#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace toyshelf {

enum class LoadMode { Single, Additive };

struct SceneLoad {
  bool isDone = false;
};

/// The loaded scenes. The scene "Main" is scenes/Main.yaml: a template whose `children` become the
/// scene's top objects. All of them exist before the first `OnCreate`.
struct Scenes {
  /// The scene at that place in the list scenes/order.yaml; the first is the one a launch opens.
  static std::string NameAt(int buildIndex);

  /// Loads the scene at the end of the frame. `Single` first unloads all others.
  static void Load(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Spreads the load over the next frames.
  static std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name, LoadMode mode);
  /// At the end of the frame, destroys the scene's objects and makes them anew.
  static void Reload(const std::string& name);

  /// In the order they were loaded.
  static std::vector<std::string> Loaded();
  /// The active scene takes the objects that are made without a parent.
  static std::string Active();
  static void SetActive(const std::string& name);

  /// The top objects of all scenes.
  static std::vector<Ref<SceneObject>> Roots();
  static int ObjectCount();

  /// The components of that type on active objects, in the order of the trees.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
      if (!root->IsActive()) continue;
      for (const Ref<T>& found : root->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
  }
  template <class T>
  static Ref<T> Find() {
    const auto all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
  }
};

}  // namespace toyshelf
