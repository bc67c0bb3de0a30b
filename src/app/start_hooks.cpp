/*
 * Gathers the static set-up functions that LaunchOptions::Setup passes to the app.
 */
#include "app/start_hooks.h"

#include "app/initializer.h"
#include "meta/biglevels/records/big_levels_list.h"

namespace toyshelf {

std::vector<std::function<void()>> StartHooks() {
  return {&Initializer::Initialize, &BigLevelsList::Init};
}

}  // namespace toyshelf
