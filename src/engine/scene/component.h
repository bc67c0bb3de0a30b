#pragma once

#include "engine/assets/fields.h"
#include "engine/assets/registry.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace toyshelf {

/// One behaviour of a scene object, which owns it. A fault in any callback abandons only that call.
class Component : public Object {
 public:
  /// The object that carries it. Set before `OnCreate`.
  Ref<SceneObject> object;

  /// Names the authored fields. Only these are loaded, saved and copied.
  virtual void Describe(Fields&) {}

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool value);
  /// Enabled, and on an active object.
  bool IsRunning() const { return isRunning; }

  /// Runs `routine` up to its first wait now, and on from there each frame that the object is
  /// active. It dies with this component. The result names it to `StopRoutine`.
  AnyRef StartRoutine(Routine routine);
  /// Does nothing for a routine that has ended. A routine may stop itself.
  void StopRoutine(AnyRef routine);
  void StopAllRoutines();

 protected:
  /// Once, when its object first is active, with all fields of the whole copy set. Parents come
  /// before their children, and a component that is not enabled gets it too.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first `OnUpdate`.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after an `OnCreate`. The whole tree that is going is still there.
  virtual void OnDestroy() {}
  /// On the component of a scene's template, while the scene loads asynchronously and before any
  /// of its objects is made: it may have the templates that it needs first built ahead, with
  /// `TemplatePreparation`. `scene` is the template's root, where nothing is awake.
  virtual void OnPrepare(SceneObject& scene) { (void)scene; }

 private:
  friend class SceneObject;
  friend class World;

  // Each frame while it runs; `OnLateUpdate` comes after routines and tweens. These defaults take
  // the component off the frame's lists, so they are not for overriders to call.
  virtual void OnUpdate() { wantsUpdate = false; }
  virtual void OnLateUpdate() { wantsLateUpdate = false; }

  /// Makes the callbacks that its state and its object's now call for.
  void Refresh();

  bool isEnabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isStarted = false;
  bool isListed = false;
  bool isDying = false;
  bool wantsUpdate = true;
  bool wantsLateUpdate = true;
};

/// Lets templates name the component and `Instantiate` copy it. It goes in the class's .cpp file.
#define REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool is##Type##Registered = Registry<Component>::Add<Type>()

}  // namespace toyshelf
