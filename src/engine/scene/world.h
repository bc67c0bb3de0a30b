#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace toyshelf {

class TemplateFile;

/// Owns the running app's scenes and takes their components through the frame. The game uses it
/// through `Scenes`, `SceneObject` and `Component`.
class World {
 public:
  static World& Current();
  World();

  // The frame, in order.
  void Start();
  void Update();
  void ResumeRoutines();
  void LateUpdate();
  void EndFrame();

  void LoadScene(const std::string& name, LoadMode mode);
  /// Destroys every object.
  void Clear();

  /// A deep copy that is in no tree yet, and what `counterpart` became in it.
  static std::unique_ptr<SceneObject> Copy(SceneObject& original, AnyRef* counterpart = nullptr);
  /// Gives the dormant `target` the pose and copies of the components and children of `original`.
  static void CopyInto(SceneObject& original, SceneObject& target, AnyRef* counterpart = nullptr);
  /// Puts an object under `parent`, or at the top of the active scene, without waking it.
  SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent);
  static void Wake(SceneObject& object) { object.RefreshActive(); }

 private:
  friend class Component;
  friend class SceneObject;
  friend struct Scenes;
  friend void Destroy(AnyRef);
  friend void DestroyImmediately(AnyRef);

  struct Scene {
    int id;
    std::string name;
  };
  struct Request {
    std::string name;
    LoadMode mode;
    bool isReload = false;
    /// For an asynchronous load, the scene's template, held while it and all it uses are built
    /// over the frames before its objects are made.
    std::shared_ptr<TemplateFile> preparing;
    bool isPrepareCalled = false;
    std::shared_ptr<SceneLoad> load;
  };
  struct RunningRoutine : Object {
    RunningRoutine(Ref<Component> owner, Routine routine);
    void Resume();

    Ref<Component> owner;
    Routine routine;
    int lastFrame = 0;
    bool isOver = false;
  };

  void Enlist(Component& component);
  /// In a template, or in a copy that is not in the scene yet.
  static bool IsDormant(const SceneObject& object);
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  static void Shut(Component& component);
  void Unload(int scene);
  void ServeRequests();

  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<Scene> scenes;
  int activeScene = 1;
  int lastSceneId = 1;
  std::vector<Request> requests;

  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> updating;
  std::vector<std::unique_ptr<RunningRoutine>> routines;
  std::vector<AnyRef> doomed;
  /// Gone to all references, but kept until the frame ends for the code still running in them.
  std::vector<std::unique_ptr<Object>> remains;
};

}  // namespace toyshelf
