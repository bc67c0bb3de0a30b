/*
 * Loads, reloads and unloads scenes and answers questions about those that are loaded. Load,
 * LoadAsync and Reload only queue a request; World::ServeRequests works through the queue when
 * EndFrame calls it, so no scene is swapped in the middle of an update. LoadScene then copies the
 * scene's template, moves the copy's children to the top of the world and wakes them. Each loaded
 * scene has its own id, which its top objects carry and by which Unload finds them.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/assets/asset_files.h"
#include "engine/assets/template.h"
#include "engine/scene/world.h"

namespace toyshelf {
namespace {

Template<> SceneTemplate(const std::string& name) {
  const auto scene = Template<>::Load("scenes/" + name);
  if (!scene) throw AssetError("there is no scene '" + name + "'");
  return scene;
}

}  // namespace

void World::LoadScene(const std::string& name, LoadMode mode) {
  // Comes before any unloading, so a name without a template throws while the present scenes are
  // still whole. Of this copy only the children go on into the world.
  const std::unique_ptr<SceneObject> holder = Copy(*SceneTemplate(name));
  if (mode == LoadMode::Single) {
    while (!scenes.empty()) Unload(scenes.back().id);
  }
  const int id = ++lastSceneId;
  scenes.push_back({id, name});
  // A scene that stands alone becomes the active one; beside others it leaves the active scene as
  // it is.
  if (scenes.size() == 1) activeScene = id;

  const std::vector<Ref<SceneObject>> tops = holder->Children();
  // Insert has just given the object the active scene's id, which is wrong for a scene loaded
  // beside it, so the id is set again.
  for (auto& top : holder->children) Insert(std::move(top), nullptr).scene = id;
  holder->children.clear();
  // All are active before the first wakes, so that it can find the others.
  for (const Ref<SceneObject>& top : tops) top->MarkActive();
  for (const Ref<SceneObject>& top : tops) {
    if (top) top->RefreshComponents();
  }
}

void World::Unload(int scene) {
  const auto isInScene = [scene](const auto& root) { return root->scene == scene; };
  // Searched afresh after each object, because OnDestroy callbacks may change the list of roots.
  for (auto top = std::ranges::find_if(roots, isInScene); top != roots.end();
       top = std::ranges::find_if(roots, isInScene)) {
    DestroyNow(**top);
  }
  std::erase_if(scenes, [scene](const Scene& each) { return each.id == scene; });
  // The latest of the remaining scenes takes over. With none left the old id stays until LoadScene
  // replaces it.
  if (activeScene == scene && !scenes.empty()) activeScene = scenes.back().id;
}

void World::ServeRequests() {
  // The queue is emptied first, so a request that a callback makes during this pass waits for the
  // next one, as does a load put back below. Each request is guarded by itself, so a failing one
  // does not stop the rest.
  for (Request& request : std::exchange(requests, {})) {
    Guarded([&] {
      if (request.preparing && !request.isPrepareCalled && request.preparing->IsBuilt()) {
        // Its components know what else they need first.
        request.isPrepareCalled = true;
        SceneObject& scene = request.preparing->Root();
        scene.Walk(
            [&](SceneObject& object) {
              for (const auto& component : object.Components()) component->OnPrepare(scene);
            },
            Inactive::Include);
      }
      // A scene that cannot be built fails below, as a load that is not asynchronous does.
      if (request.preparing && !TemplatePreparation::IsDone()) return requests.push_back(request);
      const auto old = std::ranges::find(scenes, request.name, &Scene::name);
      const bool isReplacing = request.isReload && old != scenes.end();
      const bool wasActive = isReplacing && old->id == activeScene;
      if (isReplacing) Unload(old->id);
      // Claims the id that LoadScene is about to give: with lastSceneId at 4 that is 5. The
      // reloaded scene is thus active before its first OnCreate.
      if (wasActive) activeScene = lastSceneId + 1;
      LoadScene(request.name, request.mode);
      if (request.load) request.load->isDone = true;
    });
  }
}

std::string Scenes::NameAt(int buildIndex) {
  const Data* order = AssetFiles::Document("scenes/order");
  if (!order) throw AssetError("scenes/order.yaml is missing");
  if (buildIndex < 0 || buildIndex >= std::ssize(order->Items())) order->Fail("too few scenes");
  return order->items[buildIndex].Text();
}

void Scenes::Load(const std::string& name, LoadMode mode) {
  World::Current().requests.push_back({name, mode});
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& name, LoadMode mode) {
  // Its templates are built a share of each frame, and its objects made once they all are.
  const auto load = std::make_shared<SceneLoad>();
  const auto scene = Assets::Load<TemplateFile>("scenes/" + name);
  TemplatePreparation::Prepare(scene);
  World::Current().requests.push_back({name, mode, false, scene, false, load});
  return load;
}

void Scenes::Reload(const std::string& name) {
  // Additive, so that the other scenes stay; ServeRequests unloads the old copy itself. A name
  // that is not loaded is simply loaded.
  World::Current().requests.push_back({name, LoadMode::Additive, true});
}

std::vector<std::string> Scenes::Loaded() {
  std::vector<std::string> names;
  for (const World::Scene& scene : World::Current().scenes) names.push_back(scene.name);
  return names;
}

std::string Scenes::Active() {
  const World& world = World::Current();
  const auto active = std::ranges::find(world.scenes, world.activeScene, &World::Scene::id);
  return active == world.scenes.end() ? "" : active->name;
}

void Scenes::SetActive(const std::string& name) {
  World& world = World::Current();
  const auto scene = std::ranges::find(world.scenes, name, &World::Scene::name);
  // A scene whose request is still in the queue is not in this list yet, so it cannot be made
  // active until it is served.
  if (scene == world.scenes.end()) throw Fault("the scene '" + name + "' is not loaded");
  world.activeScene = scene->id;
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
  std::vector<Ref<SceneObject>> tops;
  for (const auto& root : World::Current().roots) tops.push_back(root.get());
  return tops;
}

int Scenes::ObjectCount() {
  int count = 0;
  for (const auto& root : World::Current().roots) {
    root->Walk([&](SceneObject&) { ++count; }, Inactive::Include);
  }
  return count;
}

}  // namespace toyshelf
