#include "app/start_hooks.h"

namespace toyshelf {

std::vector<std::function<void()>> StartHooks() { return {}; }

}  // namespace toyshelf
