#include "app/start_hooks.h"

#include "meta/biglevels/records/big_levels_list.h"

namespace toyshelf {

std::vector<std::function<void()>> StartHooks() { return {&BigLevelsList::Init}; }

}  // namespace toyshelf
