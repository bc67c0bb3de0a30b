#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/app_local.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace toyshelf {

/// The base of a component that the game has once. The first copy to be enabled is the one;
/// another is left alone. A derived class that overrides `OnEnable` calls this one's.
template <class T>
class Singleton : public Component {
 public:
  /// The one copy: the cached one while it lives, else the first in the scenes, else a new one on
  /// an object of its own.
  static Ref<T> Instance() {
    if (!*instance) *instance = Scenes::Find<T>();
    if (!*instance) {
      const Ref<SceneObject> holder = SceneObject::Create(TypeName(typeid(T)) + kMadeSuffix);
      *instance = holder->Add<T>();
    }
    return *instance;
  }

  /// Ends the name of an object that `Instance` had to make.
  static constexpr const char* kMadeSuffix = "(create automatics)";

 protected:
  void OnEnable() override {
    if (!*instance) *instance = static_cast<T*>(this);
  }

 private:
  static inline AppLocal<Ref<T>> instance;
};

}  // namespace toyshelf
