/*
 * Hands over to the game scene as soon as its own scene starts.
 */
#include "shell/splash/loading_scene.h"

#include "engine/scene/scenes.h"

namespace toyshelf {

REGISTER_COMPONENT(LoadingScene_);

void LoadingScene_::OnStart() { Scenes::Load(kGameScene, LoadMode::Single); }

}  // namespace toyshelf
